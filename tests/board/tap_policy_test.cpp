/*
 * Checks the tap rules as a pure function, with no world or board: DecideTap gets the facts of one
 * tap and returns whether to drop the lifted run and what to do next. Holding and With build the
 * sample bottles, and one table pairs facts with decisions.
 */
#include <gtest/gtest.h>

#include "board/selection/tap_policy.h"

namespace tj {
namespace {

using Action = TapDecision::Action;

// Sets only the ball count; every other field keeps its default.
TapBottle Holding(int balls) {
    TapBottle bottle;
    bottle.balls = balls;
    return bottle;
}

// Works on a copy, so the bottle passed in stays as it was. The plain function pointer accepts
// only lambdas without captures.
TapBottle With(TapBottle bottle, void (*change)(TapBottle&)) {
    change(bottle);
    return bottle;
}

/// The normal policy's answer to every kind of tap, as a table.
TEST(TapPolicyTest, TheTwoTapMoveAsATable) {
    const TapBottle full = Holding(4);
    const TapBottle empty = Holding(0);
    const TapBottle complete = With(Holding(4), [](TapBottle& b) { b.isFilled = true; });
    // Its role matters: when tapped it is ignored, but when it is the selected bottle its run is
    // dropped and the tapped bottle is selected, even if that one would take the colour.
    const TapBottle flying = With(Holding(2), [](TapBottle& b) { b.canSelect = false; });
    const TapBottle receiving = With(Holding(2), [](TapBottle& b) { b.isTransferring = true; });
    const TapBottle pouring = With(Holding(2), [](TapBottle& b) {
        b.isTransferring = true;
        b.isTransferringFrom = true;
    });
    const TapBottle waiting = With(Holding(3), [](TapBottle& b) { b.waitingForLift = true; });
    // The facts read: selection on, tapped bottle, selected bottle ({} when there is none), both
    // are the same, the tapped one takes the colour. In the decision the flag drops the current
    // run and the action follows it, so {true, Select} moves the selection in one tap.
    struct Case {
        const char* what;
        TapFacts facts;
        TapDecision expected;
    };
    const std::initializer_list<Case> cases{
        {"a first tap on a bottle with balls selects it",
         {true, full, {}, false, false},
         {false, Action::Select}},
        {"an empty bottle selects nothing", {true, empty, {}, false, false}, {false, Action::None}},
        {"a completed bottle selects nothing", {true, complete, {}, false, false}, {false, Action::None}},
        {"a bottle with balls in flight is ignored", {true, flying, {}, false, false}, {false, Action::None}},
        {"a bottle receiving a pour is not selected",
         {true, receiving, {}, false, false},
         {false, Action::None}},
        {"taps are off while selection is off", {false, full, {}, false, false}, {false, Action::None}},
        {"the selected bottle again drops its run", {true, full, full, true, false}, {true, Action::None}},
        {"a bottle that takes the colour is poured into",
         {true, Holding(1), full, false, true},
         {false, Action::Pour}},
        {"a bottle of another colour drops the run and is selected",
         {true, Holding(2), full, false, false},
         {true, Action::Select}},
        {"a completed bottle drops the run and selects nothing",
         {true, complete, full, false, false},
         {true, Action::None}},
        {"a bottle that is pouring keeps the selection",
         {true, pouring, full, false, true},
         {false, Action::None}},
        {"a selection whose balls fly is dropped first",
         {true, Holding(2), flying, false, true},
         {true, Action::Select}},
        {"either bottle of a pour waiting for its lift is ignored",
         {true, waiting, full, false, true},
         {false, Action::None}},
    };
    for (const auto& [what, facts, expected] : cases) {
        EXPECT_EQ(DecideTap(facts), expected) << what;
    }
}

}  // namespace
}  // namespace tj
