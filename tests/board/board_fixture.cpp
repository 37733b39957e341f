#include "tests/board/board_fixture.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "board/animation/ball_highlighter.h"
#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/register_types.h"
#include "board/selection/bottle_selector.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_view.h"
#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_types.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/level_started_data.h"
#include "puzzle/register_types.h"

namespace tj::testing {

namespace {

const std::filesystem::path kGenerated = TJ_TEST_GENERATED_ASSETS;
const std::filesystem::path kSource = TJ_TEST_SOURCE_ASSETS;

void RegisterOnce() {
    static const bool registered = [] {
        auto& types = Types::Global();
        RegisterEngineTypes(types);
        RegisterUiTypes(types);
        RegisterFrameworkTypes(types);
        RegisterShellTypes(types);
        RegisterPuzzleTypes(types);
        RegisterBoardTypes(types);
        return true;
    }();
    (void)registered;
}

}  // namespace

LevelModel Board(const std::vector<std::vector<int>>& rows) {
    LevelModel level;
    for (const auto& row : rows) {
        BottlesModel bottle;
        bottle.Colors = row;
        level.Bottles.push_back(bottle);
    }
    return level;
}

BoardWorld::BoardWorld() : _world(WorldOptions{.assetRoots = {kGenerated, kSource}}) {
    RegisterOnce();
    _application =
        std::make_unique<Application>(_world, ApplicationOptions{.headless = true, .silent = true});
    _input = std::make_unique<Input>(_world);
    _world.Provide(*_input);
    // The data the gameplay screen stands on: the screens, the puzzle's assets and the board's, and the
    // prefabs of the board and the puzzle. They load as one document, as the game loads its data: every asset
    // exists before any is bound.
    DataNode assets = DataNode::List();
    for (const char* folder : {"data/app", "data/puzzle", "data/board"}) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(kSource / folder)) {
            if (std::string(folder) != "data/app" || entry.path().filename() != "startup.yaml") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            DataNode document = ReadDataFile(file);
            for (auto& item : document.Items()) {
                // Of the game's systems only the screens' one: the board follows the screens.
                const std::string& type = item.At("type").Text();
                if (file.filename() != "systems.yaml" || type == "UISystem" ||
                    type == "QuorvelGameConfig_UI") {
                    assets.Items().push_back(std::move(item));
                }
            }
        }
    }
    _world.Assets().LoadDocument(assets);
    for (const char* folder : {"board", "puzzle"}) {
        for (const auto& entry : std::filesystem::directory_iterator(kSource / "prefabs" / folder)) {
            _world.Assets().AddPrefab(std::string(folder) + "/" + entry.path().stem().string(),
                                      ReadDataFile(entry.path()));
        }
    }
    _world.Assets().LoadDocument(ReadDataText(R"y(
- {type: IntVariable, name: ExtraBottlesOwned, default: 3}
)y",
                                              "board_test_assets.yaml"));
    _scene = &_world.LoadScene(
        ReadDataText("nodes:\n  - {name: Gameplay, prefab: board/gameplay}\n", "board.yaml"), "Main");
    _world.Assets().Get<UIStateBase>("Gameplay").Activate();
    SetFlag("IsGameOn", true);
    Step();
}

BoardWorld::~BoardWorld() {
    _world.UnloadAllScenes();
    _world.Withdraw<Input>();
    _input.reset();
    _application.reset();
}

void BoardWorld::Start(const std::vector<std::vector<int>>& rows, bool restart) {
    LevelStartedData data;
    data.CurrentLevel = 42;
    data.LevelModel = Board(rows);
    data.IsLevelRestart = restart;
    _world.Assets().Get<LevelManager>("LevelManager").OnLevelStarted.Emit(data);
    Step();
}

void BoardWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _application->Frame(kFrame);
    }
}

void BoardWorld::StepSeconds(double seconds) {
    Step(static_cast<int>(seconds / kFrame + 0.5));
}

bool BoardWorld::Settle(double limit) {
    for (double waited = 0; waited < limit; waited += kFrame) {
        if (!Manager().IsMoving() && _world.GetTweens().Count() == 0) {
            return true;
        }
        Step();
    }
    return false;
}

void BoardWorld::Tap(glm::vec2 screenPoint) {
    _input->PointerDown(screenPoint);
    _input->PointerUp(screenPoint);
}

glm::vec2 BoardWorld::ScreenPointOf(int index) const {
    const auto* collider = Bottle(index).GetNode().GetComponent<BoxCollider>();
    return Camera::Main(_world)->WorldToScreen(collider->WorldCenter());
}

void BoardWorld::TapBottle(int index) {
    Tap(ScreenPointOf(index));
}

BottleManager& BoardWorld::Manager() const {
    return *_scene->FindDeep("Board")->GetComponent<BottleManager>();
}

BottleDisplay& BoardWorld::Display() const {
    return *_scene->FindDeep("Board")->GetComponent<BottleDisplay>();
}

BottleSelector& BoardWorld::Selector() const {
    return *_scene->FindDeep("Board")->GetComponent<BottleSelector>();
}

BallHighlighter& BoardWorld::Highlighter() const {
    return *_scene->FindDeep("Board")->GetComponent<BallHighlighter>();
}

Camera& BoardWorld::BoardCamera() const {
    return *_scene->FindDeep("BoardCamera")->GetComponent<Camera>();
}

BottleController& BoardWorld::Bottle(int index) const {
    const auto pool = Manager().BottleControllers();
    if (index < 0 || index >= static_cast<int>(pool.size())) {
        throw std::out_of_range("no bottle " + std::to_string(index));
    }
    return *pool[static_cast<std::size_t>(index)];
}

BallsController& BoardWorld::Balls(int index) const {
    return *BallsOf(&Bottle(index));
}

BottleView& BoardWorld::View(int index) const {
    return *ViewOf(&Bottle(index));
}

int BoardWorld::Selected() const {
    return Manager().GetSelectedBottleIndex();
}

std::vector<int> BoardWorld::Codes(int index) const {
    const auto& state = Bottle(index).State();
    return {state.Slots.begin(), state.Slots.begin() + state.NumberOfColorsInBottle};
}

void BoardWorld::SetFlag(const std::string& name, bool value) {
    Asset<BoolVariable>(name).SetValue(value);
}

bool BoardWorld::Flag(const std::string& name) {
    return Asset<BoolVariable>(name).Value();
}

int BoardWorld::Number(const std::string& name) {
    return Asset<IntVariable>(name).Value();
}

}  // namespace tj::testing
