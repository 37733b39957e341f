/*
 * Ties the shell's C++ classes to the names that data uses for them. Each entry gives the class as
 * the template argument and the same spelling as a string, and says whether it is a component or
 * an asset. No state is kept here: the entries go into the `Types` object the caller passes in. A
 * new shell type needs its header among the includes and one entry in the function.
 */
#include "framework/shell/register_types.h"

#include "engine/scene/types.h"
#include "framework/shell/animation/anim_kinds.h"
#include "framework/shell/animation/animation_controller.h"
#include "framework/shell/animation/animation_parameters.h"
#include "framework/shell/audio/audio_data.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/audio/click_sound_buttons.h"
#include "framework/shell/audio/music_handler.h"
#include "framework/shell/audio/sound_manager.h"
#include "framework/shell/back/back_button_system.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/shell/back/settings_panel.h"
#include "framework/shell/components/button_parts.h"
#include "framework/shell/components/canvas_controls.h"
#include "framework/shell/components/layout_parts.h"
#include "framework/shell/components/object_togglers.h"
#include "framework/shell/components/particle_parts.h"
#include "framework/shell/components/small_displays.h"
#include "framework/shell/menu/buttons_animator.h"
#include "framework/shell/menu/state_object_toggler.h"
#include "framework/shell/menu/top_buttons_toggler.h"
#include "framework/shell/qa/qa_device_only.h"
#include "framework/shell/qa/ui_preset_selector.h"
#include "framework/shell/safe_area/safe_area_behaviour.h"
#include "framework/shell/safe_area/safe_area_system.h"
#include "framework/shell/text/language_control.h"
#include "framework/shell/text/localized_text.h"
#include "framework/shell/text/variable_display.h"
#include "framework/shell/time/cloud_time_system.h"
#include "framework/shell/time/time_system.h"
#include "framework/shell/time/time_updater.h"
#include "framework/shell/time/timer_variable.h"
#include "framework/shell/time/timer_with_offset_variable.h"
#include "framework/shell/triggers/generic_onboarding.h"
#include "framework/shell/triggers/onboarding.h"
#include "framework/shell/triggers/ui_home_screen.h"

namespace tj {

// The string is the part data depends on. A misspelt class fails to build, but a misspelt string
// builds and registers the type under a name that data does not use. When a class is renamed,
// existing data still holds the old string, so the two have to be changed together. The kind has
// to fit the class as well: SafeAreaBehaviour derives from Component, while TimerVariable is
// reached by a cast from Asset.
void RegisterShellTypes(Types& types) {
    types.Component<ObjectToggler>("ObjectToggler");
    types.Component<UI_StateToggler>("UI_StateToggler");
    types.Component<CreationComponentActivator>("CreationComponentActivator");
    types.Component<SceneEventData>("SceneEventData");
    types.Component<CanvasToggler>("CanvasToggler");
    types.Component<UI_CanvasGroupController>("UI_CanvasGroupController");
    types.Component<UI_ItemBlockOnState>("UI_ItemBlockOnState");
    types.Component<ButtonActionReplacer>("ButtonActionReplacer");
    types.Component<UI_ToggleButton>("UI_ToggleButton");
    types.Component<UIToggle_Setting>("UIToggle_Setting");
    types.Component<VerticalLayoutGroupScaleChildren>("VerticalLayoutGroupScaleChildren");
    types.Component<SafeAreaAdjuster>("SafeAreaAdjuster");
    // The only asset among these general parts; the setter and the player after it are components.
    types.Asset<ParticleSystemReference>("ParticleSystemReference");
    types.Component<ParticleSystemReferenceSetter>("ParticleSystemReferenceSetter");
    types.Component<ParticlePlayer>("ParticlePlayer");
    types.Component<UI_TextVariableDisplayInt>("UI_TextVariableDisplayInt");
    types.Component<UI_VersionText>("UI_VersionText");
    types.Component<UI_ReviewStar>("UI_ReviewStar");
    types.Component<UI_FirstAdOnboardingTarget>("UI_FirstAdOnboardingTarget");

    types.Component<UI_HomeScreen>("UI_HomeScreen");
    types.Component<UIBehaviour_AwaitableTriggers>("UIBehaviour_AwaitableTriggers");
    types.Component<UIBehaviour_QADeviceOnly>("UIBehaviour_QADeviceOnly");
    // Its `status` field refers to a LocalizedTextWithKeySelection, which has its own entry
    // further down. The Rect, Label and Button it also works with are not registered by this
    // function, so they have to be registered elsewhere before a screen can use it.
    types.Component<UI_PresetSelector>("UI_PresetSelector");
    // Onboarding is split by kind: the variable, its checker and the event are assets, while the
    // target and the behaviour are components.
    types.Asset<OnboardingVariable>("OnboardingVariable");
    types.Asset<OnboardingVariable_Checker>("OnboardingVariable_Checker");
    types.Asset<GenericOnboardingEvent>("GenericOnboardingEvent");
    types.Component<OnboardingTarget>("OnboardingTarget");
    types.Component<UIBehaviour_GenericOnboarding>("UIBehaviour_GenericOnboarding");

    types.Component<ButtonsAnimator>("ButtonsAnimator");
    types.Component<UI_TopButtonsToggler>("UI_TopButtonsToggler");
    types.Component<UI_ButtonsContextInitializer>("UI_ButtonsContextInitializer");
    types.Component<UI_StateObjectToggler>("UI_StateObjectToggler");

    // The plain class and its three longer-named variants have separate entries, so data has to
    // write the full name of the one it wants. The preset selector's `status` refers to the plain
    // class and calls SetLocalizationKey and ApplyLocalization on it.
    types.Component<LocalizedTextWithKeySelection>("LocalizedTextWithKeySelection");
    types.Component<LocalizedTextWithKeySelection_Formatted>("LocalizedTextWithKeySelection_Formatted");
    types.Component<LocalizedTextWithKeySelection_Parametrized>("LocalizedTextWithKeySelection_Parametrized");
    types.Component<LocalizedTextWithKeySelection_GenericVariable>(
        "LocalizedTextWithKeySelection_GenericVariable");
    types.Component<LocalizedText>("LocalizedText");
    types.Component<UIText_VariableDisplay_Generic>("UIText_VariableDisplay_Generic");
    types.Component<UIText_ConditionalVariableDisplay_Generic>("UIText_ConditionalVariableDisplay_Generic");
    types.Component<UIText_VariableDisplayAsTime>("UIText_VariableDisplayAsTime");
    // One control stands for one language, picked by its `lang` field, so a language menu needs
    // one of these for each choice it offers.
    types.Component<LocalizationControl>("LocalizationControl");

    types.Asset<BackButtonSystem>("BackButtonSystem");
    types.Asset<QuorvelGameConfig_BackButton>("QuorvelGameConfig_BackButton");
    types.Component<BackButtonObject>("BackButtonObject");
    types.Asset<PopupEvent>("PopupEvent");
    types.Component<UIBehaviour_GenericPopup>("UIBehaviour_GenericPopup");
    types.Component<UIBehaviour_Settings>("UIBehaviour_Settings");

    // The system is an asset, and the three components after it each refer to it through a field
    // named `safeAreaSystem`. Pointing them at the same asset makes them work from the same screen
    // size and insets.
    types.Asset<SafeAreaSystem>("SafeAreaSystem");
    types.Component<SafeAreaBehaviour>("SafeAreaBehaviour");
    types.Component<StretchToFillUnsafeArea>("StretchToFillUnsafeArea");
    types.Component<UI_BottomBackgroundExtension>("UI_BottomBackgroundExtension");

    // Animations are components and their parameters are assets. Eight of the `Anim_` names have a
    // `Param_` entry with the same ending, such as Anim_Fade and Param_Fade.
    // Anim_MaterialColorAnimation and ParticleSystemAnimation have none here.
    types.Component<AnimationController>("AnimationController");
    types.Component<Anim_LocalMove>("Anim_LocalMove");
    types.Component<Anim_AnchoredMove>("Anim_AnchoredMove");
    types.Component<Anim_LocalRotate>("Anim_LocalRotate");
    types.Component<Anim_Scale>("Anim_Scale");
    types.Component<Anim_PunchScale>("Anim_PunchScale");
    types.Component<Anim_Shake>("Anim_Shake");
    types.Component<Anim_Fade>("Anim_Fade");
    types.Component<Anim_CanvasGroupAlpha>("Anim_CanvasGroupAlpha");
    types.Component<Anim_MaterialColorAnimation>("Anim_MaterialColorAnimation");
    types.Component<ParticleSystemAnimation>("ParticleSystemAnimation");
    types.Asset<Param_LocalMove>("Param_LocalMove");
    types.Asset<Param_AnchoredMove>("Param_AnchoredMove");
    types.Asset<Param_LocalRotate>("Param_LocalRotate");
    types.Asset<Param_Scale>("Param_Scale");
    types.Asset<Param_PunchScale>("Param_PunchScale");
    types.Asset<Param_Shake>("Param_Shake");
    types.Asset<Param_Fade>("Param_Fade");
    types.Asset<Param_CanvasGroupAlpha>("Param_CanvasGroupAlpha");

    types.Asset<AudioData>("AudioData");
    types.Asset<AudioSystem>("AudioSystem");
    types.Asset<MusicHandler>("MusicHandler");
    types.Component<SoundManager>("SoundManager");
    types.Component<UIButton_PlayClickSound>("UIButton_PlayClickSound");
    types.Component<UIButton_PlaySound>("UIButton_PlaySound");

    types.Asset<CloudTimeSystem>("CloudTimeSystem");
    types.Asset<TimeSystem>("TimeSystem");
    types.Component<TimeUpdater>("TimeUpdater");
    // DisplayValueOf tests for this class before any other, so a timer shown as text uses its own
    // DisplayValue.
    types.Asset<TimerVariable>("TimerVariable");
    types.Asset<TimerWithOffsetVariable>("TimerWithOffsetVariable");
    types.Asset<TimeOffsetVariable>("TimeOffsetVariable");
}

}  // namespace tj
