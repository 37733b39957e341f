/*
 * Checks when the refill part of a power-up button is visible, read as the alpha of its canvas
 * group. The fixture loads two currencies and a small scene in which Refill is a child of Hint,
 * the node that carries FakePowerUp. The test flips the fake's two flags and calls Step, after
 * which the group's alpha shows the result.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/types.h"
#include "engine/ui/canvas_group.h"
#include "puzzle/level/power_up_state.h"
#include "tests/progression/progression_fixture.h"

namespace tj {
namespace {

/// A power-up button's lock as the refill sees it.
class FakePowerUp final : public IPowerUpState {
public:
    // Either flag alone is enough to show the refill; with both false its alpha is 0.
    [[nodiscard]] bool IsActive() const override { return active; }
    [[nodiscard]] bool IsInitializing() const override { return initializing; }
    bool active = false;
    bool initializing = false;
};

class RefillLockTest : public ProgressionTest {
protected:
    RefillLockTest() {
        // Runs once per process, because Types::Global() outlives the fixture, and before
        // LoadScene, whose text names FakePowerUp.
        static const bool registered = [] {
            Types::Global().Component<FakePowerUp>("FakePowerUp");
            return true;
        }();
        (void)registered;
        LoadAssets(R"(
- {type: Resource_HardCurrency, name: Coins, localizationKey: coins}
- {type: Resource_SoftCurrency, name: Hints, localizationKey: hints, hardCurrency: Coins}
- {type: BoolVariable, name: IsDisplayingHintsBuyButtons}
)");
        auto& root = LoadScene(R"(
nodes:
  - name: Hint
    components: [{type: FakePowerUp}]
    children:
      - name: Refill
        components:
          - {type: CanvasGroup}
          - {type: UI_InGameCurrencyShop, resourceOwned: Hints, isDisplayingBuyButtons: IsDisplayingHintsBuyButtons}
          - {type: UI_CurrencyToggler, currencyShop: .}
)");
        powerUp = root.Find("Hint")->GetComponent<FakePowerUp>();
        group = root.Find("Hint/Refill")->GetComponent<CanvasGroup>();
    }

    FakePowerUp* powerUp = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(RefillLockTest, ALockedPowerUpShowsNeitherItsCountNorAnOffer) {
    Step();
    EXPECT_EQ(group->Alpha(), 0.0f);
    powerUp->initializing = true;  // its first-use tutorial shows the button usable
    Step();
    EXPECT_EQ(group->Alpha(), 1.0f);
    // Swapping the flags before the next step proves that active shows the refill without help
    // from initializing.
    powerUp->initializing = false;
    powerUp->active = true;
    Step();
    EXPECT_EQ(group->Alpha(), 1.0f);
}

}  // namespace
}  // namespace tj
