#include "board/selection/tap_policy.h"

namespace tj {

namespace {

TapDecision FirstTap(const TapBottle& tapped, bool dropSelection) {
    TapDecision decision{dropSelection, TapDecision::Action::None};
    if (!tapped.exists || tapped.balls < 1 || tapped.isFilled || tapped.Receiving()) {
        return decision;
    }
    decision.action = TapDecision::Action::Select;
    return decision;
}

}  // namespace

TapDecision DecideTap(const TapFacts& facts) {
    const TapBottle& tapped = facts.tapped;
    if (!facts.canSelectBottles || !tapped.canSelect || tapped.waitingForLift) {
        return {};
    }
    bool drop = false;
    bool hasSelection = facts.selected.has_value();
    if (hasSelection && !facts.selected->canSelect) {
        drop = true;
        hasSelection = false;
    }
    if (!hasSelection) {
        return FirstTap(tapped, drop);
    }
    if (facts.tappedIsSelected) {
        // The selected bottle cannot be a target of its own pour; a tap on it puts its run down, unless a
        // pour into it is under way, when the run stays up.
        if (facts.selected->Receiving()) {
            return {};
        }
        return {true, TapDecision::Action::None};
    }
    if (!facts.tappedTakesSelectedColour) {
        return FirstTap(tapped, true);
    }
    if (tapped.Pouring()) {
        return {};
    }
    return {false, TapDecision::Action::Pour};
}

}  // namespace tj
