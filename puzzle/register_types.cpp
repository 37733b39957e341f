/*
 * Binds the C++ classes of the puzzle to the strings that data uses for them, with one call per
 * class on the `Types` object the caller passes in. The method called decides whether a class goes
 * in as a component or as an asset. The function keeps no state of its own: it is a plain list,
 * and a puzzle class that data has to name needs a line in it.
 */
#include "puzzle/register_types.h"

#include "engine/scene/types.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/hints/level_stuck_helper.h"
#include "puzzle/hints/moves_maker.h"
#include "puzzle/level/catalogue_encryption.h"
#include "puzzle/level/colors_handler.h"
#include "puzzle/level/game_mode_controller.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/level/save_system.h"
#include "puzzle/level/saving_component_connector.h"
#include "puzzle/modes/game_mode_records.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/modes/hidden_colors_mode_activator.h"
#include "puzzle/modes/move_balls_one_by_one_controller.h"
#include "puzzle/undo/command_manager.h"
#include "puzzle/undo/commands_registered_variable.h"

namespace tj {

// Each string repeats its class name by hand, so renaming a class leaves the string as it was and
// data that names it still matches. Changing a string calls for the same change in the data.
void RegisterPuzzleTypes(Types& types) {
    // Bottles and their events.
    types.Component<Bottle>("Bottle");
    types.Component<BottleController>("BottleController");
    types.Asset<BottleClickEvent>("BottleClickEvent");
    types.Asset<BottleSelectedEvent>("BottleSelectedEvent");
    types.Asset<BottleFilledEvent>("BottleFilledEvent");
    // This event is registered with the bottle events, not in the undo group below.
    types.Asset<UndoLastCommandEvent>("UndoLastCommandEvent");
    types.Asset<UnHighlightBallsControllerEvent>("UnHighlightBallsControllerEvent");
    types.Asset<BottleModifiedEvent>("BottleModifiedEvent");
    types.Asset<LevelRestartEvent>("LevelRestartEvent");
    types.Asset<BottleControllerVariable>("BottleControllerVariable");

    // The level life cycle and the saved level.
    types.Asset<ColorsHandler>("ColorsHandler");
    // The string keeps the underscore of the class name, so data has to spell it the same way.
    types.Asset<QuorvelUtility_Encryption>("QuorvelUtility_Encryption");
    types.Asset<LevelsConfigurable>("LevelsConfigurable");
    types.Asset<LevelsLoader>("LevelsLoader");
    // This whole group is registered as assets, the manager and the save system included.
    types.Asset<LevelManager>("LevelManager");
    types.Asset<GameModeController>("GameModeController");
    types.Asset<GameStateVariable>("GameStateVariable");
    types.Asset<SavingComponentConnector>("SavingComponentConnector");
    types.Asset<SaveSystem>("SaveSystem");
    types.Asset<LoadLevelEvent>("LoadLevelEvent");
    types.Asset<ResetLevelDataEvent>("ResetLevelDataEvent");
    types.Asset<ExtraBottlesUsedModifiedEvent>("ExtraBottlesUsedModifiedEvent");
    types.Asset<BuyResourceEvent>("BuyResourceEvent");

    // Undo.
    types.Component<CommandManager>("CommandManager");
    types.Asset<CommandsRegisteredVariable>("CommandsRegisteredVariable");
    types.Asset<CommandsRegisteredModifiedEvent>("CommandsRegisteredModifiedEvent");
    types.Asset<UndosRemainingModifiedEvent>("UndosRemainingModifiedEvent");

    // The modes.
    types.Component<HiddenColorsController>("HiddenColorsController");
    types.Component<HiddenColorsModeActivator>("HiddenColorsModeActivator");
    // Unlike HiddenColorsController above, this controller is an asset: the word in the name does
    // not decide the kind.
    types.Asset<MoveBallsOneByOneController>("MoveBallsOneByOneController");
    types.Asset<GameModeVariable>("GameModeVariable");
    types.Asset<ShownColorsDataVariable>("ShownColorsDataVariable");
    types.Asset<GameModeTypeEvent>("GameModeTypeEvent");

    // Solving, hints and automatic moves.
    types.Component<LevelSolver>("LevelSolver");
    types.Component<HintDisplayer>("HintDisplayer");
    types.Component<MovesMaker>("MovesMaker");
    types.Component<LevelStuckHelper>("LevelStuckHelper");
    // Events are assets throughout this list, whichever group they stand in.
    types.Asset<LevelSolvedEvent>("LevelSolvedEvent");
    types.Asset<IntIntEvent>("IntIntEvent");
}

}  // namespace tj
