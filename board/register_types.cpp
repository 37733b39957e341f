/*
 * Fills the engine's type table with the board's classes, pairing each C++ type with a string key
 * spelled exactly like the class. Every entry goes through one of two calls, Asset or Component,
 * so an entry fixes both the name and the kind of a type. The function runs straight through, with
 * no branches and no state of its own; all it leaves behind is what it put into the table it was
 * given. Code that loads a scene using these names needs this call to have run first.
 */
#include "board/register_types.h"

#include "board/animation/ball_highlighter.h"
#include "board/animation/bottle_animator.h"
#include "board/animation/bottle_filled_animation.h"
#include "board/hud/game_state_setter.h"
#include "board/hud/input_blocker_manager.h"
#include "board/hud/ui_manager.h"
#include "board/input/bottle_click.h"
#include "board/input/input_manager.h"
#include "board/layout/bottle_display.h"
#include "board/liquid/bottle_audio.h"
#include "board/liquid/bottle_bubbles_handler.h"
#include "board/liquid/bottle_fill.h"
#include "board/liquid/bottle_line_animator.h"
#include "board/liquid/bottle_waves.h"
#include "board/liquid/liquid_events.h"
#include "board/manager/bottle_manager.h"
#include "board/pipes/pipe.h"
#include "board/pipes/pipe_manager.h"
#include "board/powerups/gameplay_buttons_lock.h"
#include "board/powerups/hint_arrows.h"
#include "board/powerups/hint_toggler.h"
#include "board/powerups/inversion_power_up.h"
#include "board/powerups/power_up.h"
#include "board/powerups/power_ups_controller.h"
#include "board/powerups/power_ups_manager.h"
#include "board/selection/bottle_selector.h"
#include "board/selection/dragging_bottle_selector.h"
#include "board/selection/inversion_bottle_selection.h"
#include "board/selection/normal_bottle_selector.h"
#include "board/tutorial/extended_hint.h"
#include "board/tutorial/inversion_tutorial.h"
#include "board/tutorial/new_tutorial.h"
#include "board/tutorial/tutorial_hand_animation_controller.h"
#include "board/tutorial/tutorial_manager.h"
#include "board/tutorial/tutorial_opener.h"
#include "board/tutorial/tutorial_requests.h"
#include "board/tutorial/tutorial_text_panel.h"
#include "board/tutorial/tutorial_toggler.h"
#include "board/tutorial/ui_highlighter.h"
#include "board/tutorial/ui_tutorial_helper.h"
#include "board/views/ball.h"
#include "board/views/ball_model_set.h"
#include "board/views/ball_models_display_controller.h"
#include "board/views/balls_controller.h"
#include "board/views/board_events.h"
#include "board/views/bottle_configuration_manager.h"
#include "board/views/bottle_view.h"
#include "engine/scene/types.h"

namespace tj {

// The key is a separate literal, not derived from the template argument: renaming a C++ class
// leaves the key alone and scenes keep matching, while editing the key cuts off the scenes that
// still write the old one. A new board type needs its include above and one entry here.
void RegisterBoardTypes(Types& types) {
    // Event types such as BottleModelChangedEvent are assets because they are shared objects:
    // components hold a Ref to one and subscribe to it or invoke it, as NormalBottleSelector does,
    // without knowing who is at the other end.
    types.Asset<BallModelSet>("BallModelSet");
    types.Asset<BottleModelChangedEvent>("BottleModelChangedEvent");
    types.Asset<WaterPourAudioEvent>("WaterPourAudioEvent");

    // Every selection policy names a BottleManager and a BallHighlighter as required fields, so a
    // scene with a policy relies on both of those entries as well as on the policy's own.
    types.Component<BottleManager>("BottleManager");
    types.Component<BottleDisplay>("BottleDisplay");
    types.Component<InputManager>("InputManager");
    types.Component<BottleClick>("BottleClick");
    types.Component<BottleSelector>("BottleSelector");
    // The three selection policies are registered one by one, but their base SelectionAlgorithm is
    // not: it has pure virtual methods, so no object of it can be created. BottleSelector refers
    // to a policy through that base, which is why a scene can name any of the three as its
    // default.
    types.Component<NormalBottleSelector>("NormalBottleSelector");
    types.Component<InversionBottleSelection>("InversionBottleSelection");
    types.Component<DraggingBottleSelector>("DraggingBottleSelector");
    types.Component<Ball>("Ball");
    types.Component<BallsController>("BallsController");
    types.Component<BallModelsDisplayController>("BallModelsDisplayController");
    types.Component<BottleView>("BottleView");
    types.Component<BottleConfigurationManager>("BottleConfigurationManager");
    types.Component<BallHighlighter>("BallHighlighter");
    types.Component<BottleAnimator>("BottleAnimator");
    types.Component<BottleFilledAnimation>("BottleFilledAnimation");
    types.Component<BottleLineAnimator>("BottleLineAnimator");
    types.Component<BottleFill>("BottleFill");
    types.Component<BottleWavesReceived>("BottleWavesReceived");
    types.Component<BottleWavesSent>("BottleWavesSent");
    // Selecting a bottle looks this component up among the children of the bottle's node, and
    // simply skips the bubbles step if there is none.
    types.Component<BottleBubblesHandler>("BottleBubblesHandler");
    types.Component<BottleAudio>("BottleAudio");
    types.Component<PipeManager>("PipeManager");
    types.Component<Pipe>("Pipe");
    types.Component<WaterPourer>("WaterPourer");
    types.Component<UiManager>("UiManager");
    types.Component<GameStateSetter>("GameStateSetter");
    types.Component<InputBlockerManager>("InputBlockerManager");

    // Power-ups, hints on the board and the tutorials.
    types.Component<PowerUp>("PowerUp");
    types.Component<PowerUpsController>("PowerUpsController");
    types.Component<PowerUpsManager>("PowerUpsManager");
    types.Component<InversionPowerUp>("InversionPowerUp");
    types.Component<GameplayButtonsLock>("GameplayButtonsLock");
    types.Component<HintArrows>("HintArrows");
    types.Component<HintToggler>("HintToggler");
    types.Component<TutorialManager>("TutorialManager");
    types.Component<NewTutorial>("NewTutorial");
    types.Component<TutorialToggler>("TutorialToggler");
    // An asset among components: keep the Asset call if the list is ever regrouped, since the kind
    // comes from the call and not from the position.
    types.Asset<TutorialOpener>("TutorialOpener");
    types.Component<ExtendedHint>("ExtendedHint");
    types.Component<InversionTutorial>("InversionTutorial");
    types.Component<TutorialHandAnimationController>("TutorialHandAnimationController");
    // The underscore belongs to the class name and so to the key; UiManager above is spelled
    // without one.
    types.Component<UI_TutorialHelper>("UI_TutorialHelper");
    types.Component<TutorialTextPanel>("TutorialTextPanel");
    types.Component<UI_Highlighter>("UI_Highlighter");
    types.Asset<ShowTutorialHandEvent>("ShowTutorialHandEvent");
    types.Asset<ShowTutorialHelperEvent>("ShowTutorialHelperEvent");
    types.Asset<HighlightObjectEvent>("HighlightObjectEvent");
}

}  // namespace tj
