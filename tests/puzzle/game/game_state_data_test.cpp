/*
 * Checks the text form of a saved game, written by GameStateToText and read back by
 * GameStateFromText. Writing has a fixed key order and includes every field, while reading goes by
 * key, fills in defaults and gives an empty optional for text that is not a record.
 */
#include <gtest/gtest.h>

#include "puzzle/level/game_state_data.h"

namespace tj {
namespace {

TEST(GameStateData, WritesTheStoredFormInOrder) {
    GameStateData data;
    data.GameModeType = GameModeType::HiddenColors;
    data.WasSaved = true;
    data.CurrentLevel = 12;
    data.BottleColors = std::vector<std::vector<int>>{{0, 0, 2, 1}, {1, 1, 1, 2}};
    data.LevelAnalyticsData =
        LevelAnalyticsData{GameTrackingData{3, 40}, GameplayActionsTrackingData{1, 0, 2, 0, 1}};
    data.UndosUsed = 1;
    data.ExtraBottlesUsed = 2;
    // The text is compared as a whole, so renaming or reordering a key fails here. The mode is
    // stored as its number, 1 for HiddenColors, which means the values of that enum are part of
    // the stored form.
    EXPECT_EQ(GameStateToText(data),
              R"({"GameModeType":1,"WasSaved":true,"MoveBallsOneByOne":false,"CurrentLevel":12,)"
              R"("BottleColors":[[0,0,2,1],[1,1,1,2]],"LevelAnalyticsData":{"GameTrackingData":)"
              R"({"MovesDone":3,"TimeElapsed":40},"GameplayActionsTrackingData":{"UndosUsed":1,)"
              R"("RestartsUsed":0,"TubesAddsUsed":2,"HintsUsed":0,"InversionsUsed":1}},"UndosUsed":1,)"
              R"("ExtraBottlesUsed":2})");
    EXPECT_EQ(GameStateFromText(GameStateToText(data)), data);
}

TEST(GameStateData, AnEmptyRecordHasNoBoardAndNoAnalytics) {
    // A missing board is written as null and not left out.
    EXPECT_EQ(GameStateToText(GameStateData{}),
              R"({"GameModeType":0,"WasSaved":false,"MoveBallsOneByOne":false,"CurrentLevel":0,)"
              R"("BottleColors":null,"LevelAnalyticsData":null,"UndosUsed":0,"ExtraBottlesUsed":0})");
}

TEST(GameStateData, ReadsByKeyAndRefusesWhatIsNotARecord) {
    // The keys come in another order than the writer's, and most are absent.
    const auto partial = GameStateFromText(R"({"UndosUsed":4,"CurrentLevel":7,"BottleColors":[]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->CurrentLevel, 7);
    EXPECT_EQ(partial->UndosUsed, 4);
    ASSERT_TRUE(partial->BottleColors);
    // An empty list stays an empty list and is not turned into a missing board.
    EXPECT_TRUE(partial->BottleColors->empty());
    EXPECT_FALSE(partial->WasSaved);

    // A value of the wrong type refuses the whole record, so a half-read game is not returned.
    for (const char* text : {"", "[]", "null", R"({"CurrentLevel":"x"})", R"({"BottleColors":"0,0"})", "{"}) {
        EXPECT_FALSE(GameStateFromText(text)) << text;
    }
}

}  // namespace
}  // namespace tj
