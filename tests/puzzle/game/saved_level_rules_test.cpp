/*
 * Checks the rules that decide whether a saved record can go back on the board, which record a
 * level uses, how a row is written and read back, and whether a board still stands at its first
 * position. The rules are called directly on hand-made records, with no game launched. Saved rows
 * read top first with 0 for an empty place, while board slots read bottom first.
 */
#include <gtest/gtest.h>

#include "puzzle/level/saved_level_rules.h"

namespace tj {
namespace {

using Rows = std::vector<std::vector<int>>;

GameStateData Record(int level, std::optional<Rows> rows) {
    GameStateData data;
    data.CurrentLevel = level;
    data.BottleColors = std::move(rows);
    return data;
}

TEST(SavedLevelRules, OnlyAWholeBoardOfTheLevelResumes) {
    const Rows board{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}};
    struct Case {
        const char* name;
        GameStateData record;
        bool resumes;
    };
    // Bad records stay right in other respects, so a failure points at one rule: the gap case and
    // the short rows still hold four balls of colour 1.
    const Case cases[] = {
        {"whole board", Record(5, board), true},
        {"another level", Record(6, board), false},
        {"won record", Record(0, board), false},
        {"nothing saved", Record(5, std::nullopt), false},
        {"empty board", Record(5, Rows{}), false},
        {"gap below a ball", Record(5, Rows{{0, 1, 0, 1}, {0, 0, 1, 1}}), false},
        {"three of a colour", Record(5, Rows{{0, 0, 1, 1}, {0, 0, 0, 1}}), false},
        {"short row", Record(5, Rows{{1, 1}, {1, 1}}), false},
        {"code past the palette", Record(5, Rows{{13, 13, 13, 13}, {0, 0, 0, 0}}), false},
        {"seventeen bottles", Record(5, Rows(17, {0, 0, 0, 0})), false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(CanResume(test.record, 5), test.resumes) << test.name;
    }
}

TEST(SavedLevelRules, ARecordPerLevelKind) {
    EXPECT_EQ(RecordForLevel(4, 9), SavedRecord::Replay);
    EXPECT_EQ(RecordForLevel(9, 9), SavedRecord::Furthest);
    EXPECT_EQ(RecordForLevel(10, 9), SavedRecord::Furthest);
}

TEST(SavedLevelRules, ARowIsSavedTopFirstWithTheResumeSeed) {
    EXPECT_EQ(SavedRow({1, 2, 0, 0}, 2), (std::vector<int>{0, 0, 2, 1}));
    const auto model = ResumedLevelModel(Record(3, Rows{{0, 0, 2, 1}}), 4711);
    EXPECT_EQ(model.Seed, 4711);
    ASSERT_EQ(model.Bottles.size(), 1u);
    EXPECT_EQ(model.Bottles[0].Colors, (std::vector<int>{0, 0, 2, 1}));
}

TEST(SavedLevelRules, FirstPositionComparesRealCodesAndSkipsExtraBottles) {
    LevelModel level;
    level.Bottles = {BottlesModel{{0, 0, 1, 2}}, BottlesModel{{0, 0, 2, 1}}};
    // Bottom first, so {2, 1, 0, 0} is the level's row {0, 0, 1, 2}. The third bottle has no row
    // in the level and is not compared.
    std::vector<SlotCodes> board{{2, 1, 0, 0}, {1, 2, 0, 0}, {0, 0, 0, 0}};
    EXPECT_TRUE(IsFirstPosition(level, board));
    board[1] = {1, 0, 0, 0};
    EXPECT_FALSE(IsFirstPosition(level, board));
    // Bottle 0 still matches; the refusal comes from one bottle standing against the level's two.
    EXPECT_FALSE(IsFirstPosition(level, std::span(board).first(1)));
}

}  // namespace
}  // namespace tj
