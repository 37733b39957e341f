/*
 * Builds a complete game world for the tests, out of the project's own puzzle assets plus a small
 * scene and a few extra assets written here as text. The constructor registers the types, opens
 * the save store, loads assets and prefabs and then the scene; Start brings up storage and the
 * loader, and Play starts a level. The accessors look up live components or assets in that world,
 * so changes made through them reach the running game. The free functions solve a board, play a
 * line of moves and read a level's rows straight from the catalogue file.
 */
#include "puzzle_game.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/scene/types.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/levels_loader.h"
#include "puzzle/levels/catalogue_cipher.h"
#include "puzzle/levels/levels_deserialization.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/register_types.h"
#include "puzzle/solver/solver.h"
#include "puzzle/undo/command_manager.h"
#include "puzzle/undo/commands_registered_variable.h"

namespace tj {

namespace {

// Sets both the number of bottle nodes in the scene and the length of the board's bottle list, so
// the two always agree. A board in these tests cannot use more bottles than this.
constexpr int kBottles = 16;

// What the other folders and the platform would bring: the storage system with the one save file of the
// level, the balances of the power-ups, the gameplay screen and the inversion event the board raises.
constexpr const char* kTestData = R"y(
- {type: UIState, name: Gameplay}
- {type: SimpleEvent, name: OnColorsInverted}
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [LevelProgressData, Wallet]}
- {type: IntVariable, name: Hints, default: 3}
- {type: IntVariable, name: Undos, default: 5}
- {type: IntVariable, name: Restarts, default: 3}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, dataVariables: [Hints, Undos, Restarts], saveOnChange: true}
)y";

// Without TJ_SOURCE_DIR the assets are looked for under the current directory, so the tests then
// have to run from the source root.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("TJ_SOURCE_DIR");
    return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// Writes the scene as YAML, where the leading spaces in the pieces carry the nesting and must be
// kept. The bottle list reads "Bottle0, Bottle1, ..." and each name matches a child node written
// in the same pass. The overrides tie the rules prefab to the test buttons and the panel by node
// path, so renaming a node means changing its path too.
std::string SceneText() {
    std::string bottles;
    std::string children;
    for (int i = 0; i < kBottles; ++i) {
        bottles += (i == 0 ? "" : ", ") + std::string("Bottle") + std::to_string(i);
        children +=
            "      - name: Bottle" + std::to_string(i) +
            "\n        components: [{type: Bottle}, {type: BottleController}, {type: TestBottleView}]\n";
    }
    return "nodes:\n"
           "  - name: Board\n"
           "    components:\n"
           "      - type: TestBoard\n"
           "        bottles: [" +
           bottles +
           "]\n"
           "    children:\n" +
           children +
           "  - name: UndoButton\n"
           "    components: [{type: TestPowerUp}]\n"
           "  - name: HintButton\n"
           "    components: [{type: TestPowerUp}]\n"
           "  - name: Hud\n"
           "    components: [{type: Canvas}, {type: Rect}]\n"
           "    children:\n"
           "      - name: StuckPanel\n"
           "        prefab: puzzle/stuck_panel\n"
           "      - name: UndoArrow\n"
           "        position: [100, 300]\n"
           "        components: [{type: Rect}, {type: Image, sprite: icons/arrow}]\n"
           "  - name: Rules\n"
           "    prefab: puzzle/gameplay_rules\n"
           "    override:\n"
           "      \".:CommandManager\": {undoPowerUp: /UndoButton}\n"
           "      \".:HintDisplayer\": {hintPowerUp: /HintButton}\n"
           "      \".:LevelStuckHelper\": {stuckPanelMessage: /Hud/StuckPanel, arrows: [/Hud/UndoArrow]}\n";
}

void RegisterOnce() {
    // The registry is global while a test may build several games in one process. A local static
    // runs the lambda on the first call only, and the later calls skip it.
    static const bool registered = [] {
        auto& types = Types::Global();
        RegisterEngineTypes(types);
        RegisterFrameworkTypes(types);
        RegisterShellTypes(types);
        RegisterPuzzleTypes(types);
        // These names are the ones SceneText uses, so the test components must be registered
        // before the scene is loaded.
        types.Component<TestBoard>("TestBoard");
        types.Component<TestBottleView>("TestBottleView");
        types.Component<TestPowerUp>("TestPowerUp");
        return true;
    }();
    (void)registered;
}

DataNode PuzzleData() {
    DataNode all = DataNode::List();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "assets/data/puzzle")) {
        files.push_back(entry.path());
    }
    // A directory is listed in no particular order. Sorting makes the assets load in the same
    // sequence on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        const DataNode document = ReadDataFile(file);
        for (const auto& item : document.Items()) {
            all.Push(item);
        }
    }
    // The test's own items go last, after the project's documents, in the same flat list.
    const DataNode test = ReadDataText(kTestData, "test.yaml");
    for (const auto& item : test.Items()) {
        all.Push(item);
    }
    return all;
}

}  // namespace

TempFolder::TempFolder() {
    // mkdtemp writes the final name over the six X characters, so it needs a string it can change,
    // and the path is taken from that string afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tj-puzzle-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no temporary folder");
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code is used so that a failed removal does not throw out of the
    // destructor. What could not be deleted is left behind.
    std::filesystem::remove_all(_path, ignored);
}

// The save file sits in the given folder and is opened with the same arguments each time, so a
// second game on that folder finds what the first one stored. With systemsUp false the bus is not
// created here and the notification is not sent.
PuzzleGame::PuzzleGame(const std::filesystem::path& folder, bool systemsUp)
    : store(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")) {
    RegisterOnce();
    // These are addresses of the game's own members, so tests can change the remote values or read
    // the store directly while the world uses the same objects.
    _access.saveStore = &store;
    _access.remoteConfig = &remote;
    WorldOptions options;
    options.assetRoots = {SourceDir() / "assets"};
    _world = std::make_unique<World>(options);
    // Provided before the assets and the scene are loaded, so that whatever is created from them
    // can find the store and the remote values.
    _world->Provide<PlatformAccess>(_access);
    _world->Assets().LoadDocument(PuzzleData());
    if (systemsUp) {
        auto& bus = Facade::CreateInstance(*_world);
        bus.Notify(InitializerEvents::AllSystemsInitialized);
        bus.Notify(InitializerEvents::AllSystemsInitialized);
    }
    // The scene refers to both prefabs by these names, puzzle/gameplay_rules and
    // puzzle/stuck_panel, so they must be added before LoadScene.
    for (const char* prefab : {"gameplay_rules", "stuck_panel"}) {
        _world->Assets().AddPrefab(
            std::string("puzzle/") + prefab,
            ReadDataFile(SourceDir() / "assets/prefabs/puzzle" / (std::string(prefab) + ".yaml")));
    }
    _world->LoadScene(ReadDataText(SceneText(), "test_scene.yaml"), "test");
    // Runs one update in which no time passes, before the caller touches the world.
    Step(0);
}

// Defined in the source file, where World is a complete type, as its deletion through the owning
// pointer requires.
PuzzleGame::~PuzzleGame() = default;

void PuzzleGame::Start() {
    // Storage comes up before the loader, so that saved values are in place when the loader
    // initialises. Tests set the level variables after this call, not before it.
    _world->Assets().Get<StorageSystem>("StorageSystem").Initialize();
    Loader().Initialize();
    Step();
}

void PuzzleGame::Play() {
    // Takes no level number: the level comes from the PlayingLevel variable. To load a given level
    // directly, tests call LoadLevel on the manager.
    Manager().StartLevelGeneration();
    Step();
}

void PuzzleGame::Step(double seconds) {
    _world->Update(seconds);
}

TestBoard& PuzzleGame::Board() {
    // Scene components are found by type, here and in the other FindFirst accessors, while assets
    // are found by name. The scene loaded in the constructor has to contain the component.
    return *_world->FindFirst<TestBoard>();
}

LevelManager& PuzzleGame::Manager() {
    return _world->Assets().Get<LevelManager>("LevelManager");
}

LevelsLoader& PuzzleGame::Loader() {
    return _world->Assets().Get<LevelsLoader>("LevelsLoader");
}

CommandManager& PuzzleGame::Undo() {
    return *_world->FindFirst<CommandManager>();
}

HiddenColorsController& PuzzleGame::Hidden() {
    return *_world->FindFirst<HiddenColorsController>();
}

LevelSolver& PuzzleGame::Solver() {
    return *_world->FindFirst<LevelSolver>();
}

HintDisplayer& PuzzleGame::Hints() {
    return *_world->FindFirst<HintDisplayer>();
}

GameStateVariable& PuzzleGame::CurrentRecord() {
    // This record serves the furthest level. The one named PlayingLevelState below serves replays
    // of earlier levels, so the two names are easy to mix up.
    return _world->Assets().Get<GameStateVariable>("CurrentLevelState");
}

GameStateVariable& PuzzleGame::ReplayRecord() {
    return _world->Assets().Get<GameStateVariable>("PlayingLevelState");
}

// Returns a copy, so a list taken before a pour or an undo does not follow the change and must be
// fetched again.
std::vector<SaveCommand> PuzzleGame::CurrentMoves() {
    return _world->Assets().Get<CommandsRegisteredVariable>("CurrentLevelMoves").Value();
}

TestPowerUp& PuzzleGame::UndoButton() {
    // Looks in the first loaded scene, which is the one written by SceneText, under the node name
    // given there.
    return *_world->Scenes().front()->Find("UndoButton")->GetComponent<TestPowerUp>();
}

TestPowerUp& PuzzleGame::HintButton() {
    return *_world->Scenes().front()->Find("HintButton")->GetComponent<TestPowerUp>();
}

IntVariable& PuzzleGame::Int(const std::string& name) {
    return _world->Assets().Get<IntVariable>(name);
}

void PuzzleGame::SetBool(const std::string& name, bool value) {
    _world->Assets().Get<BoolVariable>(name).SetValue(value);
}

std::vector<std::pair<int, int>> SolutionOf(PuzzleGame& game) {
    solver::Grid grid;
    for (const auto& row : game.Board().RealRows()) {
        // Turns the row round so that the bottom ball comes first, as the solver expects:
        // {0,0,1,2} becomes {2,1,0,0}.
        grid.push_back({row[3], row[2], row[1], row[0]});
    }
    solver::SolveOptions options;
    // Reads the mode decided for the level being played, not the remote switch, because a saved
    // level keeps its mode when the switch changes. In one-ball mode a run takes several moves, so
    // a line solved without this option would not fit the board.
    options.oneBall = game.Asset<BoolVariable>("MoveBallsOneByOne").Value();
    solver::Solver solver;
    std::vector<std::pair<int, int>> line;
    for (const auto& move : solver.Solve(grid, options).Moves) {
        line.emplace_back(move.Bottle1, move.Bottle2);
    }
    return line;
}

void PlayLine(PuzzleGame& game, const std::vector<std::pair<int, int>>& line) {
    for (const auto& [from, to] : line) {
        // Each pour lands before the next begins, since a source still holds its balls, and cannot
        // be selected, until then.
        game.Board().PourAndLand(from, to);
    }
}

// Reads the level from the catalogue file without a running game, so the expected rows do not
// depend on the state of the world under test. Overrides and extra bottles are not included. The
// level has to exist in the catalogue.
std::vector<std::vector<int>> CatalogueRows(int level) {
    const auto settings = ReadDataFile(SourceDir() / "assets/levels/levels.yaml").At("LevelsEncryption");
    const auto primary = CipherKeyPair::FromHex(settings.At("key").Text(), settings.At("iv").Text());
    const auto fallback =
        CipherKeyPair::FromHex(settings.At("fallbackKey").Text(), settings.At("fallbackIv").Text());
    std::ifstream file(SourceDir() / "assets/levels/levels.bytes", std::ios::binary);
    // The stream iterators copy every byte, whitespace included, which encrypted data needs. The
    // extra brackets round the first one keep the line from being read as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    const CatalogueCipher cipher(*primary, *fallback);
    const LevelsDeserialization catalogue(cipher.Decrypt(bytes)->Text);
    const auto found = catalogue.GetLevel(level);
    // The rows are copied out because the parsed catalogue lives only until this function returns.
    std::vector<std::vector<int>> rows;
    for (const auto& bottle : found->LevelModel.Bottles) {
        rows.push_back(bottle.Colors);
    }
    return rows;
}

}  // namespace tj
