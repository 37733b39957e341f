/*
 * Tests the house ads in two halves that meet at the HouseAdStage interface. The service half runs
 * HouseAdService against a recording stage and listener, steps the world's clock through loading,
 * and compares the order of the events heard. The view half loads the real prefabs and scene and
 * calls the stage view directly, with counters in place of the service's callbacks. Time moves
 * only through Step, so waits of seconds cost nothing and land on known frames.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_types.h"
#include "services/ads/local/house_ad_service.h"
#include "services/ads/local/house_ad_stage.h"
#include "services/ads/local/house_ad_stage_view.h"
#include "services/ads/local/house_ad_view.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

/// A stage that only records what it was asked to draw.
class RecordingStage final : public HouseAdStage {
public:
    // Keeps both callbacks instead of running them, so a test decides when the reward is earned
    // and when the card closes. Returning true tells the service that the card is up.
    bool ShowCard(AdFormat format, const std::string& creative, double rewardSeconds,
                  std::function<void()> onRewardEarned, std::function<void()> onClosed) override {
        cards.push_back({format, creative, rewardSeconds});
        earn = std::move(onRewardEarned);
        close = std::move(onClosed);
        return true;
    }
    bool ShowBanner(const std::string& creative) override {
        banners.push_back(creative);
        return true;
    }
    void HideBanner() override { ++hides; }
    [[nodiscard]] double BannerHeight() const override { return 150; }
    [[nodiscard]] double ScreenHeight() const override { return 1920; }

    struct Card {
        AdFormat format;
        std::string creative;
        double rewardSeconds;
    };
    std::vector<Card> cards;
    std::vector<std::string> banners;
    int hides = 0;
    std::function<void()> earn;
    std::function<void()> close;
};

/// Hears the service as the ads system would, without bringing anything to the main thread.
class Listener final : public AdServiceListener {
public:
    void OnAdLoaded(const AdInfo& info) override {
        heard.push_back("loaded " + info.adUnitId + " " + info.creativeId);
    }
    void OnAdLoadFailed(const std::string& id, const AdError&) override { heard.push_back("failed " + id); }
    void OnAdDisplayed(const AdInfo& info) override { heard.push_back("displayed " + info.adUnitId); }
    void OnAdDisplayFailed(const AdInfo& info, const AdError&) override {
        heard.push_back("display failed " + info.adUnitId);
    }
    void OnAdClicked(const AdInfo&) override {}
    void OnAdHidden(const AdInfo& info) override { heard.push_back("hidden " + info.adUnitId); }
    void OnRewardEarned(const AdInfo& info) override { heard.push_back("reward " + info.adUnitId); }
    void OnRevenuePaid(const AdInfo& info) override { heard.push_back("paid " + info.adUnitId); }
    std::vector<std::string> heard;
};

class HouseAdsTest : public ServicesTest {
protected:
    // Builds a fresh service with a two second load and two creatives, replacing and destroying
    // the one before. The listener is set before Initialize. The stage is not provided here, so a
    // test that wants one must provide it to the world itself.
    HouseAdService& Service(ServiceMode mode) {
        HouseAdSettings settings;
        settings.mode = mode;
        settings.loadSeconds = 2;
        service =
            std::make_unique<HouseAdService>(*world, std::vector<std::string>{"first", "second"}, settings);
        service->SetListener(&listener);
        service->Initialize({}, [this](bool ok, std::string) { initialized = ok; });
        return *service;
    }
    RecordingStage stage;
    Listener listener;
    // Declared after the stage and the listener, so it is destroyed before them. The base
    // destructor drops the world later still, so the service never outlives anything it was given.
    std::unique_ptr<HouseAdService> service;
    bool initialized = false;
};

TEST_F(HouseAdsTest, LoadsAnswerLaterWithTheCreativesInTurnAndShowOnTheStage) {
    world->Provide<HouseAdStage>(stage);
    auto& ads = Service(ServiceMode::Normal);
    EXPECT_FALSE(initialized);
    // Initialize answers on a later frame, not from inside the call, which is why the flag is
    // checked on both sides of this step.
    Step();
    EXPECT_TRUE(initialized);

    ads.Load(AdFormat::Rewarded, "rewarded");
    ads.Load(AdFormat::Banner, "banner");
    // One second is short of the two second load, so nothing may be heard yet. The next step
    // brings the total to 2.5 s and both loads answer, in the order they were asked for, each with
    // the next creative in the list.
    Step(1);
    EXPECT_TRUE(listener.heard.empty());
    Step(1.5);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded rewarded first", "loaded banner second"}));

    listener.heard.clear();
    // The stage is called from inside Show, so the card can be checked without a step. The three
    // reward seconds are not set by the helper.
    ads.Show(AdFormat::Rewarded, "rewarded");
    ASSERT_EQ(stage.cards.size(), 1u);
    EXPECT_EQ(stage.cards[0].creative, "first");
    EXPECT_DOUBLE_EQ(stage.cards[0].rewardSeconds, 3);
    EXPECT_FALSE(ads.IsReady("rewarded"));  // used up by its show
    Step();
    // The reward and the close are fired by hand here. Payment is expected before the reward,
    // because it belongs to the display and not to watching to the end.
    stage.earn();
    stage.close();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"displayed rewarded", "paid rewarded",
                                                        "reward rewarded", "hidden rewarded"}));

    ads.Show(AdFormat::Banner, "banner");
    EXPECT_EQ(stage.banners, std::vector<std::string>{"second"});
    // Unlike the rewarded ad, a banner stays ready after it is shown.
    EXPECT_TRUE(ads.IsReady("banner"));
    ads.HideBanner("banner");
    EXPECT_EQ(stage.hides, 1);
}

TEST_F(HouseAdsTest, TheSettingsMakeItFailStallOrRefuse) {
    world->Provide<HouseAdStage>(stage);
    {
        auto& ads = Service(ServiceMode::Fail);
        ads.Load(AdFormat::Interstitial, "inter");
        // Five frames make 2.5 s, enough for one failure at about 2 s. The ten frames below reach
        // 7.5 s: a retry at about 4 s fails at about 6 s, and the next retry would start only at
        // about 8 s, so exactly two failures are heard.
        Step(0.5, 5);
        EXPECT_EQ(listener.heard, std::vector<std::string>{"failed inter"});
        Step(0.5, 10);  // it tries again by itself two seconds later, and fails again
        EXPECT_EQ(listener.heard.size(), 2u);
    }
    listener.heard.clear();
    {
        // Replacing the failing service also ends its retries; otherwise its next failure would
        // show up in the minute of silence expected below.
        auto& ads = Service(ServiceMode::Stall);
        ads.Load(AdFormat::Interstitial, "inter");
        Step(60);
        EXPECT_TRUE(listener.heard.empty());
    }
    {
        // Refusing affects the show and not the load: the ad loads normally, then fails to display
        // without the stage being asked. The new service starts again from the first creative.
        auto& ads = Service(ServiceMode::Refuse);
        ads.Load(AdFormat::Interstitial, "inter");
        Step(2.5);
        ads.Show(AdFormat::Interstitial, "inter");
        Step();
        EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded inter first", "display failed inter"}));
        EXPECT_TRUE(stage.cards.empty());
    }
}

TEST_F(HouseAdsTest, WithoutAStageAShowFailsToDisplay) {
    // No stage is provided in this test, so the load succeeds and the show has nowhere to go. The
    // service must report that as a failed display.
    auto& ads = Service(ServiceMode::Normal);
    ads.Load(AdFormat::Interstitial, "inter");
    Step(2.5);
    ads.Show(AdFormat::Interstitial, "inter");
    Step();
    EXPECT_EQ(listener.heard.back(), "display failed inter");
}

/// The real card and banner from their prefabs, on a stage in a scene.
class HouseAdViewsTest : public ServicesTest {
protected:
    // Swaps the fixture's world for one that reads the real asset folder, so TJ_SOURCE_DIR must be
    // set to the source root. Types, prefabs and the creative are registered before the scene
    // loads. The new world is not given the platform access or settings that NewWorld provides.
    HouseAdViewsTest() {
        RegisterUiTypes(Types::Global());
        world.reset();
        const auto assets = std::filesystem::path(std::getenv("TJ_SOURCE_DIR")) / "assets";
        world = std::make_unique<World>(WorldOptions{{assets}, &clock, 7});
        for (const char* prefab :
             {"services/house_ad_card", "services/house_ad_banner", "shell/close_button"}) {
            world->Assets().AddPrefab(prefab,
                                      ReadDataFile(assets / "prefabs" / (std::string(prefab) + ".yaml")));
        }
        LoadAssets(R"(
- type: HouseAdCreatives
  name: HouseAdCreatives
  creatives:
    - {id: chest, title: house_ad_chest_title, message: house_ad_chest_message, pictures: [icons/chest_open]}
)");
        world->LoadScene("house_ads");
        stageView = world->FindFirst<HouseAdStageView>();
    }
    HouseAdStageView* stageView = nullptr;
};

TEST_F(HouseAdViewsTest, ARewardedCardPaysOnlyAfterItsSecondsAndClosingEarlyEndsIt) {
    ASSERT_NE(stageView, nullptr);
    // The view has made itself available as the world's stage, which is how a service would reach
    // it.
    EXPECT_EQ(world->Find<HouseAdStage>(), stageView);
    int rewards = 0;
    int closes = 0;
    ASSERT_TRUE(stageView->ShowCard(
        AdFormat::Rewarded, "chest", 3, [&] { ++rewards; }, [&] { ++closes; }));
    auto* card = stageView->Card();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(stageView->ShowCard(AdFormat::Interstitial, "chest", 0, {}, {}));  // one card at a time
    auto* countdown = card->GetNode().Find("Panel/Countdown")->GetComponent<Label>();
    Step(1);
    EXPECT_EQ(countdown->Text(), "ad_reward_in");  // without localisation the key shows
    Step(1.5);
    Step(0.4);  // 2.9 s on screen
    EXPECT_EQ(rewards, 0);
    Step(0.2);
    Step();  // the card sees the time of the frame before
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(card->RewardEarned());
    // Emitting the button's click tests the wiring from the prefab to the card. The close callback
    // runs and the card is gone at once, with no frame in between.
    card->GetNode().Find("Panel/Close")->GetComponent<Button>()->OnClick.Emit();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(stageView->Card(), nullptr);

    // Closed before its time: no reward, and the next card may come at once.
    ASSERT_TRUE(stageView->ShowCard(
        AdFormat::Rewarded, "chest", 3, [&] { ++rewards; }, [&] { ++closes; }));
    Step(2);
    stageView->Card()->Close();
    // Runs well past the three seconds to show that the closed card's countdown cannot pay later.
    // Rewards stay at the one from the first card, while closes rise to two.
    Step(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(closes, 2);
}

TEST_F(HouseAdViewsTest, TheBannerShowsTheCreativeMarkedAsAnAdAndGoesWhenHidden) {
    ASSERT_TRUE(stageView->ShowBanner("chest"));
    auto* banner = stageView->Banner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetNode().Find("Title")->GetComponent<Label>()->Text(), "house_ad_chest_title");
    EXPECT_EQ(banner->GetNode().Find("Badge/Label")->GetComponent<Label>()->Text(), "ad_badge");
    // The chest creative has a single picture, so the banner's second picture slot must be
    // switched off.
    EXPECT_FALSE(banner->GetNode().Find("Pictures/Second")->ActiveSelf());
    EXPECT_FALSE(stageView->ShowBanner("unknown"));
    stageView->HideBanner();
    EXPECT_EQ(stageView->Banner(), nullptr);
}

}  // namespace
}  // namespace tj
