/*
 * Implements BoardWorld, a board in a running gameplay scene that tests start, tap and step by
 * hand. Start emits a level start and runs one frame, and Step moves time on in frames of the
 * fixed length kFrame. Taps go in as pointer input at the bottle's place on the screen, so they
 * take the same path as a player's. The accessors look their component up in the scene on each
 * call and keep nothing between levels.
 */
#include "tests/board/board_fixture.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "board/animation/ball_highlighter.h"
#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/selection/bottle_selector.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_view.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/level_started_data.h"

namespace tj::testing {

namespace {

const std::filesystem::path kGenerated = TJ_TEST_GENERATED_ASSETS;
const std::filesystem::path kSource = TJ_TEST_SOURCE_ASSETS;

}  // namespace

// Passes each row on unchanged, so the order of the codes and the zeros for empty slots are up to
// the caller.
LevelModel Board(const std::vector<std::vector<int>>& rows) {
    LevelModel level;
    for (const auto& row : rows) {
        BottlesModel bottle;
        bottle.Colors = row;
        level.Bottles.push_back(bottle);
    }
    return level;
}

BoardWorld::BoardWorld() : _gameplay(kGenerated, kSource) {
    // No level life cycle teaches the power-up buttons here: with their tutorials off every button answers.
    SetFlag("PowerUpsTutorial", false);
    // Runs after the flag is set, so the first frame stepped here already has the power-up
    // tutorials off.
    Step();
}

// May be called again in the middle of play; the new level start then has to end whatever was
// moving. The level number is the same for every board.
void BoardWorld::Start(const std::vector<std::vector<int>>& rows, bool restart) {
    LevelStartedData data;
    data.CurrentLevel = 42;
    data.LevelModel = Board(rows);
    data.IsLevelRestart = restart;
    Asset<LevelManager>("LevelManager").OnLevelStarted.Emit(data);
    Step();
}

void BoardWorld::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _gameplay.App().Frame(kFrame);
    }
}

void BoardWorld::StepSeconds(double seconds) {
    // Rounds to the nearest frame, because cutting off could lose one when the division comes out
    // just under a whole number.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

// Looks before it steps, so a board already at rest answers true without running a frame. The
// limit is in game seconds, not real ones, and a limit of zero gives false at once.
bool BoardWorld::Settle(double limit) {
    for (double waited = 0; waited < limit; waited += kFrame) {
        // The board at rest; the play aids' pointers (the stuck panel's arrows) may bob on without end.
        if (!Manager().IsMoving()) {
            return true;
        }
        Step();
    }
    return false;
}

// Press and release go in with no frame between them, so a test can make several taps within one
// frame.
void BoardWorld::Tap(glm::vec2 screenPoint) {
    _gameplay.GetInput().PointerDown(screenPoint);
    _gameplay.GetInput().PointerUp(screenPoint);
}

// Worked out from the collider on each call, so a tap finds the bottle wherever the layout has put
// it.
glm::vec2 BoardWorld::ScreenPointOf(int index) const {
    const auto* collider = Bottle(index).GetNode().GetComponent<BoxCollider>();
    return Camera::Main(_gameplay.GetWorld())->WorldToScreen(collider->WorldCenter());
}

void BoardWorld::TapBottle(int index) {
    Tap(ScreenPointOf(index));
}

BottleManager& BoardWorld::Manager() const {
    return *_gameplay.Scene().FindDeep("Board")->GetComponent<BottleManager>();
}

BottleDisplay& BoardWorld::Display() const {
    return *_gameplay.Scene().FindDeep("Board")->GetComponent<BottleDisplay>();
}

BottleSelector& BoardWorld::Selector() const {
    return *_gameplay.Scene().FindDeep("Board")->GetComponent<BottleSelector>();
}

BallHighlighter& BoardWorld::Highlighter() const {
    return *_gameplay.Scene().FindDeep("Board")->GetComponent<BallHighlighter>();
}

Camera& BoardWorld::BoardCamera() const {
    return *_gameplay.Scene().FindDeep("BoardCamera")->GetComponent<Camera>();
}

// The index runs over the whole pool and not just the bottles in play, so tests can reach entries
// left over from a larger level. Any other index throws instead of reading outside the pool.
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

// Copies only the filled slots, bottom first: a board row {0,0,1,2} comes back as {2,1}, and an
// empty bottle as an empty list.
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
