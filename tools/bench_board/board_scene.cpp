#include "tools/bench_board/board_scene.h"

#include <algorithm>
#include <filesystem>

#include "board/manager/bottle_manager.h"
#include "board/register_types.h"
#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_types.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/level_started_data.h"
#include "puzzle/register_types.h"

namespace tj {

namespace {

const std::filesystem::path kGenerated = TJ_BENCH_GENERATED_ASSETS;
const std::filesystem::path kSource = TJ_BENCH_SOURCE_ASSETS;
constexpr double kFrame = 1.0 / 60;

}  // namespace

BoardScene::BoardScene() : _world(WorldOptions{.assetRoots = {kGenerated, kSource}}) {
    auto& types = Types::Global();
    RegisterEngineTypes(types);
    RegisterUiTypes(types);
    RegisterFrameworkTypes(types);
    RegisterShellTypes(types);
    RegisterPuzzleTypes(types);
    RegisterBoardTypes(types);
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
    _scene = &_world.LoadScene(
        ReadDataText("nodes:\n  - {name: Gameplay, prefab: board/gameplay}\n", "bench.yaml"), "Main");
    _world.Assets().Get<UIStateBase>("Gameplay").Activate();
    _world.Assets().Get<BoolVariable>("IsGameOn").SetValue(true);
    Frame();
}

BoardScene::~BoardScene() {
    _world.UnloadAllScenes();
    _world.Withdraw<Input>();
    _input.reset();
    _application.reset();
}

BottleManager& BoardScene::Manager() const {
    return *_scene->FindDeep("Board")->GetComponent<BottleManager>();
}

void BoardScene::Start(const std::vector<std::vector<int>>& rows) {
    LevelStartedData data;
    for (const auto& row : rows) {
        BottlesModel bottle;
        bottle.Colors = row;
        data.LevelModel.Bottles.push_back(bottle);
    }
    Manager().Initialize(data);
    // As the level loader does once a level's listeners have run: play is on.
    _world.Assets().Get<BoolVariable>("IsGameOn").SetValue(true);
    Frame();
}

void BoardScene::TapBottle(int index) {
    const auto* collider =
        Manager().BottleControllers()[static_cast<std::size_t>(index)]->GetNode().GetComponent<BoxCollider>();
    const glm::vec2 point = Camera::Main(_world)->WorldToScreen(collider->WorldCenter());
    _input->PointerDown(point);
    _input->PointerUp(point);
}

void BoardScene::Frame() {
    _application->Frame(kFrame);
}

}  // namespace tj
