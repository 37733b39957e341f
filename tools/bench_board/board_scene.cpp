/*
 * Feeds rows of ball codes to the board as a level, then plays it in fixed steps of 1/60 s,
 * however long a frame really takes. Taps go through the input, so they hit what a pointer would.
 * Call Start before TapBottle, and Frame after it to move the world on.
 */
#include "tools/bench_board/board_scene.h"

#include <filesystem>

#include "board/manager/bottle_manager.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/level_started_data.h"

namespace tj {

namespace {

const std::filesystem::path kGenerated = TJ_BENCH_GENERATED_ASSETS;
const std::filesystem::path kSource = TJ_BENCH_SOURCE_ASSETS;
constexpr double kFrame = 1.0 / 60;

}  // namespace

BoardScene::BoardScene() : _gameplay(kGenerated, kSource) {
    Frame();
}

// Looks the board up by name on each call, so no pointer to it is kept here.
BottleManager& BoardScene::Manager() const {
    return *_gameplay.Scene().FindDeep("Board")->GetComponent<BottleManager>();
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
    GetWorld().Assets().Get<BoolVariable>("IsGameOn").SetValue(true);
    Frame();
}

// index must name a bottle of the current level.
void BoardScene::TapBottle(int index) {
    const auto* collider =
        Manager().BottleControllers()[static_cast<std::size_t>(index)]->GetNode().GetComponent<BoxCollider>();
    const glm::vec2 point = Camera::Main(GetWorld())->WorldToScreen(collider->WorldCenter());
    _gameplay.GetInput().PointerDown(point);
    _gameplay.GetInput().PointerUp(point);
}

void BoardScene::Frame() {
    _gameplay.App().Frame(kFrame);
}

}  // namespace tj
