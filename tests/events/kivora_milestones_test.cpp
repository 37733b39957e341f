/*
 * Checks which milestones the scene's controller puts on the bus and when it repeats them, with a
 * probe in the place of the client that would send them on. The controller is called directly for
 * bottles and level ends, and through event assets for chests and unlocks; the probe's list then
 * shows names and order. A separate table test covers the rule that decides whether a player may
 * be reported.
 */
#include <gtest/gtest.h>

#include "events/rewards_app/kivora_contract.h"
#include "events/rewards_app/kivora_milestones_controller.h"
#include "events/rewards_app/kivora_utility.h"
#include "progression/chest/reward.h"
#include "progression/cosmetics/unlock_events.h"
#include "progression/register_types.h"
#include "tests/events/kivora_fixture.h"

namespace tj {
namespace {

/// Hears the milestones the controller sends on the bus.
class ClientProbe final : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<KivoraCommands>(); }
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (command == KivoraCommands::FireMilestone) {
            // The cast asks for std::string exactly; a command sent with a bare literal would
            // throw here.
            sent.push_back(std::any_cast<std::string>(parameters));
        }
        return {};
    }
    std::vector<std::string> sent;
};

class KivoraMilestonesTest : public KivoraTest {
protected:
    KivoraMilestonesTest() {
        static const bool registered = [] {
            RegisterProgressionTypes(Types::Global());
            return true;
        }();
        (void)registered;
        // The assets and the probe come first, so that both are there when the scene creates the
        // controller.
        LoadAssets(R"(
- {type: ResourceRewardArrayEvent, name: OnChestOpen}
- {type: PopupDisplayEvent, name: OnBottleUnlockedPopupDisplay}
- {type: PopupDisplayEvent, name: OnBackgroundUnlockedPopupDisplay}
- {type: PopupDisplayEvent, name: OnBallUnlockedPopupDisplay}
)");
        probe = static_cast<ClientProbe*>(&Bus().AddSystem(std::make_unique<ClientProbe>()));
        auto& scene = world->LoadScene(
            ReadDataText("nodes: [{name: RewardsApp, components: [{type: KivoraMilestonesController}]}]",
                         "main.yaml"),
            "Main");
        controller = scene.Find("RewardsApp")->GetComponent<KivoraMilestonesController>();
    }
    ClientProbe* probe = nullptr;
    KivoraMilestonesController* controller = nullptr;
};

TEST_F(KivoraMilestonesTest, BottleMilestonesGoOnceALevelAndTheLevelEndClearsThem) {
    // Milestones fall at 1, 5 and 10; a 2 sends nothing. The second 1 and the second 5 are silent
    // because each name is spent until the level ends.
    controller->OnBottleFilled(1);
    controller->OnBottleFilled(2);
    controller->OnBottleFilled(1);
    controller->OnBottleFilled(5);
    controller->OnBottleFilled(5);
    controller->OnLevelEnded(false);
    EXPECT_EQ(probe->sent, (std::vector<std::string>{"one_tube_used", "five_tubes_used", "level_complete"}));

    // This empties the probe's list, not the controller's memory, so the one_tube_used that
    // follows proves that the level end gave it back.
    probe->sent.clear();
    controller->OnBottleFilled(1);
    controller->OnBottleFilled(10);
    controller->OnLevelEnded(true);
    EXPECT_EQ(probe->sent,
              (std::vector<std::string>{"one_tube_used", "ten_tubes_used", "hidden_level_complete"}));
}

TEST_F(KivoraMilestonesTest, ALevelLeftUnsolvedKeepsItsBottleMilestonesSpent) {
    controller->OnBottleFilled(1);
    // The player leaves for another level and fills a bottle there.
    controller->OnBottleFilled(1);
    // Without an OnLevelEnded between the two fills, the second one sent nothing; the level end
    // itself is still reported.
    controller->OnLevelEnded(false);
    EXPECT_EQ(probe->sent, (std::vector<std::string>{"one_tube_used", "level_complete"}));
}

TEST_F(KivoraMilestonesTest, ChestsAndUnlocksAreSentEveryTime) {
    auto& chest = Asset<ResourceRewardArrayEvent>("OnChestOpen");
    // An empty reward list still counts as an opened chest, and there is no memory as there is for
    // bottles: two openings give two entries.
    chest.Invoke({});
    chest.Invoke({});
    (void)Asset<PopupDisplayEvent>("OnBottleUnlockedPopupDisplay").Request();
    (void)Asset<PopupDisplayEvent>("OnBackgroundUnlockedPopupDisplay").Request();
    (void)Asset<PopupDisplayEvent>("OnBallUnlockedPopupDisplay").Request();
    EXPECT_EQ(probe->sent, (std::vector<std::string>{"reward_chest_unlocked", "reward_chest_unlocked",
                                                     "new_bottle_unlocked", "new_background_unlocked",
                                                     "new_ball_unlocked"}));
}

TEST(KivoraRules, TheCollectorTakesOnlyEligibleKivoraPlayers) {
    using S = UserStatus_Kivora;
    struct Case {
        bool enabled;
        bool attribution;
        bool suppressed;
        bool installed;
        bool userId;
        S status;
        bool allowed;
        const char* reason;
    };
    // Rows 2 and 3 show that a known user id stands in for an installed app. Rows 4 and 5 show
    // that suppression blocks only with attribution on. In the last three the status itself names
    // the reason.
    const std::array cases = {
        Case{false, false, false, true, true, S::Kivora, false, "kivora_disabled"},
        Case{true, false, false, false, false, S::Kivora, false, "kivora_not_installed"},
        Case{true, false, false, false, true, S::Kivora, true, ""},
        Case{true, true, true, true, true, S::Kivora, false, "suppressed"},
        Case{true, false, true, true, true, S::Kivora, true, ""},
        Case{true, false, false, true, true, S::Restricted, false, "restricted"},
        Case{true, false, false, true, true, S::Banned, false, "banned"},
        Case{true, false, false, true, true, S::Unknown, false, "unknown"},
    };
    for (const auto& test : cases) {
        const auto verdict = KivoraUtility::IsKivoraCollectorEnabled(
            test.enabled, test.attribution, test.suppressed, test.installed, test.userId, test.status);
        EXPECT_EQ(verdict.enabled, test.allowed) << test.reason;
        EXPECT_EQ(verdict.reason, test.reason);
    }
}

}  // namespace
}  // namespace tj
