/*
 * Checks UndoFits, which decides whether a recorded move can be taken back from the board as it
 * stands. It is given the bottles' states, their real codes and the move, with slots written
 * bottom first. A move with the same source and target is an inversion within one bottle.
 */
#include <gtest/gtest.h>

#include "puzzle/undo/undo_rules.h"

namespace tj {
namespace {

BottleState Bottle(SlotCodes slots) {
    BottleState bottle;
    bottle.Slots = slots;
    for (const int code : slots) {
        // Counts balls, not colours, and a hidden ball (-1) counts too. The top colour is worked
        // out afterwards, from finished slots.
        bottle.NumberOfColorsInBottle += code != 0 ? 1 : 0;
    }
    bottle.UpdateTopColorValues();
    return bottle;
}

TEST(UndoRules, AnUndoMustFitTheBoard) {
    // After a pour of two reds (code 1) from bottle 0 into bottle 1.
    const std::vector<BottleState> board{Bottle({2, 0, 0, 0}), Bottle({3, 1, 1, 0}), Bottle({1, 2, 3, 3})};
    std::vector<SlotCodes> real;
    for (const auto& bottle : board) {
        real.push_back(bottle.Slots);
    }
    auto pour = [](int from, int to, int count, int code) {
        return SaveCommand::FromCode(from, to, count, code);
    };
    struct Case {
        const char* name;
        SaveCommand move;
        bool fits;
    };
    // Bottle 1 has two balls of code 1 on top, so counts 1 and 2 fit and 3 does not. Bottle 2 is
    // full and can take nothing back.
    const Case cases[] = {
        {"the pour as made", pour(0, 1, 2, 1), true},
        {"one ball of it", pour(0, 1, 1, 1), true},
        {"more balls than the target holds on top", pour(0, 1, 3, 1), false},
        {"another colour", pour(0, 1, 2, 2), false},
        {"no room on the source", pour(2, 1, 1, 1), false},
        {"a bottle off the board", pour(0, 5, 1, 1), false},
        {"no ball", pour(0, 1, 0, 1), false},
        {"inversion of a run on top", pour(2, 2, 2, 3), true},
        {"inversion of the whole bottle", SaveCommand::FromCode(1, 1, 3, 1), false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(UndoFits(test.move, board, real), test.fits) << test.name;
    }
}

TEST(UndoRules, NoUndoTouchesABottleInFlight) {
    std::vector<BottleState> board{Bottle({2, 0, 0, 0}), Bottle({3, 1, 1, 0})};
    const std::vector<SlotCodes> real{board[0].Slots, board[1].Slots};
    // The same move fits in the test above; the pour under way is what rules it out.
    board[1].SetBottlesTransferringLiquid(1);
    EXPECT_FALSE(UndoFits(SaveCommand::FromCode(0, 1, 2, 1), board, real));
}

TEST(UndoRules, HiddenBallsAreJudgedByTheirRealColours) {
    const std::vector<BottleState> board{Bottle({0, 0, 0, 0}), Bottle({-1, -1, 4, 4})};
    const std::vector<SlotCodes> real{{0, 0, 0, 0}, {1, 1, 4, 4}};
    EXPECT_TRUE(UndoFits(SaveCommand::FromCode(1, 1, 2, 4), board, real));
    // Code 1 is really in the bottle, but under the two 4s on top.
    EXPECT_FALSE(UndoFits(SaveCommand::FromCode(1, 1, 2, 1), board, real));
}

}  // namespace
}  // namespace tj
