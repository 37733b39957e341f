#include "tools/bench_board/board_scene.h"

#include "board/manager/bottle_manager.h"
#include "board/register_types.h"
#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_types.h"
#include "framework/register_types.h"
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
    RegisterPuzzleTypes(types);
    RegisterBoardTypes(types);
    _application = std::make_unique<Application>(_world, ApplicationOptions{.headless = true, .silent = true});
    _input = std::make_unique<Input>(_world);
    _world.Provide(*_input);
    for (const char* file : {"data/board/board.yaml", "data/board/ball_sets.yaml"}) {
        _world.Assets().LoadDocument(ReadDataFile(kSource / file));
    }
    _world.Assets().LoadDocument(ReadDataText(R"y(
- {type: BoolVariable, name: MoveBallsOneByOne}
)y", "bench_assets.yaml"));
    for (const char* prefab : {"board/gameplay", "board/bottle", "board/ball", "board/confetti_burst",
                               "board/hud_round_button", "board/hud_power_up_button"}) {
        _world.Assets().AddPrefab(prefab, ReadDataFile(kSource / "prefabs" / (std::string(prefab) + ".yaml")));
    }
    _scene = &_world.LoadScene(ReadDataText("nodes:\n  - {name: Gameplay, prefab: board/gameplay}\n", "bench.yaml"),
                               "Main");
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
