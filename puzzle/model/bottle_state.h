#pragma once

#include <array>
#include <optional>
#include <span>

namespace tj {

/// The real codes behind a bottle's shown slots (slot 0 at the bottom), for the hidden-colours mode.
using SlotCodes = std::array<int, 4>;

/// The rule-side state of one bottle, in colour codes: four slots filled from slot 0 (the bottom) upwards,
/// the ball count, and the counters of pours in flight. A pour changes it in two steps (see pour.h): at its
/// start the target already holds the moved balls while the source keeps them as promised; at its end the
/// source lets them go. So the real top of a bottle is the highest ball not promised to a running pour. A
/// shown slot may hold the hidden-ball code -1; its real colour lives with the hidden-colours mode, which
/// hands it in where a rule needs it. The scene's bottle component keeps one of these and turns codes into
/// colours through the palette.
struct BottleState {
    SlotCodes Slots{};
    int NumberOfColorsInBottle = 0;    // grows when a pour into it starts, shrinks when one out of it ends
    int NumberOfColorsToTransfer = 0;  // balls of the latest pour out of it, 0 when none is under way
    int NumberOfTotalTransferredColors = 0;  // balls promised to pours out of it that have not ended
    int BottlesTransferringLiquid = 0;       // pours into it that have started and not ended
    bool IsTransferring = false;             // it takes part in a pour, as source or as a target
    bool IsTransferringFrom = false;         // it is the source of a pour in flight
    bool IsFilled = false;                   // it has been reported complete
    int TopColor = 0;                        // the real top's code
    int NumberOfTopColorLayers = 0;          // length of the run of equal codes at the real top

    /// A bottle built from a level row of four codes, entry 0 the top (slot 3).
    [[nodiscard]] static BottleState FromRow(std::span<const int> row);

    /// Stores the count and keeps `IsTransferring` in step with it.
    void SetBottlesTransferringLiquid(int value);

    [[nodiscard]] int FindRealTopColor() const { return FindRealTopColorWithOffset(0); }
    [[nodiscard]] int FindRealTopColorWithOffset(int offset) const;

    /// Recomputes `TopColor` and `NumberOfTopColorLayers` below the promised balls.
    void UpdateTopColorValues();

    /// Whether this bottle, as a target, accepts a ball of `code` (the source's real top colour).
    [[nodiscard]] bool CanFillBottle(int code) const;

    /// The liftable run: how many balls rise when the bottle is selected (the latest pour's balls not
    /// counted).
    [[nodiscard]] int CountTopColors() const;

    /// The completion test. `realSlots` stands in for the shown slots in the hidden-colours mode.
    [[nodiscard]] bool IsBottleFilled(const std::optional<SlotCodes>& realSlots = std::nullopt) const;
    [[nodiscard]] bool IsBottleFull(const std::optional<SlotCodes>& realSlots = std::nullopt) const;

    /// Distinct colours among the balls (real ones when given).
    [[nodiscard]] int CountDifferentColors(const std::optional<SlotCodes>& realSlots = std::nullopt) const;
    [[nodiscard]] bool CanInvert() const { return CountDifferentColors() > 1; }

    /// Undo puts `count` balls of `code` back on top; false (and no change) past four balls.
    [[nodiscard]] bool Add(int count, int code);
    /// Undo takes `count` balls off the top; false (and no change) past the balls it holds.
    [[nodiscard]] bool Clear(int count);
    /// Empties the slots from the ball count up.
    void RemoveTopColors();
};

/// The completion report of one bottle: updates `IsFilled` and answers whether it has just become complete.
/// An empty bottle never becomes complete this way, and a complete one reports once until it stops being so.
[[nodiscard]] bool CheckBottleFilled(BottleState& bottle,
                                     const std::optional<SlotCodes>& realSlots = std::nullopt);

}  // namespace tj
