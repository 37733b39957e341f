/*
 * Holds the stored JSON of move lists, weight sets and overwritten levels to exact text, then
 * reads it back. Key names, key order and number format are part of what is compared, so a renamed
 * field or another order fails here even if reading still works.
 */
#include <gtest/gtest.h>

#include "puzzle/levels/overwrote_levels_json.h"
#include "puzzle/model/save_command.h"
#include "puzzle/solver/heuristic_adjustment.h"

namespace tj {
namespace {

TEST(SaveCommandJson, ExactStoredForm) {
    // FromCode stores the board code less one: code 5 is written as ColorTransferred 4, and Code()
    // adds the one back. The second command starts and ends at bottle 1, which is what marks an
    // inversion.
    const std::vector<SaveCommand> moves = {SaveCommand::FromCode(2, 0, 3, 5), {1, 1, 2, 0}};
    const std::string text = SaveCommandsToText(moves);
    EXPECT_EQ(text,
              R"([{"StartBottleControllerIndex":2,"EndBottleControllerIndex":0,"ColorsAmountTransferred":3,)"
              R"("ColorTransferred":4},{"StartBottleControllerIndex":1,"EndBottleControllerIndex":1,)"
              R"("ColorsAmountTransferred":2,"ColorTransferred":0}])");
    EXPECT_EQ(SaveCommandsFromText(text), moves);
    EXPECT_EQ(moves[0].Code(), 5) << "move lists save palette indices from 0, boards codes from 1";
    EXPECT_TRUE(moves[1].IsInversion());
}

TEST(SaveCommandJson, ReadsByKeyAndRejectsOtherShapes) {
    const auto read = SaveCommandsFromText(
        R"([{"ColorTransferred":1,"ColorsAmountTransferred":2,"EndBottleControllerIndex":3,"StartBottleControllerIndex":4}])");
    ASSERT_TRUE(read);
    // The keys come in reverse order with the values 1 to 4, so reading by position would give {1,
    // 2, 3, 4} instead.
    EXPECT_EQ(read->front(), (SaveCommand{4, 3, 2, 1}));
    // An empty list is a valid result and differs from no result, which is what an object, a
    // missing field or broken text gives.
    EXPECT_EQ(SaveCommandsFromText("[]"), std::vector<SaveCommand>{});
    EXPECT_FALSE(SaveCommandsFromText("{}"));
    EXPECT_FALSE(SaveCommandsFromText(R"([{"StartBottleControllerIndex":1}])"));
    EXPECT_FALSE(SaveCommandsFromText("not json"));
}

TEST(HeuristicAdjustmentJson, TenFieldsInOrder) {
    solver::HeuristicAdjustments sets;
    EXPECT_EQ(sets.ToText(), "[]");
    sets.Add(solver::DEFAULT_ADJUSTMENT);
    // moves and duration are floats and keep their ".0" even at zero, while the weights are
    // written as integers.
    EXPECT_EQ(sets.ToText(),
              R"([{"moves":0.0,"duration":0.0,"hasSameColor":3,"hasOtherColor":15,"splitColor":30,)"
              R"("firstBottleEmptiness":6,"minimalColorValue":0,"minimalColorChange":0,)"
              R"("solutionDetectedFromHashBonus":0,"positionPriority":[15,7,2,0]}])");
    const auto back = solver::HeuristicAdjustments::FromText(sets.ToText());
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Sets()[0].SameWeights(solver::DEFAULT_ADJUSTMENT));
    EXPECT_FALSE(solver::HeuristicAdjustments::FromText(R"({"moves":1})"));
}

TEST(OverwroteLevelsJson, RoundTripAndNullBottles) {
    OverwroteLevels levels;
    levels.overwroteLevels.push_back({12, 77, std::vector<std::vector<int>>{{0, 0, 1, 1}, {0, 0, 1, 1}}});
    // A level without bottles is written with an explicit null, neither left out nor turned into
    // an empty list, and must come back as nullopt.
    levels.overwroteLevels.push_back({13, 0, std::nullopt});
    const std::string text = OverwroteLevelsToText(levels);
    EXPECT_EQ(text, R"({"overwroteLevels":[{"Level":12,"Seed":77,"Bottles":[[0,0,1,1],[0,0,1,1]]},)"
                    R"({"Level":13,"Seed":0,"Bottles":null}]})");
    EXPECT_EQ(ParseOverwroteLevels(text), levels);
}

}  // namespace
}  // namespace tj
