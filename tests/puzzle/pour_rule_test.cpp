/*
 * Fixes the rules of a pour and of the bottle state behind it, from the table of whole pours down
 * to completion, undo and inversion. A pour has three steps: BeginPour marks both bottles,
 * StartPour tests again and gives the balls to the target, and EndPour takes them from the source
 * and clears the marks. PourNow yields the end result in one call. Rows are written top ball
 * first, while Slots[0] is the bottom, so the helpers convert in both directions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/model/inversion.h"
#include "puzzle/model/pour.h"

namespace tj {
namespace {

BottleState Bottle(const std::vector<int>& rowTopFirst) {
    return BottleState::FromRow(rowTopFirst);
}

std::vector<BottleState> Board(std::initializer_list<std::vector<int>> rowsTopFirst) {
    std::vector<BottleState> board;
    for (const auto& row : rowsTopFirst) {
        board.push_back(BottleState::FromRow(row));
    }
    return board;
}

// One row of the table: both bottles before the pour, the mode, and what must be left. A refused
// pour has moved 0 and its after rows equal the rows before.
struct PourCase {
    const char* name;
    std::vector<int> source;  // top first
    std::vector<int> target;
    bool oneBall;
    int moved;  // 0: refused
    std::vector<int> sourceAfter;
    std::vector<int> targetAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PourCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const PourCase& c, std::ostream* os) {
    *os << c.name;
}

// Slots runs from bottom to top, so it is read backwards to compare with the rows of the table.
std::vector<int> TopFirst(const BottleState& bottle) {
    return {bottle.Slots[3], bottle.Slots[2], bottle.Slots[1], bottle.Slots[0]};
}

class PourRule : public ::testing::TestWithParam<PourCase> {};

TEST_P(PourRule, MovesTheTopRunAsFarAsTheTargetHasRoom) {
    const PourCase& c = GetParam();
    auto board = Board({c.source, c.target});
    const auto pour = PourNow(board, 0, 1, c.oneBall);
    // A refused pour returns nothing, which is counted as 0 to match the table.
    EXPECT_EQ(pour ? pour->Count : 0, c.moved);
    EXPECT_EQ(TopFirst(board[0]), c.sourceAfter);
    EXPECT_EQ(TopFirst(board[1]), c.targetAfter);
    EXPECT_FALSE(board[0].IsTransferring || board[1].IsTransferring)
        << "a refused or ended pour leaves no marks";
}

// The names become parts of test names, so they must be unique and hold only letters, digits or
// underscores. The count moved is the top run cut down to the free room: three 2s meeting one free
// slot move 1, and one-ball mode moves 1 even into an empty bottle.
INSTANTIATE_TEST_SUITE_P(
    Table, PourRule,
    ::testing::Values(
        PourCase{"RunIntoEmpty", {2, 2, 2, 1}, {0, 0, 0, 0}, false, 3, {0, 0, 0, 1}, {0, 2, 2, 2}},
        PourCase{"RunIntoRoomOfOne", {2, 2, 2, 1}, {0, 2, 2, 3}, false, 1, {0, 2, 2, 1}, {2, 2, 2, 3}},
        PourCase{"OneBallMode", {2, 2, 2, 1}, {0, 0, 0, 0}, true, 1, {0, 2, 2, 1}, {0, 0, 0, 2}},
        PourCase{"MatchingTop", {0, 3, 3, 1}, {0, 0, 3, 2}, false, 2, {0, 0, 0, 1}, {3, 3, 3, 2}},
        PourCase{"OtherTopRefused", {0, 3, 3, 1}, {0, 0, 4, 2}, false, 0, {0, 3, 3, 1}, {0, 0, 4, 2}},
        PourCase{"FullTargetRefused", {0, 0, 2, 1}, {2, 2, 1, 1}, false, 0, {0, 0, 2, 1}, {2, 2, 1, 1}},
        PourCase{"EmptySourceRefused", {0, 0, 0, 0}, {0, 0, 0, 0}, false, 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        PourCase{"CompleteSourceRefused", {5, 5, 5, 5}, {0, 0, 0, 0}, false, 0, {5, 5, 5, 5}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Pour, TargetHoldsTheBallsAtOnceAndTheSourceKeepsThemPromised) {
    auto board = Board({{2, 2, 2, 1}, {0, 0, 0, 0}});
    BottleState& source = board[0];
    BottleState& target = board[1];
    ASSERT_TRUE(BeginPour(source, target));
    const auto pour = StartPour(source, target, false);
    ASSERT_TRUE(pour);
    EXPECT_EQ(target.NumberOfColorsInBottle, 3);
    EXPECT_EQ(target.TopColor, 2);
    // Between StartPour and EndPour the three balls count in both bottles: the target already has
    // 3 and the source still has 4. Only TopColor of the source has moved on, to the 1 beneath
    // them.
    EXPECT_EQ(source.NumberOfColorsInBottle, 4);
    EXPECT_EQ(source.TopColor, 1) << "the real top lies below the promised balls";
    EXPECT_FALSE(target.IsBottleFilled()) << "a bottle receiving balls is not complete";
    // EndPour needs the value StartPour returned for this very pour.
    EndPour(source, target, *pour);
    EXPECT_EQ(TopFirst(source), (std::vector<int>{0, 0, 0, 1}));
    EXPECT_FALSE(source.IsTransferring);
}

// A pour that waited for its lift is tested again: here another pour filled the target meanwhile.
TEST(Pour, RefusedAfterTheWaitRollsItsMarksBack) {
    auto board = Board({{0, 0, 2, 1}, {0, 2, 2, 3}, {0, 0, 0, 2}});
    // The target has one free slot, yet both pours may begin: BeginPour only sets marks, and the
    // room is taken at StartPour.
    ASSERT_TRUE(BeginPour(board[0], board[1]));
    ASSERT_TRUE(BeginPour(board[2], board[1]));
    const auto first = StartPour(board[2], board[1], false);
    ASSERT_TRUE(first);
    EXPECT_FALSE(StartPour(board[0], board[1], false).has_value());
    EXPECT_EQ(board[1].NumberOfColorsInBottle, 4) << "no fifth ball";
    // Two pours had been counted; the refused StartPour takes its own mark back, and no EndPour
    // follows for it.
    EXPECT_EQ(board[1].BottlesTransferringLiquid, 1) << "only the pour in flight still counts";
    EXPECT_FALSE(board[0].IsTransferring);
    EXPECT_FALSE(board[0].IsTransferringFrom);
    EndPour(board[2], board[1], *first);
    EXPECT_FALSE(board[1].IsTransferring);
}

TEST(Pour, ABottleStillReceivingCannotPour) {
    auto board = Board({{0, 0, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}});
    ASSERT_TRUE(BeginPour(board[0], board[1]));
    EXPECT_FALSE(BeginPour(board[1], board[2]));
    EXPECT_TRUE(BeginPour(board[0], board[2])) << "a source may start another pour";
}

TEST(Completion, FourOfOneColourOrEmpty) {
    // An empty bottle counts as filled but not as full; code that asks for a completed colour must
    // use IsBottleFull.
    EXPECT_TRUE(Bottle({0, 0, 0, 0}).IsBottleFilled());
    EXPECT_FALSE(Bottle({0, 0, 0, 0}).IsBottleFull());
    EXPECT_TRUE(Bottle({4, 4, 4, 4}).IsBottleFull());
    EXPECT_FALSE(Bottle({0, 4, 4, 4}).IsBottleFilled());
    EXPECT_FALSE(Bottle({4, 4, 3, 4}).IsBottleFilled());
    // Hidden balls count by their real colours.
    const auto hidden = Bottle({4, -1, -1, -1});
    // FromRow does not count hidden codes, so this row yields one ball. The next bottle is
    // therefore built from its real colours and its Slots overwritten afterwards, which keeps the
    // count at 4.
    EXPECT_EQ(hidden.NumberOfColorsInBottle, 1);
    auto shown = Bottle({4, 4, 4, 4});
    shown.Slots = {-1, -1, -1, 4};
    EXPECT_TRUE(shown.IsBottleFilled(SlotCodes{4, 4, 4, 4}));
    EXPECT_FALSE(shown.IsBottleFilled());
}

TEST(Completion, ReportsOnceWhenAPourEnds) {
    auto board = Board({{0, 0, 0, 3}, {0, 3, 3, 3}});
    ASSERT_TRUE(BeginPour(board[0], board[1]));
    const auto pour = StartPour(board[0], board[1], false);
    ASSERT_TRUE(pour);
    // Asking too early returns false without using up the single report, which still comes after
    // EndPour.
    EXPECT_FALSE(CheckBottleFilled(board[1])) << "not at the start of the pour";
    EndPour(board[0], board[1], *pour);
    EXPECT_TRUE(CheckBottleFilled(board[1]));
    EXPECT_FALSE(CheckBottleFilled(board[1])) << "once";
    EXPECT_FALSE(CheckBottleFilled(board[0])) << "an empty bottle never reports";
}

TEST(UndoBalls, AddAndClearStayWithinTheBottle) {
    auto bottle = Bottle({0, 1, 2, 2});
    // Three balls leave room for one, so the call is refused whole and the count stays 3 instead
    // of being topped up to 4.
    EXPECT_FALSE(bottle.Add(2, 5));
    EXPECT_EQ(bottle.NumberOfColorsInBottle, 3);
    EXPECT_TRUE(bottle.Add(1, 1));
    EXPECT_EQ(bottle.TopColor, 1);
    EXPECT_EQ(bottle.NumberOfTopColorLayers, 2);
    EXPECT_TRUE(bottle.Clear(3));
    // Clear(3) left one ball, so clearing two more is refused and that ball stays.
    EXPECT_FALSE(bottle.Clear(2));
    EXPECT_EQ(TopFirst(bottle), (std::vector<int>{0, 0, 0, 2}));
}

TEST(LiftableRun, StopsAtAnotherColourOrAHiddenBall) {
    EXPECT_EQ(Bottle({1, 1, 1, 2}).CountTopColors(), 3);
    EXPECT_EQ(Bottle({0, 0, 0, 0}).CountTopColors(), 0);
    auto hidden = Bottle({3, 3, 3, 3});
    // The two upper slots are hidden here, so the run ends before its first ball although all real
    // colours match.
    hidden.Slots = {3, 3, -1, -1};
    EXPECT_EQ(hidden.CountTopColors(), 0);
    // Distinct colours are counted, not runs: 2, 1, 2, 1 has four runs but two colours.
    EXPECT_EQ(Bottle({2, 1, 2, 1}).CountDifferentColors(), 2);
    EXPECT_FALSE(Bottle({2, 2, 2, 2}).CanInvert());
}

// Both lists run bottom first, unlike the rows of PourCase; run is the number of balls moved from
// the bottom to the top.
struct InversionCase {
    std::vector<int> bottomFirst;
    std::vector<int> inverted;
    int run;
};

TEST(Inversion, MovesTheBottomRunOnTopAndBack) {
    const std::vector<InversionCase> cases = {{{1, 2, 2, 3}, {2, 2, 3, 1}, 1},
                                              {{1, 1, 2}, {2, 1, 1}, 2},
                                              {{1, 1, 1, 2}, {2, 1, 1, 1}, 3},
                                              {{4, 4, 4, 4}, {4, 4, 4, 4}, 4},
                                              {{1, 2, 3, 3}, {2, 3, 3, 1}, 1}};
    for (const auto& c : cases) {
        std::vector<int> colors = c.bottomFirst;
        const int n = static_cast<int>(colors.size());
        EXPECT_EQ(InvertColors(colors, n), c.run);
        EXPECT_EQ(colors, c.inverted);
        // The run length has to be kept for the way back: {1, 1, 2} with run 2 and {1, 2, 1} with
        // run 1 both become {2, 1, 1}.
        RevertColorsInversion(colors, n, c.run);
        EXPECT_EQ(colors, c.bottomFirst);
    }
    // The row is top first, so the bottom ball is the 1; the inversion brings it to the top and
    // reports its code.
    auto bottle = Bottle({3, 2, 2, 1});
    const Inversion inversion = InvertColors(bottle);
    EXPECT_EQ(inversion.Count, 1);
    EXPECT_EQ(inversion.Code, 1);
    EXPECT_EQ(bottle.TopColor, 1);
    RevertColorsInversion(bottle, inversion.Count);
    EXPECT_EQ(TopFirst(bottle), (std::vector<int>{3, 2, 2, 1}));
}

}  // namespace
}  // namespace tj
