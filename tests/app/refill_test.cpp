// The power-up refills in the real game, by taps: with none of a power-up left its button offers one, for
// coins when the player can pay, else for a rewarded house ad that pays only once its countdown has run.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "progression/economy/resource.h"
#include "progression/refill/ui_in_game_currency_shop.h"
#include "progression/win/sequential_fader.h"
#include "tools/playtest/playtest_driver.h"

namespace tj {
namespace {

using Json = nlohmann::json;

/// A level where every power-up is unlocked and the ads are on; their first-use tutorials are done.
constexpr const char* kLevel = "12";
/// The shipped price of one power-up.
constexpr int kPrice = 100;

/// What a power-up button shows: how visible its count, its price tag and its ad sign are.
struct Look {
    float count = 0;
    float price = 0;
    float ad = 0;
};

class RefillTest : public ::testing::Test {
protected:
    /// Starts the game on the board with these balances (`PlayerData_` keys) and waits for it to settle.
    void Start(const std::vector<std::pair<std::string, std::string>>& balances,
               std::string adsMode = "normal") {
        LaunchOptions launch;
        launch.seed = 1;
        launch.now = 1767225600;
        launch.settings = {{"ads.loadSeconds", "0.5"}, {"ads.mode", std::move(adsMode)}};
        launch.store = {{"PlayerData_CurrentLevel", kLevel}, {"PlayerData_PlayingLevel", kLevel}};
        for (const char* power : {"Undo", "Restart", "Hint", "ExtraBottle", "Inversion"}) {
            launch.store.emplace_back(std::string("PlayerData_") + power + "TutorialCompleted", "true");
        }
        for (const auto& [name, value] : balances) {
            launch.store.emplace_back("PlayerData_" + name, value);
        }
        _driver = std::make_unique<PlaytestDriver>(launch, "/proc/self/exe");
        Must("wait 3");
        Must("settle");
        Must("tap Play");
        Must("settle");
        Must("wait 1");  // the rewarded ad loads
    }
    Json Must(const std::string& command) {
        Json answer = Json::parse(_driver->Execute(command));
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    }
    int Balance(const std::string& name) { return Must("state")["balances"][name].get<int>(); }
    /// The board's rows, to see whether a move was taken back.
    Json Board() { return Must("state")["board"]; }
    std::vector<std::string> Buttons() { return Must("state")["buttons"].get<std::vector<std::string>>(); }

    Look LookOf(const std::string& resource) {
        for (auto* shop : _driver->GetGame().GetWorld().FindAll<UI_InGameCurrencyShop>()) {
            if (shop->ResourceOwned() != nullptr && shop->ResourceOwned()->Name() == resource) {
                auto alpha = [](const SequentialFader* fader) {
                    const auto* group = fader->GetNode().GetComponent<CanvasGroup>();
                    return group->Alpha();
                };
                return {alpha(shop->DefaultContainerFader()), alpha(shop->BuyContainerFader()),
                        alpha(shop->AdsContainerFader())};
            }
        }
        ADD_FAILURE() << "no refill for " << resource;
        return {};
    }

    std::unique_ptr<PlaytestDriver> _driver;
};

TEST_F(RefillTest, WithNoneLeftACoinRefillIsBoughtAndUsedAtOnce) {
    Start({{"Hints", "0"}, {"Coins", "300"}, {"Restarts", "0"}});
    EXPECT_EQ(LookOf("Hints").price, 1.0f);
    EXPECT_EQ(LookOf("Hints").count, 0.0f);
    EXPECT_EQ(LookOf("Undos").count, 1.0f);     // some left: the count shows
    EXPECT_EQ(LookOf("Restarts").price, 0.0f);  // restarts are not for sale as shipped

    Must("tap Hint");
    Must("settle");
    const Json state = Must("state");
    EXPECT_EQ(state["balances"]["Coins"], 300 - kPrice);
    EXPECT_EQ(state["balances"]["Hints"], 0);  // bought and spent on the hint now shown
    EXPECT_FALSE(state["hint"].is_null());
    Must("wait 0.5");
    EXPECT_EQ(LookOf("Hints").price, 1.0f);
}

TEST_F(RefillTest, APlayerWhoCannotPayIsOfferedAnAdAndKeepsHisCoins) {
    Start({{"Undos", "0"}, {"Coins", "50"}});
    const Look look = LookOf("Undos");
    EXPECT_EQ(look.ad, 1.0f);
    EXPECT_EQ(look.price, 0.0f);
    EXPECT_EQ(look.count, 0.0f);

    Must("bottle 0");
    Must("bottle 3");
    Must("settle");
    Must("tap Undo");
    Must("wait 0.5");
    EXPECT_EQ(Buttons(), std::vector<std::string>{"Close"});  // the ad covers the board
    EXPECT_EQ(Balance("Coins"), 50);
}

TEST_F(RefillTest, ARewardedRefillPaysOnlyOnceTheAdHasRunItsThreeSeconds) {
    Start({{"Undos", "0"}, {"Coins", "0"}});
    Must("bottle 0");
    Must("bottle 3");
    Must("settle");
    const Json moved = Board();

    // Closed early: nothing is given and the move stays.
    Must("tap Undo");
    Must("wait 2.5");
    ASSERT_EQ(Buttons(), std::vector<std::string>{"Close"});
    Must("tap Close");
    Must("settle");
    EXPECT_EQ(Board(), moved);
    EXPECT_EQ(Balance("Undos"), 0);

    // Watched through: one undo, spent at once on the move.
    Must("wait 5");  // the next ad loads
    Must("tap Undo");
    Must("wait 3.2");
    ASSERT_EQ(Buttons(), std::vector<std::string>{"Close"});
    Must("tap Close");
    Must("settle");
    EXPECT_NE(Board(), moved);
    EXPECT_EQ(Balance("Undos"), 0);
    EXPECT_EQ(Balance("Coins"), 0);
}

TEST_F(RefillTest, WithoutAnAdToShowTheNoVideoNoticeOpensAndNothingIsGiven) {
    Start({{"Hints", "0"}, {"Coins", "0"}}, "fail");
    Must("tap Hint");
    Must("settle");
    const Json state = Must("state");
    EXPECT_EQ(state["popups"].size(), 1u);
    EXPECT_NE(std::find(state["texts"].begin(), state["texts"].end(), "No video right now"),
              state["texts"].end());
    EXPECT_EQ(state["balances"]["Hints"], 0);
    EXPECT_TRUE(state["hint"].is_null());
}

}  // namespace
}  // namespace tj
