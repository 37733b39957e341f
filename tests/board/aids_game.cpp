/*
 * Runs the gameplay screen without a window and lets tests drive it by level loads, taps and
 * counted frames. The constructor builds a world over a save store and remote values, loads data,
 * prefabs and scene, then starts the systems; the later calls all work on that one world. Taps
 * feed the input and step one frame, and `Settle` steps on until the board rests, passing a
 * running search to `WaitForTheSolver`. The getters look their component or asset up anew on each
 * call. `WinningLine` solves the real rows with a solver of its own, leaving the game's alone.
 */
#include "tests/board/aids_game.h"

#include "tests/board/game_data.h"
#include "tests/board/gameplay_world.h"

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "board/manager/bottle_manager.h"
#include "board/powerups/hint_arrows.h"
#include "board/powerups/power_up.h"
#include "board/powerups/power_ups_controller.h"
#include "board/selection/bottle_selector.h"
#include "board/tutorial/new_tutorial.h"
#include "board/tutorial/tutorial_manager.h"
#include "engine/data/data_node.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/contracts/service_commands.h"
#include "framework/localization/localization_system.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/hints/level_stuck_helper.h"
#include "puzzle/hints/moves_maker.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_configurable.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/solver/solver.h"
#include "puzzle/undo/command_manager.h"

namespace tj::testing {
namespace {

// Both roots are macros set by the build. The world gets the two, generated first, while the
// gameplay data and the prefabs are loaded from the source root alone.
const std::filesystem::path kGenerated = TJ_TEST_GENERATED_ASSETS;
const std::filesystem::path kSource = TJ_TEST_SOURCE_ASSETS;

// What the other folders bring in the game: the save files the storage system loads, the balances of the
// power-ups, the win screen's flag, and a popup to cover play with.
constexpr const char* kTestData = R"y(
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage,
   gameData: [LevelProgressData, TutorialProgressData, Wallet]}
- {type: IntVariable, name: Hints, default: 3}
- {type: IntVariable, name: Undos, default: 5}
- {type: IntVariable, name: Restarts, default: 3}
- {type: IntVariable, name: ExtraBottles, default: 2}
- {type: IntVariable, name: Inversions, default: 2}
- {type: BoolVariable, name: IsPlayingWinScreen}
- {type: QuorvelGameData, name: Wallet, fileId: wallet,
   dataVariables: [Hints, Undos, Restarts, ExtraBottles, Inversions], saveOnChange: true}
- {type: UIStatePopup, name: TestPopup}
)y";

// The hint's search is cut off after this many seconds of real time; a loaded machine must never reach it.
constexpr const char* kUntimedSearch = "600";

// The inversion tutorial gets its limit here in the scene, with the same 600 that `kUntimedSearch`
// gives the hint's search as a remote value.
constexpr const char* kScene = R"y(
nodes:
  - name: Gameplay
    prefab: board/gameplay
    override:
      "Aids:InversionTutorial": {maxSolvingDuration: 600}
  - {name: ScreenTutorials, prefab: board/screen_tutorials}
)y";

// Slots count from the bottom and rows from the top, so slot 0 lands in the last column: a bottle
// with codes 5 and 2 in slots 0 and 1 becomes {0, 0, 2, 5}. Places without a ball stay 0. Only the
// first `ActiveBottles` entries are read, as the list of controllers may be longer.
Rows RowsOf(AidsGame& game, bool real) {
    Rows rows;
    const auto bottles = game.Board().BottleControllers();
    for (int i = 0; i < game.Board().ActiveBottles(); ++i) {
        const auto& bottle = *bottles[static_cast<std::size_t>(i)];
        const SlotCodes codes = real ? bottle.GetBottle().RealCodes() : bottle.State().Slots;
        std::vector<int> row(4, 0);
        for (int slot = 0; slot < bottle.NumberOfColorsInBottle() && slot < 4; ++slot) {
            row[static_cast<std::size_t>(3 - slot)] = codes[static_cast<std::size_t>(slot)];
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

// `mkdtemp` creates the folder and writes its unique name over the X's in the same buffer, so the
// string must be writable and `_path` is taken only afterwards.
AidsFolder::AidsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tj-aids-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    _path = pattern;
}

// The overload with an error code is used so that a failed removal does not throw out of a
// destructor.
AidsFolder::~AidsFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

// A name that was not set answers with an empty string instead of failing.
std::string AidsRemote::Text(std::string_view name) const {
    const auto found = values.find(std::string(name));
    return found != values.end() ? found->second : std::string();
}

AidsGame::AidsGame(const std::filesystem::path& folder, std::map<std::string, std::string> remoteValues)
    : store(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")) {
    RegisterGameplayTypes();
    remote.values = std::move(remoteValues);
    // `emplace` leaves an existing key alone, so a test that passes its own `maxSolvingDuration`
    // keeps it.
    remote.values.emplace("maxSolvingDuration", kUntimedSearch);
    // These are plain pointers to members. `store` and `remote` are declared before `_world`, so
    // they are destroyed after it and the pointers hold for the world's whole life.
    _access.saveStore = &store;
    _access.remoteConfig = &remote;
    _world = std::make_unique<World>(WorldOptions{.assetRoots = {kGenerated, kSource}});
    _world->Provide<PlatformAccess>(_access);
    _application =
        std::make_unique<Application>(*_world, ApplicationOptions{.headless = true, .silent = true});
    _input = std::make_unique<Input>(*_world);
    _world->Provide(*_input);
    // The systems came up, and the consent system reported, before the gameplay screen existed.
    auto& bus = Facade::CreateInstance(*_world);
    bus.Notify(InitializerEvents::AllSystemsInitialized);
    bus.Notify(GDPREvent::OnSystemInitialized);
    LoadGameplayData(*_world, kSource, kTestData);
    // The scene names its prefabs by path, such as `board/gameplay`, so they have to be added
    // before it is loaded.
    AddAllPrefabs(*_world, kSource);
    _world->LoadScene(ReadDataText(kScene, "aids_scene.yaml"), "Main");

    // Storage comes first, so that the saved values are in place before the other systems start
    // and the Gameplay state is activated.
    Asset<StorageSystem>("StorageSystem").Initialize();
    Asset<LocalizationSystem>("LocalizationSystem").Initialize();
    Asset<UISystem>("UISystem").Initialize();
    Asset<LevelsLoader>("LevelsLoader").Initialize();
    Asset<UIStateBase>("Gameplay").Activate();
    Bool("IsGameOn").SetValue(true);
    Step();
}

// The order matters: the scenes are unloaded while the input and the application still exist, and
// the input is withdrawn from the world before it is destroyed, so the world never offers a dead
// object. The world goes last, as a member.
AidsGame::~AidsGame() {
    _world->UnloadAllScenes();
    _world->Withdraw<Input>();
    _input.reset();
    _application.reset();
}

void AidsGame::Play(int level) {
    Manager().LoadLevel(level);
    Settle();
}

// The override has to be set before the level is loaded. `SetValue` gets a list with this one
// entry, and nothing here clears it again, so it is still set when a later `Play` loads a level by
// number alone.
void AidsGame::Play(int level, const Rows& rows) {
    OverwroteLevels overrides;
    overrides.overwroteLevels.push_back(OverwroteLevel{level, 1, rows});
    Asset<LevelsConfigurable>("OverwroteLevels").SetValue(overrides);
    Play(level);
}

void AidsGame::Continue() {
    Manager().StartLevelGeneration();
    Settle();
}

void AidsGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _application->Frame(kFrame);
    }
}

// Rounds to the nearest frame: 0.5 s is 30 frames and 2.5 s is 150. Cutting the fraction off could
// lose a frame when the division ends just below a whole number.
void AidsGame::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

void AidsGame::WaitForTheSolver() {
    // The search runs on a thread of its own; frames of no game time pass until its answer has been handed
    // over, so however long the thread takes, the game is where it was. Only the bound is real time, so a
    // slow machine waits longer and never fails.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (Solver().IsSolving() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
        _application->Frame(0);
    }
    // The loop ends either on an answer or on the time limit, so the solver is asked again to tell
    // which it was.
    if (Solver().IsSolving()) {
        throw std::runtime_error("the search did not end");
    }
}

// Makes at most 1200 passes, which is 20 seconds of game time when each steps a frame. A search is
// waited for only once nothing moves, and the board is then checked again, since the answer may
// set something moving.
void AidsGame::Settle() {
    for (int frame = 0; frame < 60 * 20; ++frame) {
        bool moving = Board().IsTransferring() || Bool("IsTransferring").Value() ||
                      _world->FindFirst<MovesMaker>()->IsPlaying();
        const auto bottles = Board().BottleControllers();
        // A bottle that cannot be selected counts as moving too, even when neither transfer flag
        // is set.
        for (int i = 0; i < Board().ActiveBottles() && !moving; ++i) {
            moving = !bottles[static_cast<std::size_t>(i)]->CanSelect();
        }
        if (!moving && !Solver().IsSolving()) {
            // Two more frames run after the first quiet check, so that work put off to the next
            // frame is done before the caller looks.
            Step(2);
            return;
        }
        if (Solver().IsSolving() && !moving) {
            WaitForTheSolver();
            continue;
        }
        Step();
    }
    throw std::runtime_error("the board did not come to rest");
}

// Presses and releases at the collider's centre before a single frame runs. It does not wait for
// the pour or lift that follows; call `Settle` for that.
void AidsGame::TapBottle(int index) {
    const auto* collider = Bottle(index).GetNode().GetComponent<BoxCollider>();
    const glm::vec2 point = Camera::Main(*_world)->WorldToScreen(collider->WorldCenter());
    _input->PointerDown(point);
    _input->PointerUp(point);
    Step();
}

void AidsGame::TapButton(const std::string& name) {
    // The centre is read from the laid-out rectangle, so the layouts are brought up to date first;
    // otherwise the tap could land where the button used to be.
    _input->RefreshLayouts();
    Node* node = _world->Scenes().front()->FindDeep(name);
    if (node == nullptr || node->GetComponent<Rect>() == nullptr) {
        throw std::runtime_error("no button " + name);
    }
    const glm::vec2 point = node->GetComponent<Rect>()->ScreenCenter();
    _input->PointerDown(point);
    _input->PointerUp(point);
    Step();
}

void AidsGame::PressHint() {
    TapButton("Hint");
    Settle();
    // The filling of the ring is not among the things `Settle` watches, so another 30 frames are
    // stepped for it.
    StepSeconds(0.5);
}

// The node must have a `Selectable`, be active with all its parents and be reachable by the input.
// A name that is not found answers false, where `TapButton` throws.
bool AidsGame::CanTap(const std::string& name) {
    _input->RefreshLayouts();
    Node* node = _world->Scenes().front()->FindDeep(name);
    auto* control = node != nullptr ? node->GetComponent<Selectable>() : nullptr;
    return control != nullptr && node->ActiveInHierarchy() && _input->Reachable(*control);
}

Rows AidsGame::ShownRows() {
    return RowsOf(*this, false);
}

Rows AidsGame::RealRows() {
    return RowsOf(*this, true);
}

// Only -1 is counted; places without a ball are 0 in the rows and do not add to it.
int AidsGame::HiddenCount() {
    int hidden = 0;
    for (const auto& row : ShownRows()) {
        hidden += static_cast<int>(std::count(row.begin(), row.end(), -1));
    }
    return hidden;
}

// Either sign is enough: play switched off, or no active bottles left. `OpenPopup` switches
// `IsGameOn` off as well, so ask this only while the test popup is closed.
bool AidsGame::Won() const {
    return !_world->Assets().Get<BoolVariable>("IsGameOn").Value() ||
           _world->FindFirst<BottleManager>()->ActiveBottles() == 0;
}

// Only the first name is searched at any depth; the rest is a path below the node found.
// "Undo/Lock" looks for Undo anywhere and then for Lock under it. Without a slash the whole text
// is the first name.
Node& AidsGame::Find(const std::string& path) {
    const auto slash = path.find('/');
    Node* node = _world->Scenes().front()->FindDeep(path.substr(0, slash));
    if (node != nullptr && slash != std::string::npos) {
        node = node->Find(path.substr(slash + 1));
    }
    if (node == nullptr) {
        throw std::runtime_error("no node " + path);
    }
    return *node;
}

// Like the other getters built on `FindFirst`, this dereferences the result directly, so the
// component has to be in the loaded scene.
BottleManager& AidsGame::Board() {
    return *_world->FindFirst<BottleManager>();
}

BottleSelector& AidsGame::Selector() {
    return *_world->FindFirst<BottleSelector>();
}

// The bound is the length of the controller list, not `ActiveBottles`, so an index past the active
// bottles can still return a controller.
BottleController& AidsGame::Bottle(int index) {
    const auto bottles = Board().BottleControllers();
    if (index < 0 || index >= static_cast<int>(bottles.size())) {
        throw std::out_of_range("no bottle " + std::to_string(index));
    }
    return *bottles[static_cast<std::size_t>(index)];
}

LevelManager& AidsGame::Manager() {
    return Asset<LevelManager>("LevelManager");
}

// Only returns the command manager; calling this takes no move back.
CommandManager& AidsGame::Undo() {
    return *_world->FindFirst<CommandManager>();
}

HiddenColorsController& AidsGame::Hidden() {
    return *_world->FindFirst<HiddenColorsController>();
}

LevelSolver& AidsGame::Solver() {
    return *_world->FindFirst<LevelSolver>();
}

HintDisplayer& AidsGame::Hints() {
    return *_world->FindFirst<HintDisplayer>();
}

HintArrows& AidsGame::Arrows() {
    return *_world->FindFirst<HintArrows>();
}

LevelStuckHelper& AidsGame::Stuck() {
    return *_world->FindFirst<LevelStuckHelper>();
}

PowerUpsController& AidsGame::PowerUps() {
    return *_world->FindFirst<PowerUpsController>();
}

// The `PowerUp` must sit on the named node itself. A node without one throws just as a missing
// node does.
PowerUp& AidsGame::Button(const std::string& name) {
    Node* node = _world->Scenes().front()->FindDeep(name);
    auto* button = node != nullptr ? node->GetComponent<PowerUp>() : nullptr;
    if (button == nullptr) {
        throw std::runtime_error("no power-up " + name);
    }
    return *button;
}

TutorialManager& AidsGame::Tutorials() {
    return *_world->FindFirst<TutorialManager>();
}

NewTutorial& AidsGame::Script() {
    return *_world->FindFirst<NewTutorial>();
}

IntVariable& AidsGame::Int(const std::string& name) {
    return Asset<IntVariable>(name);
}

BoolVariable& AidsGame::Bool(const std::string& name) {
    return Asset<BoolVariable>(name);
}

void AidsGame::CompletePowerUpTutorials() {
    for (const char* name : {"UndoTutorialCompleted", "RestartTutorialCompleted", "HintTutorialCompleted",
                             "ExtraBottleTutorialCompleted", "InversionTutorialCompleted"}) {
        Bool(name).SetValue(true);
    }
}

// `TestPopup` is declared in the test data with nothing but a name, so `IsGameOn` is switched by
// hand along with it.
void AidsGame::OpenPopup() {
    Asset<UIStateBase>("TestPopup").Activate();
    Bool("IsGameOn").SetValue(false);
    Step();
}

// `OnBack` is not told which popup to close, so this belongs after an `OpenPopup`. It sets
// `IsGameOn` to true whatever it was before the popup.
void AidsGame::ClosePopup() {
    Asset<UISystem>("UISystem").OnBack();
    Bool("IsGameOn").SetValue(true);
    Step();
}

// Turns each row back to bottom first for the solver: {0, 0, 2, 5} becomes {5, 2, 0, 0}. The
// one-ball rule is read from the game's own variable, so the line found is one the game would
// allow. The board itself is not touched.
std::vector<std::pair<int, int>> WinningLine(AidsGame& game) {
    solver::Grid grid;
    for (const auto& row : game.RealRows()) {
        grid.push_back({row[3], row[2], row[1], row[0]});
    }
    solver::SolveOptions options;
    options.oneBall = game.Bool("MoveBallsOneByOne").Value();
    solver::Solver solver;
    std::vector<std::pair<int, int>> line;
    for (const auto& move : solver.Solve(grid, options).Moves) {
        line.emplace_back(move.Bottle1, move.Bottle2);
    }
    return line;
}

}  // namespace tj::testing
