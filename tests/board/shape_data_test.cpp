/*
 * Checks the numbers that give a bottle its shape: fill amounts and tilt angles read from a curve,
 * art measurements converted to bottle units, and bottle types parsed from theme addresses. Those
 * tests call free functions on small literals, while the last one applies a configuration to a
 * bottle of a real board.
 */
#include <gtest/gtest.h>

#include "board/views/ball_models_display_controller.h"
#include "board/views/balls_controller.h"
#include "board/views/bottle_configuration_data.h"
#include "board/views/bottle_configuration_manager.h"
#include "engine/data/data_node.h"
#include "framework/variables/variable_kinds.h"
#include "tests/board/board_fixture.h"

namespace tj {
namespace {

TEST(ShapeDataTest, AFillCurveOfSixKeysGivesFiveAmountsBackwardsAndFiveAnglesForwards) {
    // Key 0 is not used; keys 1 to 5 run from a bottle nearly upright to one tipped right over.
    const AnimationCurve curve({{0, 9}, {30, 0.1f}, {50, 0.3f}, {70, 0.5f}, {85, 0.7f}, {90, 0.9f}});
    EXPECT_EQ(GetFillAmounts(curve), (std::vector<float>{0.9f, 0.7f, 0.5f, 0.3f, 0.1f}));
    EXPECT_EQ(GetTiltAngles(curve), (std::vector<float>{30, 50, 70, 85, 90}));
    // The only key is key 0, which is skipped, so nothing is left.
    EXPECT_TRUE(GetFillAmounts(AnimationCurve({{0, 1}})).empty());
}

TEST(ShapeDataTest, TheArtsGeometryBecomesSlotsTopFirstAndALiftAboveTheMouth) {
    const auto shapes = ReadBottleShapes(ReadDataText(R"y(
flask: {width: 180, height: 540, slots: [90, 200, 310, 420], mouth: 500, ballSize: 110}
)y",
                                                      "shapes.yaml"));
    ASSERT_EQ(shapes.size(), 1u);
    BottleConfigurationData base;
    base.ballScales = {1, 0.9f};
    // Heights are measured from the middle of the picture and divided by its width: the bottom
    // slot becomes (90 - 270) / 180 = -1, and the lift (500 + 55 + 20 - 270) / 180, about 1.69.
    const auto data = ConfigurationFromShape(shapes[0], base, 20);
    EXPECT_EQ(data.theme, "flask");
    EXPECT_FLOAT_EQ(data.size.x, 1);
    EXPECT_FLOAT_EQ(data.size.y, 3);
    ASSERT_EQ(data.ballsPositions.size(), 4u);
    EXPECT_FLOAT_EQ(data.ballsPositions[3], (90.0f - 270) / 180) << "entry 3 is the bottom slot";
    EXPECT_FLOAT_EQ(data.ballsPositions[0], (420.0f - 270) / 180);
    EXPECT_FLOAT_EQ(data.ballLiftPosition, (500.0f + 55 + 20 - 270) / 180);
    // The size used here is 120, not the shape's ballSize of 110: 0.9 * 120 / 180 = 0.6.
    EXPECT_FLOAT_EQ(data.ballScales[1], 0.9f * 120 / 180) << "a ball set's factor times the picture's size";
    // The index is the number of balls held, so four slots need five amounts, from empty to full.
    const auto fills = GetFillAmounts(data.fillAmountCurve);
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_FLOAT_EQ(fills[0], (90.0f - 55 - 270) / 180) << "no ball: the bottom of the lowest ball";
    EXPECT_FLOAT_EQ(fills[2], (200.0f + 55 - 270) / 180) << "two balls: the top of the second";
    EXPECT_FLOAT_EQ(fills[4], (420.0f + 55 - 270) / 180);
    EXPECT_THROW((void)ReadBottleShapes(ReadDataText(
                     "flask: {width: 1, height: 1, slots: [1], mouth: 1, ballSize: 1}", "bad.yaml")),
                 DataError);
}

TEST(ShapeDataTest, AThemeAddressWithoutANumberIsTypeOne) {
    EXPECT_EQ(BottleTypeOf("bottles/3"), 3);
    EXPECT_EQ(BottleTypeOf("bottles/12/extra"), 12);
    EXPECT_EQ(BottleTypeOf("bottles"), 1);
    EXPECT_EQ(BottleTypeOf("bottles/"), 1);
    EXPECT_EQ(BottleTypeOf("bottles/vase"), 1);
}

TEST(ShapeDataTest, AnAddedBottleTakesItsThemesSlotsAndTheBallSizeOfTheSetInUse) {
    testing::BoardWorld board;
    board.Start({{0, 0, 1, 1}});
    auto* shapes = board.Scene().FindDeep("Board")->GetComponent<BottleConfigurationManager>();
    auto& ballSet = board.Asset<IntVariable>("SelectedBallModel");
    for (int index : {-3, 2, 40}) {  // a negative index reads as the first set, one past the end too
        // Set before the two configuration calls, since the checks after them expect the scale of
        // the new index.
        ballSet.SetValue(index);
        shapes->SetBottleConfiguration(5, 4);
        shapes->SetBallsConfiguration();
        const BottleConfigurationData& bamboo = *shapes->Configuration(4);
        // SlotHeight counts from the bottom and ballsPositions from the top, so slot 0 matches
        // entry 3.
        EXPECT_FLOAT_EQ(board.Balls(5).SlotHeight(0), bamboo.ballsPositions[3]) << index;
        EXPECT_FLOAT_EQ(board.Balls(5).BallScale(), bamboo.ballScales[index == 2 ? 2 : 0]) << index;
    }
}

}  // namespace
}  // namespace tj
