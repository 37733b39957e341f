/*
 * Keeps the bottle rules as arithmetic over the slot codes, the ball count and the balls promised
 * to running pours. Count minus promised gives the balls still free to play, and colour matching
 * looks at the highest of them. The cached top code and run length do not follow by themselves, so
 * a step that changes slots, count or promise must call UpdateTopColorValues afterwards.
 * Completion is asked separately, once a bottle has come to rest.
 */
#include "puzzle/model/bottle_state.h"

#include <algorithm>

#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {
constexpr int kSlots = BottleSettings::MAX_COLORS_IN_BOTTLE;
}

// Rows run top to bottom and slots bottom to top, so the row 0,0,5,3 gives slots 3,5,0,0, two
// balls and top code 5. Hidden marks are stored but not counted, and a missing entry leaves its
// slot empty.
BottleState BottleState::FromRow(std::span<const int> row) {
    BottleState bottle;
    for (int entry = 0; entry < kSlots && entry < static_cast<int>(row.size()); ++entry) {
        const int code = row[static_cast<std::size_t>(entry)];
        bottle.Slots[static_cast<std::size_t>(kSlots - 1 - entry)] = code;
        if (code != BottleSettings::EMPTY_BOTTLE_COLOR_CODE && code != BottleSettings::INVISIBLE_COLOR_CODE) {
            ++bottle.NumberOfColorsInBottle;
        }
    }
    // An empty row also sets the flag, because zero balls at rest pass the test.
    bottle.IsFilled = bottle.IsBottleFilled();
    bottle.UpdateTopColorValues();
    return bottle;
}

void BottleState::SetBottlesTransferringLiquid(int value) {
    BottlesTransferringLiquid = value;
    IsTransferring = value > 0;
}

// The offset reaches back over promised balls: with four balls and two promised, offset 0 reads
// slot 1 and offset 2 reads slot 3. The clamps keep an empty bottle on slot 0.
int BottleState::FindRealTopColorWithOffset(int offset) const {
    const int slot = std::max(offset + NumberOfColorsInBottle - 1 - NumberOfTotalTransferredColors, 0);
    return Slots[static_cast<std::size_t>(std::min(slot, kSlots - 1))];
}

void BottleState::UpdateTopColorValues() {
    // With every ball promised the run is 0 and TopColor keeps its old code, so test the run
    // before using the colour.
    if (NumberOfColorsInBottle == NumberOfTotalTransferredColors) {
        NumberOfTopColorLayers = 0;
        return;
    }
    const int top = NumberOfColorsInBottle - 1 - NumberOfTotalTransferredColors;
    NumberOfTopColorLayers = 1;
    TopColor = Slots[static_cast<std::size_t>(std::max(top, 0))];
    for (int slot = top; slot >= 1; --slot) {
        if (Slots[static_cast<std::size_t>(slot)] != Slots[static_cast<std::size_t>(slot - 1)]) {
            break;
        }
        ++NumberOfTopColorLayers;
    }
}

bool BottleState::CanFillBottle(int code) const {
    // Slots still occupied by promised balls are not considered here, so StartPour and CanPour
    // check the target's full ball count as well.
    const int left = NumberOfColorsInBottle - NumberOfTotalTransferredColors;
    if (left == 0) {
        return true;
    }
    if (left == kSlots) {
        return false;
    }
    return FindRealTopColor() == code;
}

int BottleState::CountTopColors() const {
    // An empty bottle gives top -1, which the clamp makes readable before the test below answers
    // 0.
    const int top = NumberOfColorsInBottle - 1 - NumberOfColorsToTransfer;
    const int reference = Slots[static_cast<std::size_t>(std::clamp(top, 0, kSlots - 1))];
    if (reference == BottleSettings::INVISIBLE_COLOR_CODE || top < 0) {
        return 0;
    }
    const int limit = NumberOfColorsInBottle - NumberOfColorsToTransfer;
    int count = 0;
    for (int slot = top; slot >= 0 && count < limit; --slot) {
        if (Slots[static_cast<std::size_t>(slot)] != reference) {
            break;
        }
        ++count;
    }
    return count;
}

bool BottleState::IsBottleFilled(const std::optional<SlotCodes>& realSlots) const {
    // Zero balls at rest count as filled, which lets IsBoardWon accept empty bottles.
    if (NumberOfColorsInBottle == 0) {
        return !IsTransferring;
    }
    if (NumberOfColorsInBottle < kSlots || IsTransferring) {
        return false;
    }
    const SlotCodes& codes = realSlots ? *realSlots : Slots;
    return std::all_of(codes.begin(), codes.end(), [&](int code) { return code == codes[0]; });
}

bool BottleState::IsBottleFull(const std::optional<SlotCodes>& realSlots) const {
    return IsBottleFilled(realSlots) && NumberOfColorsInBottle == kSlots;
}

int BottleState::CountDifferentColors(const std::optional<SlotCodes>& realSlots) const {
    const SlotCodes& codes = realSlots ? *realSlots : Slots;
    int distinct = 0;
    const int balls = std::min(NumberOfColorsInBottle, kSlots);
    for (int slot = 0; slot < balls; ++slot) {
        const auto first = codes.begin();
        if (std::find(first, first + slot, codes[static_cast<std::size_t>(slot)]) == first + slot) {
            ++distinct;
        }
    }
    return distinct;
}

bool BottleState::Add(int count, int code) {
    if (count < 0 || NumberOfColorsInBottle + count > kSlots) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        Slots[static_cast<std::size_t>(NumberOfColorsInBottle) + static_cast<std::size_t>(i)] = code;
    }
    NumberOfColorsInBottle += count;
    UpdateTopColorValues();
    return true;
}

bool BottleState::Clear(int count) {
    if (count < 0 || NumberOfColorsInBottle - count < 0) {
        return false;
    }
    // The count drops first, because RemoveTopColors wipes from the count upwards.
    NumberOfColorsInBottle -= count;
    RemoveTopColors();
    UpdateTopColorValues();
    return true;
}

void BottleState::RemoveTopColors() {
    for (int slot = std::max(NumberOfColorsInBottle, 0); slot < kSlots; ++slot) {
        Slots[static_cast<std::size_t>(slot)] = BottleSettings::EMPTY_BOTTLE_COLOR_CODE;
    }
}

bool CheckBottleFilled(BottleState& bottle, const std::optional<SlotCodes>& realSlots) {
    if (!bottle.IsBottleFilled(realSlots)) {
        bottle.IsFilled = false;
        return false;
    }
    if (!bottle.IsFilled && bottle.NumberOfColorsInBottle == kSlots && !bottle.IsTransferring) {
        bottle.IsFilled = true;
        return true;
    }
    return false;
}

}  // namespace tj
