/*
 * Runs a level's bottles for the tests without animation. A level start fills the bottles through
 * Initialize, and taps travel through the click event to Select, which picks a source and then
 * starts a pour. The source's view queues the pour as a flight, and Land or LandFirst ends it when
 * the test asks. The transfer-completed event then leads to AfterPour, which reports the changed
 * board and looks for a win. The shared transfer count and flag stay raised as long as pours
 * overlap.
 */
#include "test_board.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/modes/hidden_colors_controller.h"

namespace tj {

namespace {

// Slot 0 is the bottom of a bottle, and rows are written top first: slots {2, 1, 0, 0} give {0, 0,
// 1, 2}.
std::vector<int> RowOf(const SlotCodes& codes) {
    return {codes[3], codes[2], codes[1], codes[0]};
}

}  // namespace

void TestBottleView::Start() {
    auto* controller = GetNode().GetComponent<BottleController>();
    auto* board = GetNode().GetComponentInParent<TestBoard>();
    controller->OnTransferStarted.Connect(
        *this, [this, board](BottleController* target, int count, int, std::function<void()> end) {
            // The source's view loses its balls at once but the target's gains them in Arrive, so
            // until the landing the two views together count fewer balls than the bottles hold.
            _balls -= count;
            auto* view = target->GetNode().GetComponent<TestBottleView>();
            board->AddFlight(TestBoard::Flight{Ref<TestBottleView>(view), count, std::move(end)});
        });
}

void TestBoard::Describe(Fields& fields) {
    fields("bottles", _bottles);
    fields("levelManager", _levelManager);
    fields("onTransferCompleted", _onTransferCompleted);
    fields("onLastCommandUndo", _onLastCommandUndo);
    fields("onBottleModified", _onBottleModified);
    fields("onAllBottlesFilled", _onAllBottlesFilled);
    fields("onAddExtraBottle", _onAddExtraBottle);
    fields("onExtraBottlesUsedModified", _onExtraBottlesUsedModified);
    fields("onLevelRestart", _onLevelRestart);
    fields("onBottleClick", _onBottleClick);
    fields("onBottleSelected", _onBottleSelected);
    fields("onMakingMove", _onMakingMove);
    fields("isTransferring", _isTransferring);
    fields("transferringBottles", _transferringBottles);
    fields("hiddenColorsController", _hiddenColorsController);
}

void TestBoard::Awake() {
    _levelManager->OnLevelStarted.Connect(*this, [this](const LevelStartedData& data) { Initialize(data); });
    _onTransferCompleted->Subscribe(*this, [this] { AfterPour(); });
    _onLastCommandUndo->Subscribe(*this, [this] { AfterUndo(); });
    _onBottleClick->Subscribe(*this, [this](BottleController* bottle) { Select(bottle); });
}

void TestBoard::OnDestroy() {
    _levelManager->OnLevelStarted.DisconnectOwner(*this);
}

bool TestBoard::IsTransferring() const {
    // Asks the bottles themselves, not the shared flag; empty references are skipped.
    return std::any_of(_bottles.begin(), _bottles.end(), [](const Ref<BottleController>& bottle) {
        return bottle && bottle->IsTransferring();
    });
}

TestBottleView& TestBoard::ViewAt(int index) const {
    return *At(index).GetNode().GetComponent<TestBottleView>();
}

int TestBoard::IndexOf(const BottleController* bottle) const {
    for (std::size_t i = 0; i < _bottles.size(); ++i) {
        if (_bottles[i].Get() == bottle) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TestBoard::Initialize(const LevelStartedData& data) {
    ++_starts;
    _lastStart = data;
    _level = data.LevelModel;
    _selected = -1;
    _extraBottlesUsed = data.GameState != nullptr ? data.GameState->Value().ExtraBottlesUsed : 0;
    // The model's row count decides how many bottles are in play; the rest of the list waits as
    // spares for GiveExtraBottle.
    _active = static_cast<int>(data.LevelModel.Bottles.size());
    for (int i = 0; i < _active; ++i) {
        const auto& row = data.LevelModel.Bottles[static_cast<std::size_t>(i)].Colors;
        const bool filled = std::any_of(row.begin(), row.end(), [](int code) { return code != 0; });
        At(i).Initialize(data.LevelModel, i, filled);
    }
    // Sent after the loop, so that listeners find the whole board filled and not a mix of the old
    // level and the new.
    _onBottleModified->Invoke(_bottles, _active);
    CheckWin();
    OnBottlesInitialized.Emit();
}

void TestBoard::Tap(int index) {
    _onBottleClick->Invoke(&At(index));
}

// Expects no bottle to be selected: with bottle 2 still selected, the first tap would try to pour
// 2 into `from`.
void TestBoard::Pour(int from, int to) {
    Tap(from);
    Tap(to);
}

void TestBoard::Select(BottleController* bottle) {
    const int index = IndexOf(bottle);
    if (bottle == nullptr || _blocked.contains(index) || !bottle->CanSelect()) {
        return;
    }
    // A bottle selected earlier may have become unselectable since; the tap then counts as a first
    // tap.
    if (_selected >= 0 && !At(_selected).CanSelect()) {
        _selected = -1;
    }
    if (_selected < 0) {
        // A source needs a ball and must not be finished. One already in a pour qualifies only if
        // it is the side pouring out.
        if (bottle->NumberOfColorsInBottle() < 1 || bottle->IsFilled() ||
            (bottle->IsTransferring() && !bottle->IsTransferringFrom())) {
            return;
        }
        _selected = index;
        _onBottleSelected->Invoke(bottle);
        return;
    }
    BottleController& source = At(_selected);
    if (&source == bottle) {
        _selected = -1;
        return;
    }
    // A target that can't take the colour becomes the new selection instead. The second call finds
    // nothing selected, so it ends in the branch above and goes no deeper.
    if (!bottle->CanFillBottle(source.FindRealTopColor())) {
        _selected = -1;
        Select(bottle);
        return;
    }
    if (bottle->IsTransferringFrom()) {
        return;
    }
    _isTransferring->SetValue(true);
    // Counted before the transfer starts, because AfterPour or the last callback below takes one
    // off again. With two pours running, the first to end leaves 1 and the flag stays set.
    _transferringBottles->SetValue(_transferringBottles->Value() + 1);
    // Copied because the selection is cleared before the move callback needs the source's index.
    const int from = _selected;
    _selected = -1;
    (void)source.StartColorTransfer(
        Ref<BottleController>(bottle), {},
        [this, from, index] {
            if (_onMakingMove) {
                _onMakingMove->Invoke(from, index);
            }
        },
        [this] {
            _transferringBottles->SetValue(_transferringBottles->Value() - 1);
            _isTransferring->SetValue(_transferringBottles->Value() > 0);
        });
}

void TestBoard::Land() {
    while (!_inFlight.empty()) {
        // Taken out of the member first, since ending a pour may queue another; the outer loop
        // then lands those too.
        auto flights = std::move(_inFlight);
        _inFlight.clear();
        for (auto& flight : flights) {
            if (flight.target) {
                // The balls arrive before the pour ends, so code run by `end` sees the target's
                // new count. A target that is gone is skipped, but its pour still ends.
                flight.target->Arrive(flight.count);
            }
            flight.end();
        }
    }
}

void TestBoard::LandFirst() {
    if (_inFlight.empty()) {
        return;
    }
    Flight flight = std::move(_inFlight.front());
    // Removed before `end` runs, so a flight queued from there can't disturb the one being landed.
    _inFlight.erase(_inFlight.begin());
    if (flight.target) {
        flight.target->Arrive(flight.count);
    }
    flight.end();
}

void TestBoard::AfterPour() {
    _transferringBottles->SetValue(_transferringBottles->Value() - 1);
    if (_transferringBottles->Value() == 0) {
        _isTransferring->SetValue(false);
    }
    // Comes after the count has dropped, so listeners can tell whether another pour is still
    // running.
    _onBottleModified->Invoke(_bottles, _active);
    CheckWin();
}

void TestBoard::AfterUndo() {
    // The undo event names no bottle, so the filled state of all those in play is worked out
    // again.
    for (int i = 0; i < _active; ++i) {
        At(i).CheckBottleFilled(At(i));
    }
    _onBottleModified->Invoke(_bottles, _active);
}

void TestBoard::CheckWin() {
    for (int i = 0; i < _active; ++i) {
        if (!At(i).GetBottle().IsBottleFilled()) {
            return;
        }
    }
    _onAllBottlesFilled->Invoke();
}

void TestBoard::GiveExtraBottle() {
    if (_extraBottlesUsed >= BottleSettings::MAXIMUM_EXTRA_BOTTLES ||
        _active >= static_cast<int>(_bottles.size())) {
        return;
    }
    // The first spare follows the last bottle in play: with 5 in play it is index 5. The hidden
    // colours learn of it before it is initialised.
    const int index = _active;
    if (_hiddenColorsController) {
        _hiddenColorsController->RegisterExtraBottle(index);
    }
    At(index).Initialize(_level, index, false);
    ++_active;
    ++_extraBottlesUsed;
    _onExtraBottlesUsedModified->Invoke(static_cast<std::uint8_t>(_extraBottlesUsed));
    _onAddExtraBottle->Invoke();
    _onBottleModified->Invoke(_bottles, _active);
}

void TestBoard::Restart() {
    // Changes nothing on the board itself; the bottles are refilled when a level start reaches
    // Initialize.
    _onLevelRestart->Invoke(_bottles);
}

std::vector<std::vector<int>> TestBoard::ShownRows() const {
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < _active; ++i) {
        rows.push_back(RowOf(At(i).State().Slots));
    }
    return rows;
}

std::vector<std::vector<int>> TestBoard::RealRows() const {
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < _active; ++i) {
        rows.push_back(RowOf(At(i).GetBottle().RealCodes()));
    }
    return rows;
}

}  // namespace tj
