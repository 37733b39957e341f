/*
 * Checks how level records are found and read from catalogue text, how override text is parsed,
 * and which boards the level rules accept. GetLevel looks up one record by number and gives an
 * optional, empty when no usable record exists. Overrides take a second path: ParseOverwroteLevels
 * turns JSON into a list, and a pointer to it goes into GetLevel, which prefers an override that
 * passes the rules over the catalogue level. The last tests call LevelValidator directly. In the
 * rows, 0 is an empty place and the first entry is the top of the bottle.
 */
#include <gtest/gtest.h>

#include "puzzle/levels/level_validator.h"
#include "puzzle/levels/levels_deserialization.h"
#include "puzzle/levels/overwrote_levels_json.h"

namespace tj {
namespace {

// A small catalogue in the shipped form, with what may stand around records.
const char* const kText = R"([
{"l":"5","s":"123","d":[["0","0","1","1"],["0","0","1","1"]]},
{"l":"50","s":"9","d":[["0","2","2","2"],["0","0","0","2"],["0","0","0","0"]]},
{"l":"7","d":[["0","0","3","3"],["0","0","3","3"]]},
{"l":"8","s":"4","d":[["3","-1","-1","-1","3","1","2","2"],["0","0","0","0"],["0","0","0","0"],["0","3","3","3"],["0","2","2","1"],["0","0","1","1"]]},
{"l":"9","s":"4","d":[["0","0","x","1"],["0","0","1","1"]]},
{"l":"501","s":"1","d":[["0","0","4","4"],["0","0","4","4"]]},
{"l":"500","s":"2","d":[["0","0","6","6"],["0","0","6","6"]]},
{"l":"1","s":"3","d":[["0","0","5","5"],["0","0","5","5"]]}
])";

TEST(CatalogueLookup, ReadsSeedRowsAndTopFirstCodes) {
    const LevelsDeserialization catalogue(kText);
    const auto level = catalogue.GetLevel(5);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->LevelNumber, 5);
    EXPECT_EQ(level->LevelModel.Seed, 123);
    ASSERT_EQ(level->LevelModel.Bottles.size(), 2u);
    // The text holds codes as quoted strings and the model holds them as ints in the same order.
    // The two leading zeros are therefore the free places above two balls of colour 1.
    EXPECT_EQ(level->LevelModel.Bottles[0].Colors, (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(level->GameModeType, GameModeType::Normal);

    const auto fifty = catalogue.GetLevel(50);
    ASSERT_TRUE(fifty) << "the token of level 5 must not match the record of level 50";
    EXPECT_EQ(fifty->LevelModel.Seed, 9);
    EXPECT_EQ(fifty->LevelModel.Bottles.size(), 3u);
    EXPECT_FALSE(catalogue.GetLevel(4)) << "no record";
    // The seed is optional in a record and reads as 0, whereas a bad entry in a row makes the
    // whole record count as missing.
    EXPECT_EQ(catalogue.GetLevel(7)->LevelModel.Seed, 0) << "a record without a seed";
}

TEST(CatalogueLookup, HiddenMarksGoApartFromTheCodes) {
    const LevelsDeserialization catalogue(kText);
    const auto level = catalogue.GetLevel(8);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GameModeType, GameModeType::HiddenColors);
    EXPECT_EQ(level->LevelModel.Bottles[0].Colors, (std::vector<int>{3, 1, 2, 2}));
    // The row has eight entries: four marks 3,-1,-1,-1 and then the four codes 3,1,2,2. A position
    // is bottle and slot, with slots counted from the bottom, so entry e becomes slot 3 - e. The
    // marks at entries 1, 2 and 3 give slots 2, 1 and 0.
    EXPECT_EQ(level->HiddenColors, (std::vector<ColorPosition>{{0, 2}, {0, 1}, {0, 0}}));
    // No -1 may be left among the codes, since the marks now live only in HiddenColors.
    EXPECT_FALSE(LevelValidator::HasInvisibleColors(level->LevelModel));
}

TEST(CatalogueLookup, MalformedRecordCountsAsMissing) {
    const LevelsDeserialization catalogue(kText);
    // One entry that is not a number is enough to lose the level. The second case is text that
    // breaks off inside a row, which must end in an empty result too and not in a shortened board.
    EXPECT_FALSE(catalogue.GetLevel(9));
    EXPECT_FALSE(
        LevelsDeserialization(R"({"l":"3","s":"1","d":[["0","0","1","1"],["0","0","1")").GetLevel(3));
}

TEST(CatalogueLookup, NumbersPastTheLastLevelRepeatFrom500) {
    EXPECT_EQ(LevelsDeserialization::PreprocessLevelNumber(3000), 3000);
    // Past 3000 the numbers cycle through the 2500 levels from 500 to 2999, as 500 + (n - 500) %
    // 2500. For 3001 that is 500 + 2501 % 2500 = 501, and for 5500 it is 500 + 5000 % 2500 = 500.
    // Level 3000 is left as it is, although the formula alone would turn it into 500.
    EXPECT_EQ(LevelsDeserialization::PreprocessLevelNumber(3001), 501);
    EXPECT_EQ(LevelsDeserialization::PreprocessLevelNumber(5499), 2999);
    EXPECT_EQ(LevelsDeserialization::PreprocessLevelNumber(5500), 500);
    EXPECT_EQ(LevelsDeserialization::PreprocessLevelNumber(8000), 500);

    const LevelsDeserialization catalogue(kText);
    const auto repeat = catalogue.GetLevel(3001);
    ASSERT_TRUE(repeat);
    EXPECT_EQ(repeat->LevelNumber, 3001) << "the number asked for stays, for the reshuffle's seed";
    EXPECT_EQ(repeat->LevelModel, catalogue.GetLevel(501)->LevelModel);
    // Numbers below 1 are raised to 1, and here the reported LevelNumber changes as well, unlike
    // for a repeat.
    EXPECT_EQ(catalogue.GetLevel(0)->LevelNumber, 1);
    EXPECT_EQ(catalogue.GetLevel(-4)->LevelModel, catalogue.GetLevel(1)->LevelModel);
}

// Fails the calling test when the text does not parse, but goes on with an empty list, so no empty
// optional is read. Tests of invalid overrides use it to show that their text is readable and that
// the refusal comes later, in GetLevel.
OverwroteLevels Overrides(const char* json) {
    auto levels = ParseOverwroteLevels(json);
    EXPECT_TRUE(levels) << json;
    return levels.value_or(OverwroteLevels{});
}

TEST(OverrideLevels, AValidOverrideReplacesItsLevelAndItsRepeats) {
    const LevelsDeserialization catalogue(kText);
    const auto overrides =
        Overrides(R"({"overwroteLevels":[{"Level":501,"Seed":42,"Bottles":[[0,7,7,7],[0,0,0,7],[0,0,0,0]]},)"
                  R"({"Level":3001,"Seed":1,"Bottles":[[0,0,8,8],[0,0,8,8]]}]})");
    // 3001 and 5501 both fold to 501, so all three find the override for 501. The entry written
    // for 3001 itself, with seed 1, is not the one used, because the folded number decides.
    for (const int level : {501, 3001, 5501}) {
        const auto data = catalogue.GetLevel(level, &overrides);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->LevelModel.Seed, 42) << level;
        EXPECT_EQ(data->LevelNumber, level);
    }
}

TEST(OverrideLevels, InvalidOverridesLeaveTheCatalogueLevel) {
    const LevelsDeserialization catalogue(kText);
    // Each text parses and names level 5, but breaks one rule of a board. Every override carries a
    // seed other than the catalogue's 123, so the seed alone tells which source the level came
    // from.
    const std::vector<const char*> invalid = {
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[0,0,1,1],null]}]})",           // null row
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[0,1,0,1],[0,0,1,1]]}]})",      // gap
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[0,0,1,1],[0,0,1,1,0,0]]}]})",  // six entries
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[0,0,1,1],[0,0,0,1]]}]})",      // three balls
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[0,0,13,13],[0,0,13,13]]}]})",  // code 13
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[1,1,1,1],[2,2,2,2]]}]})",  // no empty place
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[0,0,1,1],[0,0,1,1],[0,0,"x",0]]}]})",
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":[[-1,1,1,1,1,1,1,1],[0,0,0,0]]}]})",  // hidden
                                                                                                   // top
        R"({"overwroteLevels":[{"Level":5,"Seed":1,"Bottles":null}]})",
    };
    for (const char* json : invalid) {
        const auto overrides = Overrides(json);
        const auto data = catalogue.GetLevel(5, &overrides);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->LevelModel.Seed, 123) << json;
    }
}

TEST(OverrideLevels, UnreadableTextKeepsTheOldList) {
    EXPECT_FALSE(ParseOverwroteLevels(""));
    EXPECT_FALSE(ParseOverwroteLevels("{"));
    EXPECT_FALSE(ParseOverwroteLevels("[1,2]"));
    // A record without its level number makes the whole text unreadable, while a bad row, as in
    // the test above, spoils only that override.
    EXPECT_FALSE(ParseOverwroteLevels(R"({"overwroteLevels":[{"Seed":1}]})"));
    EXPECT_FALSE(ParseOverwroteLevels(R"({"overwroteLevels":5})"));
    // An empty list is a valid answer and differs from no answer: it means that there are no
    // overrides.
    EXPECT_TRUE(ParseOverwroteLevels(R"({"overwroteLevels":[]})"));
}

TEST(LevelRules, CountsBottlesColoursAndEmptySpace) {
    using Rows = std::vector<std::vector<int>>;
    // The number of bottles has an upper bound of 14, and a single bottle is too few.
    EXPECT_FALSE(LevelValidator::IsValidNumberOfBottles(15));
    EXPECT_FALSE(LevelValidator::IsValidNumberOfBottles(1));
    EXPECT_TRUE(LevelValidator::IsValidNumberOfBottles(14));
    // The count of a code has to come in fours. Here code 0 occurs three times, code 1 four times
    // and code 2 five times.
    EXPECT_FALSE(LevelValidator::IsValidNumberOfColors(Rows{{0, 0, 0, 1}, {1, 1, 1, 2}, {2, 2, 2, 2}}))
        << "three empty entries";
    EXPECT_FALSE(LevelValidator::IsValidNumberOfColors(Rows{{0, 0, 1, 1}, {0, 0, 1}})) << "a row of three";
    EXPECT_TRUE(LevelValidator::HasEmptyColors(Rows{{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}}));
    EXPECT_TRUE(LevelValidator::IsValidNumberOfColors(Rows{{0, 0, 0, 0}, {1, 1, 1, 1}}))
        << "the empty code counts as a colour";
    // The real codes are 0,1,1,1, so the top ball is at the second place, and the mark for that
    // place is -1. A top ball may not be hidden.
    EXPECT_FALSE(LevelValidator::IsValidTopColor(Rows{{0, -1, -1, -1, 0, 1, 1, 1}}));
}

TEST(ResumableBoard, OnlyWholeBoards) {
    using Rows = std::vector<std::vector<int>>;
    EXPECT_TRUE(LevelValidator::IsResumableBoard(Rows{{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 0, 0}}));
    EXPECT_TRUE(LevelValidator::IsResumableBoard(Rows{{1, 1, 1, 1}, {0, 0, 0, 0}}))
        << "a won board still resumes";
    EXPECT_FALSE(LevelValidator::IsResumableBoard(Rows{}));
    // In turn: an empty place below a ball, a colour with three balls, a row of five entries, and
    // a board of seventeen rows. Each is refused whole, with no attempt to resume a part of it.
    EXPECT_FALSE(LevelValidator::IsResumableBoard(Rows{{0, 1, 0, 1}, {0, 0, 1, 1}}));
    EXPECT_FALSE(LevelValidator::IsResumableBoard(Rows{{0, 0, 1, 1}, {0, 0, 0, 1}}));
    EXPECT_FALSE(LevelValidator::IsResumableBoard(Rows{{0, 0, 1, 1, 1}, {0, 0, 1, 1}}));
    EXPECT_FALSE(LevelValidator::IsResumableBoard(Rows(17, std::vector<int>{0, 0, 0, 0})));
}

}  // namespace
}  // namespace tj
