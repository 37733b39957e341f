/*
 * Moves balls between bottles in stages so that several pours can overlap. Starting a pour raises
 * the target's count and the source's promise at once, which reserves the room and keeps later
 * pours off the leaving balls. Ending it lowers the source's count and promise together, so the
 * number of its free balls stays the same. BeginPour, StartPour and EndPour must run in that order
 * for a pour, and PourNow runs them back to back on a still board.
 */
#include "puzzle/model/pour.h"

#include <algorithm>

#include "puzzle/model/bottle_settings.h"

namespace tj {

namespace {

void Place(BottleState& bottle, int slot, int code) {
    bottle.Slots[static_cast<std::size_t>(slot)] = code;
}

// Flags of a source follow what is really in flight, so a rollback never clears another pour's marks.
void RefreshSourceFlags(BottleState& source) {
    source.IsTransferringFrom = source.NumberOfTotalTransferredColors > 0;
    source.IsTransferring = source.IsTransferringFrom || source.BottlesTransferringLiquid > 0;
}

}  // namespace

bool BeginPour(BottleState& source, BottleState& target) {
    // A source that already pours out may begin another pour; one that only receives is refused
    // before anything is marked.
    if (source.IsTransferring && !source.IsTransferringFrom) {
        return false;
    }
    source.IsTransferring = true;
    source.IsTransferringFrom = true;
    target.SetBottlesTransferringLiquid(target.BottlesTransferringLiquid + 1);
    return true;
}

// StartPour calls this itself on failure, so a caller that gets nothing back must not cancel
// again: a second call would take another pour's count off the target.
void CancelPour(BottleState& source, BottleState& target) {
    target.SetBottlesTransferringLiquid(std::max(target.BottlesTransferringLiquid - 1, 0));
    RefreshSourceFlags(source);
}

std::optional<Pour> StartPour(BottleState& source, BottleState& target, bool oneBall) {
    const int left = source.NumberOfColorsInBottle - source.NumberOfTotalTransferredColors;
    const int room = BottleSettings::MAX_COLORS_IN_BOTTLE - target.NumberOfColorsInBottle;
    if (left <= 0 || room <= 0 || source.NumberOfTopColorLayers <= 0 ||
        !target.CanFillBottle(source.FindRealTopColor())) {
        CancelPour(source, target);
        return std::nullopt;
    }
    // For source 1,2,2,2 and target 5,2,0,0 the run is 3 and the room 2, so two balls go and one 2
    // stays behind.
    const int count = oneBall ? 1 : std::min(source.NumberOfTopColorLayers, room);
    source.NumberOfColorsToTransfer = count;
    source.NumberOfTotalTransferredColors += count;
    // The offset undoes the promise just added, so this reads the highest of the balls that leave.
    const int code = source.FindRealTopColorWithOffset(count);
    for (int i = 0; i < count; ++i) {
        Place(target, target.NumberOfColorsInBottle + i, code);
    }
    target.NumberOfColorsInBottle += count;
    target.UpdateTopColorValues();
    source.UpdateTopColorValues();
    return Pour{count, code};
}

void EndPour(BottleState& source, BottleState& target, Pour pour) {
    // The pour's own count is used because NumberOfColorsToTransfer holds just the latest pour out
    // of this source.
    source.NumberOfColorsInBottle -= pour.Count;
    source.NumberOfTotalTransferredColors -= pour.Count;
    source.RemoveTopColors();
    source.UpdateTopColorValues();
    if (source.NumberOfTotalTransferredColors == 0) {
        source.IsTransferring = false;
        source.IsTransferringFrom = false;
    }
    target.SetBottlesTransferringLiquid(target.BottlesTransferringLiquid - 1);
    source.NumberOfColorsToTransfer = 0;
}

bool CanPour(std::span<const BottleState> board, int from, int to) {
    const int size = static_cast<int>(board.size());
    if (from == to || from < 0 || to < 0 || from >= size || to >= size) {
        return false;
    }
    const BottleState& source = board[static_cast<std::size_t>(from)];
    const BottleState& target = board[static_cast<std::size_t>(to)];
    if (source.NumberOfColorsInBottle - source.NumberOfTotalTransferredColors < 1 || source.IsFilled) {
        return false;
    }
    if (target.NumberOfColorsInBottle >= BottleSettings::MAX_COLORS_IN_BOTTLE) {
        return false;
    }
    return target.CanFillBottle(source.FindRealTopColor());
}

std::optional<Pour> PourNow(std::span<BottleState> board, int from, int to, bool oneBall) {
    if (!CanPour(board, from, to)) {
        return std::nullopt;
    }
    BottleState& source = board[static_cast<std::size_t>(from)];
    BottleState& target = board[static_cast<std::size_t>(to)];
    if (!BeginPour(source, target)) {
        return std::nullopt;
    }
    const auto pour = StartPour(source, target, oneBall);
    if (!pour) {
        return std::nullopt;
    }
    // Ending the pour clears the transfer marks, without which four equal balls would not count as
    // filled in the reports below.
    EndPour(source, target, *pour);
    (void)CheckBottleFilled(source);
    (void)CheckBottleFilled(target);
    return pour;
}

bool IsBoardWon(std::span<const BottleState> board) {
    // Shown codes are compared, and a bottle still in a pour counts as unfinished. A board with no
    // bottles counts as won.
    return std::all_of(board.begin(), board.end(),
                       [](const BottleState& bottle) { return bottle.IsBottleFilled(); });
}

}  // namespace tj
