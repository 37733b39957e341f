/*
 * Works out, on plain arrays of codes, what a bottle shows and which levels hide colours. The hide
 * pass copies visible codes into the real array before covering them, and a reveal copies them
 * back, so both arrays must belong to the same bottle. Inversion and its undo rebuild the shown
 * array from the real one, hide afresh and then uncover the balls that were visible before.
 */
#include "puzzle/modes/hidden_colors_rules.h"

#include <algorithm>

#include "puzzle/model/bottle_settings.h"
#include "puzzle/model/inversion.h"

namespace tj::hidden {

namespace {

constexpr int kHidden = BottleSettings::INVISIBLE_COLOR_CODE;
constexpr int kEmpty = BottleSettings::EMPTY_BOTTLE_COLOR_CODE;
constexpr int kSlots = BottleSettings::MAX_COLORS_IN_BOTTLE;

int& At(SlotCodes& codes, int slot) {
    return codes[static_cast<std::size_t>(slot)];
}
int At(const SlotCodes& codes, int slot) {
    return codes[static_cast<std::size_t>(slot)];
}

bool IsBall(int code) {
    return code != kEmpty && code != kHidden;
}

std::vector<int> ShownSlots(const SlotCodes& shown) {
    std::vector<int> slots;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (IsBall(At(shown, slot))) {
            slots.push_back(slot);
        }
    }
    return slots;
}

}  // namespace

// Walks from the top down, as each slot depends on the result above it. With nothing seen, A A B B
// (bottom first) becomes hidden, hidden, B, B: slot 1 differs from the B above it, and slot 0
// follows because slot 1 was hidden. The one-ball mode hides slot 2 as well.
SlotMask HideBelowTopRun(SlotCodes& shown, SlotCodes& real, bool oneBall, bool ignoreRevealed,
                         const std::function<bool(int slot)>& isRevealed) {
    SlotMask hidden{};
    auto takeReal = [&](int slot) {
        if (At(shown, slot) != kHidden) {
            At(real, slot) = At(shown, slot);
        }
    };
    takeReal(kSlots - 1);
    for (int slot = kSlots - 2; slot >= 0; --slot) {
        // The real code must be saved before the slot is covered, because `shown` no longer holds
        // it afterwards.
        takeReal(slot);
        const int above = At(shown, slot + 1);
        const bool aboveHidden = hidden[static_cast<std::size_t>(slot) + 1];
        // A ball the player has seen stays shown wherever it is, also below a hidden one (an inversion and
        // its undo bring seen balls back under unseen ones).
        const bool seen = !ignoreRevealed && isRevealed(slot);
        bool hide = false;
        if (IsBall(above) && (oneBall || At(shown, slot) != above)) {
            hide = !seen;
        } else {
            hide = aboveHidden && !seen;
        }
        if (hide && At(shown, slot) != kEmpty) {
            At(shown, slot) = kHidden;
            hidden[static_cast<std::size_t>(slot)] = true;
        }
    }
    return hidden;
}

SlotMask RevealTop(SlotCodes& shown, const SlotCodes& real, int ballCount, int promised, bool oneBall) {
    SlotMask revealed{};
    const int top = ballCount - 1 - promised;
    if (top < 0 || top >= kSlots || At(shown, top) != kHidden) {
        return revealed;
    }
    At(shown, top) = At(real, top);
    revealed[static_cast<std::size_t>(top)] = true;
    if (oneBall) {
        return revealed;
    }
    // Compares real codes, since the slots below may still show hidden. With real codes A A, two
    // balls and none promised, `top` is 1 and both are revealed.
    for (int slot = top - 1; slot >= 0 && At(real, slot) == At(real, slot + 1); --slot) {
        At(shown, slot) = At(real, slot);
        revealed[static_cast<std::size_t>(slot)] = true;
    }
    return revealed;
}

std::vector<int> RevealedBelowTop(const SlotCodes& shown) {
    std::vector<int> seen;
    int top = kSlots - 1;
    while (top >= 0 && At(shown, top) == kEmpty) {
        --top;
    }
    // The rest of the top run counts too: A, hidden, B, B gives slots 2 and 0. An empty bottle
    // leaves `top` at -1 and gives nothing.
    for (int slot = top - 1; slot >= 0; --slot) {
        if (IsBall(At(shown, slot))) {
            seen.push_back(slot);
        }
    }
    return seen;
}

Inverted InvertHidden(SlotCodes& shown, SlotCodes& real, int ballCount, bool oneBall) {
    const std::vector<int> wasShown = ShownSlots(shown);
    shown = real;
    SlotCodes inverted = real;
    (void)InvertColors(inverted, ballCount);
    const int code = At(shown, 0);
    const int run = InvertColors(shown, ballCount);
    real = inverted;
    (void)HideBelowTopRun(shown, real, oneBall, true, [](int) { return false; });
    for (const int slot : wasShown) {
        // Balls shift down by the run and wrap round: with 4 balls and a run of 1, slot 0 goes to
        // 3 and slot 2 to 1. The minimum of 1 avoids a zero divisor.
        const int moved = CustomModulo(slot - run, std::max(ballCount, 1));
        At(shown, moved) = At(real, moved);
    }
    return {run, code};
}

void RevertHidden(SlotCodes& shown, SlotCodes& real, int ballCount, int count, bool oneBall) {
    const std::vector<int> wasShown = ShownSlots(shown);
    shown = real;
    RevertColorsInversion(real, ballCount, count);
    RevertColorsInversion(shown, ballCount, count);
    (void)HideBelowTopRun(shown, real, oneBall, true, [](int) { return false; });
    for (const int slot : wasShown) {
        // The opposite shift: with 4 balls and a count of 1, slot 3 returns to 0. Balls revealed
        // since the inversion stay shown too.
        const int moved = CustomModulo(slot + count, std::max(ballCount, 1));
        At(shown, moved) = At(real, moved);
    }
}

std::vector<ColorPosition> UnmarkedPositions(const LevelModel& level, std::span<const ColorPosition> marked) {
    std::vector<ColorPosition> positions;
    for (int bottle = 0; bottle < static_cast<int>(level.Bottles.size()); ++bottle) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const ColorPosition position{bottle, slot};
            if (std::find(marked.begin(), marked.end(), position) == marked.end()) {
                positions.push_back(position);
            }
        }
    }
    return positions;
}

HiddenSchedule::HiddenSchedule(int startLevel, std::span<const int> intervals) : _lastLevel(startLevel) {
    _levels.push_back(startLevel);
    for (const int interval : intervals) {
        _lastLevel += interval;
        _levels.push_back(_lastLevel);
    }
    _lastInterval = intervals.empty() ? 0 : intervals.back();
}

bool HiddenSchedule::IsNormalColorLevel(int level) const {
    if (std::find(_levels.begin(), _levels.end(), level) != _levels.end()) {
        return false;
    }
    // Both tests must precede the remainder: with levels 10, 15 and 18, level 12 would give -6 % 3
    // = 0 and pass for hidden, and an interval of 0 would divide by zero.
    if (level < _lastLevel || _lastInterval <= 0) {
        return true;
    }
    return (level - _lastLevel) % _lastInterval != 0;
}

}  // namespace tj::hidden
