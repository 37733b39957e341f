/*
 * Builds one bottle's slot codes from a level row and answers what they mean for completion and
 * drawing. `Initialize` has to run first at each level: it resets the state, flips the row into
 * slots, gives the occupied part to the view and judges completion at the end. Completion goes
 * through `RealCodes`, while the drawn colours come from the shown slots.
 */
#include "puzzle/bottle/bottle.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_view.h"
#include "puzzle/level/colors_handler.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/modes/hidden_colors_controller.h"

namespace tj {

namespace {
constexpr int kSlots = BottleSettings::MAX_COLORS_IN_BOTTLE;
}

void Bottle::Describe(Fields& fields) {
    fields("colorsHandler", _colorsHandler);
    fields("moveBallsOneByOne", _moveBallsOneByOne);
    fields("hiddenColorsController", _hiddenColorsController);
}

int Bottle::CountNumberOfColorsInBottle(const LevelModel& levelModel, int currentBottle) {
    // An index outside the level counts as no balls, so `Initialize` leaves such a bottle empty.
    if (currentBottle < 0 || currentBottle >= static_cast<int>(levelModel.Bottles.size())) {
        return 0;
    }
    int count = 0;
    for (const int code : levelModel.Bottles[static_cast<std::size_t>(currentBottle)].Colors) {
        if (code != BottleSettings::EMPTY_BOTTLE_COLOR_CODE && code != BottleSettings::INVISIBLE_COLOR_CODE) {
            ++count;
        }
    }
    return count;
}

void Bottle::Initialize(const LevelModel& levelModel, int currentBottle, bool isFilled) {
    const int count = CountNumberOfColorsInBottle(levelModel, currentBottle);
    _state.NumberOfColorsInBottle = count;
    CurrentColorsInBottle = count;
    _state.Slots = {};
    _state.IsTransferring = false;
    if (isFilled && currentBottle >= 0 && currentBottle < static_cast<int>(levelModel.Bottles.size())) {
        const auto& row = levelModel.Bottles[static_cast<std::size_t>(currentBottle)].Colors;
        for (int entry = 0; entry < kSlots && entry < static_cast<int>(row.size()); ++entry) {
            // The row is top first and slots start at the bottom, so the order is reversed: with
            // four slots, entry 0 goes to slot 3 and entry 3 to slot 0.
            _state.Slots[static_cast<std::size_t>(kSlots - 1 - entry)] = row[static_cast<std::size_t>(entry)];
        }
    }
    if (auto* view = View()) {
        // The view gets the lowest `count` slots, which relies on the row's empty entries coming
        // before its balls.
        view->BuildBalls(std::span<const int>(_state.Slots).first(static_cast<std::size_t>(count)));
    }
    _state.IsFilled = IsBottleFilled();
}

SlotCodes Bottle::RealCodes() const {
    // Unless the hidden mode is active, the shown slots are already the real codes.
    if (auto* hidden = _hiddenColorsController.Get(); hidden != nullptr && hidden->IsActive()) {
        return hidden->GetRealColorsInt(*this);
    }
    return _state.Slots;
}

bool Bottle::IsBottleFilled() const {
    return _state.IsBottleFilled(RealCodes());
}

bool Bottle::IsBottleFull() const {
    return _state.IsBottleFull(RealCodes());
}

int Bottle::CountTopColors() const {
    return _state.CountTopColors();
}

bool Bottle::MoveBallsOneByOne() const {
    return _moveBallsOneByOne && _moveBallsOneByOne->Value();
}

std::array<Color, 4> Bottle::BottleColors() const {
    std::array<Color, 4> colors{};
    for (int slot = 0; slot < kSlots; ++slot) {
        // Without a colours handler the slots come out with all channels zero.
        colors[static_cast<std::size_t>(slot)] =
            _colorsHandler ? _colorsHandler->ColorOf(_state.Slots[static_cast<std::size_t>(slot)])
                           : Color{0, 0, 0, 0};
    }
    return colors;
}

BottleController* Bottle::Controller() const {
    return GetNode().GetComponent<BottleController>();
}

IBottleView* Bottle::View() const {
    // A found view is reused; while the reference is empty, each call searches the children again.
    if (!_viewLooked || !_view) {
        _view.Reset(GetNode().GetComponentInChildren<IBottleView>(true));
        _viewLooked = true;
    }
    return _view.Get();
}

}  // namespace tj
