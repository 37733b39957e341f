/*
 * Checks the rules for hidden colours on plain arrays, without a running game. A bottle is held as
 * two arrays of four slots: the real codes, and the shown codes, where -1 stands for a hidden
 * ball. The functions change both in place and have to keep them in step when balls are hidden,
 * surface, or are moved by an inversion and its undo. The last tests cover which levels are hidden
 * at all.
 */
#include <gtest/gtest.h>

#include "puzzle/modes/hidden_colors_rules.h"

namespace tj::hidden {
namespace {

// Colour codes for the arrays below. Slot 0 is the bottom of the bottle, so {R, B, 0, 0} has B on
// top, the reverse of the order in level rows.
constexpr int R = 1;
constexpr int B = 2;
constexpr int G = 3;
constexpr int Y = 4;
constexpr int H = -1;

// Stands for the record of balls seen before: it is asked by slot and here answers that none was.
auto NoneRevealed = [](int) { return false; };

TEST(HiddenColorsRules, OnlyTheTopRunShows) {
    struct Case {
        const char* name;
        SlotCodes board;
        bool oneBall;
        SlotCodes shown;
    };
    const Case cases[] = {
        {"two greens on top", {R, B, G, G}, false, {H, H, G, G}},
        {"one colour", {R, R, R, R}, false, {R, R, R, R}},
        {"two balls", {R, B, 0, 0}, false, {H, B, 0, 0}},
        {"one-ball mode shows the top ball only", {R, R, B, B}, true, {H, H, H, B}},
        {"empty", {0, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    for (const auto& test : cases) {
        SlotCodes shown = test.board;
        // This starts out empty, and the call has to fill it from the shown codes before it
        // overwrites any of them with H.
        SlotCodes real{};
        HideBelowTopRun(shown, real, test.oneBall, false, NoneRevealed);
        EXPECT_EQ(shown, test.shown) << test.name;
        EXPECT_EQ(real, test.board) << test.name;
    }
}

TEST(HiddenColorsRules, ABallOnceSeenStaysShownEvenBelowAHiddenOne) {
    SlotCodes shown{R, B, G, G};
    SlotCodes real{};
    // Slot 1 was seen and stays, though slot 0 under it is hidden. Each slot is judged alone.
    HideBelowTopRun(shown, real, false, false, [](int slot) { return slot == 1; });
    EXPECT_EQ(shown, (SlotCodes{H, B, G, G}));

    shown = {R, B, G, G};
    HideBelowTopRun(shown, real, false, false, [](int slot) { return slot == 0; });
    EXPECT_EQ(shown, (SlotCodes{R, H, G, G}));

    // Ignoring what was seen (an inversion hides afresh) hides every ball below the top run.
    shown = {R, B, G, G};
    HideBelowTopRun(shown, real, false, true, [](int) { return true; });
    EXPECT_EQ(shown, (SlotCodes{H, H, G, G}));

    // Hiding again keeps the real colours of balls already hidden.
    HideBelowTopRun(shown, real, false, false, NoneRevealed);
    EXPECT_EQ(real, (SlotCodes{R, B, G, G}));
}

TEST(HiddenColorsRules, BallsRevealAsTheySurface) {
    SlotCodes real{R, B, G, G};
    SlotCodes shown{H, H, 0, 0};  // both greens poured away
    // Two balls are left, so slot 1 is the new top. Slots 2 and 3 of the real array still hold the
    // poured greens, and the count of 2 keeps them out. The returned mask names just the slots
    // that this call uncovered.
    EXPECT_EQ(RevealTop(shown, real, 2, 0, false), (SlotMask{false, true, false, false}));
    EXPECT_EQ(shown, (SlotCodes{H, B, 0, 0}));

    real = {R, R, B, B};
    shown = {H, H, 0, 0};
    // Both reds form one run and surface together. In the one-ball mode below, only slot 1 does.
    RevealTop(shown, real, 2, 0, false);
    EXPECT_EQ(shown, (SlotCodes{R, R, 0, 0}));

    shown = {H, H, 0, 0};
    RevealTop(shown, real, 2, 0, true);
    EXPECT_EQ(shown, (SlotCodes{H, R, 0, 0}));

    // Below balls promised to a running pour nothing surfaces yet.
    shown = {H, H, B, B};
    EXPECT_EQ(RevealTop(shown, real, 4, 1, false), SlotMask{});
}

TEST(HiddenColorsRules, EverySeenBallBelowTheTopIsRecorded) {
    // The result lists slots from the top down and leaves out the top ball itself, here slot 3.
    EXPECT_EQ(RevealedBelowTop({H, H, G, G}), std::vector<int>{2});
    EXPECT_EQ(RevealedBelowTop({H, B, Y, Y}), (std::vector<int>{2, 1}));
    EXPECT_EQ(RevealedBelowTop({R, B, Y, Y}), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(RevealedBelowTop({R, B, 0, 0}), std::vector<int>{0});
    EXPECT_EQ(RevealedBelowTop({R, 0, 0, 0}), std::vector<int>{});
    // Seen balls that an undone inversion put back under an unseen one.
    EXPECT_EQ(RevealedBelowTop({R, R, H, Y}), (std::vector<int>{1, 0}));
}

TEST(HiddenColorsRules, InversionKeepsSeenBallsShown) {
    SlotCodes real{R, R, B, Y};
    SlotCodes shown{H, H, H, Y};
    // An inversion moves the bottom run to the top and shifts the rest down; it does not reverse
    // the bottle. Two reds leave slots 0 and 1, blue and yellow drop by two, and the reds land in
    // slots 2 and 3, where they show.
    const auto inverted = InvertHidden(shown, real, 4, false);
    EXPECT_EQ(inverted.Count, 2);
    EXPECT_EQ(inverted.Code, R);
    EXPECT_EQ(real, (SlotCodes{B, Y, R, R}));
    EXPECT_EQ(shown, (SlotCodes{H, Y, R, R}));

    // The undo puts the seen reds back at the bottom, still seen; blue was never seen.
    RevertHidden(shown, real, 4, inverted.Count, false);
    EXPECT_EQ(real, (SlotCodes{R, R, B, Y}));
    EXPECT_EQ(shown, (SlotCodes{R, R, H, Y}));
}

TEST(HiddenColorsRules, InversionOfAShortBottleTouchesOnlyItsBalls) {
    SlotCodes real{R, B, B, 0};
    SlotCodes shown{H, B, B, 0};
    // With three balls the red goes to slot 2, directly above the blues, and the empty slot 3 is
    // not rotated in.
    const auto inverted = InvertHidden(shown, real, 3, false);
    EXPECT_EQ(inverted.Count, 1);
    EXPECT_EQ(real, (SlotCodes{B, B, R, 0}));
    EXPECT_EQ(shown, (SlotCodes{B, B, R, 0}));
}

TEST(HiddenColorsRules, MarkedLevelsShowTheirUnmarkedBalls) {
    LevelModel level;
    level.Bottles = {BottlesModel{{1, 1, 2, 2}}, BottlesModel{{0, 0, 0, 0}}};
    const std::vector<ColorPosition> marked{{0, 1}, {0, 0}};
    const auto shown = UnmarkedPositions(level, marked);
    // Two unmarked balls in the first bottle and four empty places in the second make six, so
    // empty places count as unmarked.
    EXPECT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown.front(), (ColorPosition{0, 2}));
}

TEST(HiddenColorsRules, TheScheduleRepeatsItsLastInterval) {
    const std::vector<int> intervals{5, 5, 3};
    // From 10 the steps are 5, 5 and then 3 for good: 10, 15, 20, 23, 26, 29. Level 302 is hidden
    // because 302 - 20 = 282 is a multiple of 3, and 301 is not.
    const HiddenSchedule schedule(10, intervals);
    for (const int level : {10, 15, 20, 23, 26, 29, 302}) {
        EXPECT_FALSE(schedule.IsNormalColorLevel(level)) << level;
    }
    for (const int level : {1, 9, 11, 24, 25, 301}) {
        EXPECT_TRUE(schedule.IsNormalColorLevel(level)) << level;
    }
    // Without intervals there is nothing to repeat, so the start level is the only hidden one.
    const HiddenSchedule once(15, std::span<const int>{});
    EXPECT_FALSE(once.IsNormalColorLevel(15));
    EXPECT_TRUE(once.IsNormalColorLevel(16));
    EXPECT_TRUE(once.IsNormalColorLevel(30));
}

TEST(HiddenColorsRules, CustomModuloIsNeverNegative) {
    // The % operator of C++ would give -1 here, which is no use as an index.
    EXPECT_EQ(CustomModulo(-1, 4), 3);
    EXPECT_EQ(CustomModulo(5, 4), 1);
}

}  // namespace
}  // namespace tj::hidden
