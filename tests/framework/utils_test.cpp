#include "engine/scene/fields.h"
#include "framework/utils/extensions.h"
#include "framework/utils/object_pool.h"
#include "framework/utils/references.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class Chip final : public Component {};
class ChipPool final : public ObjectPool<Chip> {};

class UtilsTest : public FrameworkTest {
protected:
    UtilsTest() {
        static const bool registered = [] {
            Types::Global().Component<Chip>("Chip");
            Types::Global().Asset<ChipPool>("ChipPool");
            return true;
        }();
        (void)registered;
        world.Assets().AddPrefab("chip",
                                 ReadDataText("name: Chip\ncomponents: [{type: Chip}]\n", "chip.yaml"));
    }
};

TEST_F(UtilsTest, APoolGrowsWhenEmptyAndTakesItsObjectsBack) {
    LoadAssets(
        "- {type: ChipPool, name: Chips, prefab: chip, extendAmount: 3}\n- {type: ChipPool, name: Stingy, "
        "prefab: chip, extendAmount: 0}\n");
    Node& scene = world.LoadScene(ReadDataText("nodes: [{name: Pool}]\n", "pool.yaml"), "Pool");
    auto& chips = Asset<ChipPool>("Chips");
    chips.Initialize(0, *scene.Find("Pool"));
    Chip* first = chips.GetObject();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetNode().ActiveSelf());
    EXPECT_EQ(chips.Count(), 2);
    chips.InsertObject(*first);
    chips.InsertObject(*first);  // once only
    EXPECT_EQ(chips.Count(), 3);
    EXPECT_FALSE(first->GetNode().ActiveSelf());

    auto& stingy = Asset<ChipPool>("Stingy");
    stingy.Initialize(0, *scene.Find("Pool"));
    EXPECT_NE(stingy.GetObject(), nullptr);  // an empty pool that cannot extend still hands one out
    EXPECT_TRUE(Logged("ran empty and cannot extend"));
}

TEST(ExtensionsTest, SmallRulesHoldAtTheirEdges) {
    EXPECT_FLOAT_EQ(AngleExtensions::ToInspectorAngle(540), 180);
    EXPECT_FLOAT_EQ(AngleExtensions::ToInspectorAngle(181), -179);
    EXPECT_FLOAT_EQ(AngleExtensions::ToInspectorAngle(270), -90);
    EXPECT_FALSE(GenericExtensions::IsBetween(5, 0, 5, true));
    EXPECT_TRUE(GenericExtensions::IsBetween(5, 0, 5, false));
    EXPECT_FLOAT_EQ(AudioMixerExtensions::VolumeToDecibels(1.5f), 0);
    EXPECT_FLOAT_EQ(AudioMixerExtensions::VolumeToDecibels(-1), -80);
    EXPECT_FLOAT_EQ(AudioMixerExtensions::DecibelsToVolume(-40), 0.5f);
    EXPECT_TRUE(ColorExtensions::IsIdentical({0.5f, 0.5f, 0.5f, 1}, {0.505f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(ColorExtensions::IsIdentical({0.5f, 0.5f, 0.5f, 1}, {0.52f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(DateTimeExtensions::ToTimestamp(DateTimeExtensions::ToDateTime(1700000000)), 1700000000);
    Random random(7);
    EXPECT_EQ(ListExtensions::Random<int>({}, random), 0);
    std::vector<int> list{1, 2};
    ListExtensions::AddUnique<int>(list, std::vector<int>{2, 3, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST(PromiseTest, AFunctionLentThroughAnAssetAnswersItsCallers) {
    GenericPromise<int> promise;
    EXPECT_FALSE(promise.IsInitialized());
    EXPECT_EQ(promise.Get(), 0);
    promise.Set([] { return 4; });
    EXPECT_EQ(promise.Get(), 4);
}

}  // namespace
}  // namespace tj
