#pragma once

#include <optional>

namespace tj {

/// What the normal selection policy needs to know of a bottle when it is tapped.
struct TapBottle {
    bool exists = true;
    /// No ball of it is in flight: its views hold exactly its balls.
    bool canSelect = true;
    int balls = 0;
    bool isFilled = false;
    bool isTransferring = false;
    bool isTransferringFrom = false;
    /// A pour from or into it is still waiting for its lift; the pour has counted on it as it was.
    bool waitingForLift = false;

    [[nodiscard]] bool Receiving() const { return isTransferring && !isTransferringFrom; }
    [[nodiscard]] bool Pouring() const { return isTransferring && isTransferringFrom; }
};

/// A tap as the normal policy sees it: the tapped bottle, the selected source (if any) and whether the
/// tapped bottle would take the source's real top colour.
struct TapFacts {
    bool canSelectBottles = true;
    TapBottle tapped;
    std::optional<TapBottle> selected;
    bool tappedIsSelected = false;
    bool tappedTakesSelectedColour = false;
};

/// What a tap does: first maybe drop the selection (its run falls back), then nothing, select the tapped
/// bottle, or pour the selection into it.
struct TapDecision {
    enum class Action { None, Select, Pour };
    bool dropSelection = false;
    Action action = Action::None;
    bool operator==(const TapDecision&) const = default;
};

/// The two-tap move. The first tap selects a bottle that holds balls, is not complete and is not
/// receiving a pour; the second pours into a bottle that takes the colour, drops the selection when it is
/// the selected bottle again, and otherwise counts as a first tap on the new bottle. Taps on bottles with
/// balls in flight, or on either bottle of a pour still waiting for its lift, are ignored.
[[nodiscard]] TapDecision DecideTap(const TapFacts& facts);

}  // namespace tj
