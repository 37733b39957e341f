/*
 * Follows an ad request from the game's side: which popup opens, which callback runs and when, and
 * whether input and play are handed back. The fixture starts the ads with the managers, goes to
 * Gameplay and records each generic popup as title and message. A test then fills or withholds an
 * ad, makes a request and steps the world until the callbacks have run. Plain tests at the end of
 * some groups cover the timestamp list, the placement text and the translations.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "framework/localization/localization_system.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/processes_variable.h"
#include "services/ads/internet_reachability.h"
#include "services/ads/managers/ad_managers.h"
#include "services/ads/managers/interstitial_displayer.h"
#include "services/ads/managers/no_ads_item.h"
#include "services/ads/managers/win_screen_ad_manager.h"
#include "services/ads/rewarded_ads_tool.h"
#include "tests/services/ads_fixture.h"

namespace tj {
namespace {

// The managers and the rewarded tool share one event for opening and one for closing the generic
// popup, so a single subscription in the fixture sees the popups of all of them. The tool keeps at
// most two timestamps, which its test relies on.
constexpr const char* kManagers = R"(
- {type: UIStatePopup, name: EmptyPopup}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: UIState, name: Home}
- {type: UIState, name: Gameplay}
- {type: BoolVariable, name: IsGameOn, default: true}
- {type: PauseHandler, name: PauseHandler, gameState: Gameplay, emptyPopupState: EmptyPopup, isGameOn: IsGameOn}
- {type: PopupEvent, name: OpenGenericPopup}
- {type: SimpleEvent, name: CloseGenericPopup}
- {type: InternetReachability, name: InternetReachability, checkInterval: 0}
- {type: InterstitialManager, name: InterstitialManager, popupEvent: OpenGenericPopup, closePopupEvent: CloseGenericPopup}
- {type: RewardedAdManager, name: RewardedAdManager, popupEvent: OpenGenericPopup, closePopupEvent: CloseGenericPopup}
- {type: ProcessesVariable, name: GlobalInputBlocked}
- {type: IntArrayVariable, name: RewardedAdsTimestamps}
- {type: QuorvelGameConfig_AdsTools, name: GameConfig_AdsTools, saveRewardedAdsTimestamps: true,
   maxRewardedAdsTimestampsCount: 2, globalInputBlocker: GlobalInputBlocked}
- {type: RewardedAdsHandler, name: RewardedAdsHandler, config: GameConfig_AdsTools,
   onOpenGenericPopup: OpenGenericPopup, onCloseGenericPopup: CloseGenericPopup}
- {type: StringVariable, name: AdsPositioning, default: "start,end_after_reward"}
- {type: WinScreenAdManager, name: WinScreenAds, adsPositioning: AdsPositioning, boughtNoAds: BoughtNoAds}
)";

/// The ad managers over the fake service, with the popups they open recorded.
class AdsPopupsTest : public AdsTest {
protected:
    // The UI system and the internet check must be initialized before Gameplay is activated, so
    // each test begins during play and online. The popup subscription comes last and records from
    // there on.
    AdsPopupsTest() {
        StartAds({}, kUnits, kManagers);
        Asset<UISystem>("UISystem").Initialize();
        Asset<InternetReachability>("InternetReachability").Initialize();
        Step();
        Asset<UIStateBase>("Gameplay").Activate();
        Asset<PopupEvent>("OpenGenericPopup")
            .Subscribe(_owner, [this](std::string title, std::string message,
                                      std::vector<GenericPopupButton> buttons) {
                popups.push_back(title + "/" + message);
                // Kept so that a test can press a button by calling its action.
                lastButtons = std::move(buttons);
            });
    }
    void Offline() { Asset<InternetReachability>("InternetReachability").SetFakeNoInternet(true); }

    std::vector<std::string> popups;
    std::vector<GenericPopupButton> lastButtons;

private:
    // Declared after the vectors and so destroyed before them. The base destructor shuts the world
    // down later still, when the vectors the callback writes to are already gone.
    Trackable _owner;
};

TEST_F(AdsPopupsTest, AnOfflineInterstitialRequestOnlyTellsThePlayerAndPausesPlay) {
    Offline();
    int actions = 0;
    Asset<InterstitialManager>("InterstitialManager").Show("level_start", [&] { ++actions; });
    Step();
    EXPECT_EQ(popups, std::vector<std::string>{"no_internet_title/no_internet_message"});
    // Offline the action is dropped, unlike a refusal while online, where it still runs.
    EXPECT_EQ(actions, 0);
    // The open popup pauses play through the pause handler, which writes this variable.
    EXPECT_FALSE(Asset<BoolVariable>("IsGameOn").Value());
    ASSERT_EQ(lastButtons.size(), 1u);
    EXPECT_EQ(lastButtons[0].text, "ok");
    int closed = 0;
    Trackable holder;
    Asset<SimpleEvent>("CloseGenericPopup").Subscribe(holder, [&] { ++closed; });
    // The button closes the popup through the shared close event rather than by acting on the
    // popup itself.
    lastButtons[0].action();
    EXPECT_EQ(closed, 1);
}

TEST_F(AdsPopupsTest, AnInterstitialRequestRunsItsActionOnTheMainThreadAfterTheAdOrTheRefusal) {
    // Past the default interstitialStart of 12, so the first refusal comes from the missing ad and
    // not from the level.
    SetLevel(20);
    int actions = 0;
    auto& manager = Asset<InterstitialManager>("InterstitialManager");
    manager.Show("level_start", [&] { ++actions; });  // nothing loaded: refused
    // Even a refusal does not run the action inside Show; it waits for the next step, so callers
    // can rely on one order in both cases.
    EXPECT_EQ(actions, 0);
    Step();
    EXPECT_EQ(actions, 1);
    service.Fill("inter-a");
    Step();
    manager.Show("level_start", [&] { ++actions; });
    Step();
    // The ad is still open. The action belongs to its closing, not to its being shown.
    EXPECT_EQ(actions, 1);
    service.Hidden("inter-a");
    Step();  // the ad's close reaches the ad
    Step();  // and then the action
    EXPECT_EQ(actions, 2);
    EXPECT_TRUE(popups.empty());
}

TEST_F(AdsPopupsTest, ARewardedRequestWithoutAnAdEndsInThePopupOrInNotLoadedAsAsked) {
    struct Case {
        bool online;
        bool showNoInternet;
        int notLoaded;
        int noInternet;
        std::size_t popups;
    };
    // Each case ends in exactly one of the two callbacks. Offline with the popup wanted gives the
    // no-internet ending and one popup; offline without it counts as not loaded, the same as being
    // online with no ad.
    const std::array cases = {Case{true, true, 1, 0, 0}, Case{false, true, 0, 1, 1},
                              Case{false, false, 1, 0, 0}};
    for (const auto& test : cases) {
        Asset<InternetReachability>("InternetReachability").SetFakeNoInternet(!test.online);
        popups.clear();
        int notLoaded = 0;
        int noInternet = 0;
        Asset<RewardedAdManager>("RewardedAdManager")
            .Show(
                "reward_double", {}, {}, [&] { ++notLoaded; }, [&] { ++noInternet; }, test.showNoInternet);
        Step();
        EXPECT_EQ(notLoaded, test.notLoaded) << test.online << test.showNoInternet;
        EXPECT_EQ(noInternet, test.noInternet) << test.online << test.showNoInternet;
        EXPECT_EQ(popups.size(), test.popups) << test.online << test.showNoInternet;
    }
}

TEST_F(AdsPopupsTest, TheRewardedToolBlocksInputUntilEveryKindOfEnding) {
    auto& tool = Asset<RewardedAdsHandler>("RewardedAdsHandler");
    auto& blocker = Asset<ProcessesVariable>("GlobalInputBlocked");
    int rewards = 0;
    int notRewarded = 0;
    int notLoaded = 0;
    // The counters are never reset, so the numbers expected below are running totals over the
    // whole test.
    const auto show = [&] {
        tool.ShowRewardAd(
            "epic_races_booster", [&] { ++rewards; }, [&] { ++notRewarded; }, [&] { ++notLoaded; });
    };

    show();  // no ad: ends at once, with the reason and the popup
    // Empty means that no process holds the input any more. There is no step in between, so the
    // request gave it back before the call returned.
    EXPECT_TRUE(blocker.IsEmpty());
    EXPECT_EQ(notLoaded, 1);
    EXPECT_EQ(Param(Events("ad_unavailable_rewarded").back(), "location"), "epic_races_booster");
    EXPECT_EQ(popups.back(), "no_ads/ads_unavailable");

    // Gone at show time, and failing to display: the request still ends and gives input back.
    service.Fill("rewarded-a");
    Step();
    // The ads system was told of a loaded ad, but the service now says it has none, so the request
    // fails at the moment of showing.
    service.ready.clear();
    show();
    EXPECT_TRUE(blocker.IsEmpty());
    EXPECT_EQ(notLoaded, 2);
    service.Fill("rewarded-a");
    Step();
    show();
    // The ad counts as open from the request on, so input stays blocked until the service reports
    // how it ended.
    EXPECT_FALSE(blocker.IsEmpty());
    service.DisplayFailed("rewarded-a");
    // Two steps are needed: the service's report is handled in the first, and the request's own
    // callback runs in the second.
    Step();
    Step();
    EXPECT_TRUE(blocker.IsEmpty());
    // A display failure ends as not rewarded. The not-loaded ending is for requests that never got
    // as far as showing.
    EXPECT_EQ(notRewarded, 1);

    // Watched: paid, timed, and input back. Only the newest two times are kept.
    for (int i = 0; i < 3; ++i) {
        service.Fill("rewarded-b");
        Step();
        show();
        service.Reward("rewarded-b");
        service.Hidden("rewarded-b");
        // Moves the clock by a minute in each round, so the watched ads get times that differ.
        clock.Advance(60);
        Step();
        Step();
        EXPECT_TRUE(blocker.IsEmpty());
    }
    EXPECT_EQ(rewards, 3);
    // Three ads were watched, but the configured limit is 2, so the oldest time has been dropped.
    EXPECT_EQ(Asset<IntArrayVariable>("RewardedAdsTimestamps").Value().size(), 2u);

    Offline();
    show();
    // The title is the same as for a missing ad; the message is what tells the player that the
    // connection is the reason.
    EXPECT_EQ(popups.back(), "no_ads/ads_unavailable_internet");
}

TEST(RewardedTimes, KeepTheNewestUpToTheirLimitAndNoneWithoutOne) {
    // The new time goes to the end and the oldest leaves from the front: 1, 2, 3 and 4 with a
    // limit of 3 become 2, 3, 4.
    EXPECT_EQ(RewardedAdsHandler::KeepNewest({1, 2, 3}, 4, 3), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(RewardedAdsHandler::KeepNewest({}, 4, 3), (std::vector<int>{4}));
    // With a limit of zero or below, even the new time is not kept and the old ones are dropped as
    // well.
    EXPECT_EQ(RewardedAdsHandler::KeepNewest({1, 2}, 4, 0), std::vector<int>{});
    EXPECT_EQ(RewardedAdsHandler::KeepNewest({1, 2}, 4, -1), std::vector<int>{});
}

TEST(InterstitialPositions, CountOnlyEntriesWrittenExactly) {
    struct Case {
        const char* positions;
        bool start;
        bool end;
    };
    // Entries are split at commas and compared whole, without trimming. In "end_after_reward,
    // start" the second entry begins with a space and so is not "start", and "starts" does not
    // count either. Empty entries around a comma do no harm.
    const std::array cases = {
        Case{"start,end_after_reward", true, true},
        Case{"end_after_reward", false, true},
        Case{"end_after_reward, start", false, true},
        Case{"", false, false},
        Case{",start,", true, false},
        Case{"starts", false, false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(InterstitialDisplayer::ContainsValue(test.positions, "start"), test.start)
            << test.positions;
        EXPECT_EQ(InterstitialDisplayer::ContainsValue(test.positions, "end_after_reward"), test.end)
            << test.positions;
    }
}

TEST_F(AdsPopupsTest, ThePlayButtonWaitsForTheStartInterstitialUnlessNoAdsWasBought) {
    // The component is built from scene text, as in a real screen, and finds its manager and
    // variable by the asset names the fixture loaded.
    auto& scene = world->LoadScene(ReadDataText(R"(
nodes:
  - name: Play
    components:
      - {type: InterstitialDisplayer, interstitialManager: InterstitialManager, boughtNoAds: BoughtNoAds}
)",
                                                "play.yaml"),
                                   "Play");
    auto* displayer = scene.Find("Play")->GetComponent<InterstitialDisplayer>();
    EXPECT_TRUE(displayer->CanShowOnEndLevel());
    Offline();
    displayer->ShowAdsOnLevelStart();
    EXPECT_EQ(popups.size(), 1u);  // offline: the no-connection popup, and the level does not start

    Asset<BoolVariable>("BoughtNoAds").SetValue(true);
    EXPECT_FALSE(displayer->CanShowOnEndLevel());
    displayer->ShowAdsOnLevelStart();
    // The device is still offline, so an unchanged count shows that the purchase is looked at
    // before an ad is asked for.
    EXPECT_EQ(popups.size(), 1u);  // no-ads bought: straight on
}

TEST_F(AdsPopupsTest, TheWinScreenGetsItsInterstitialAfterTheRewardAndItsDoublingAd) {
    auto& ads = Asset<WinScreenAdManager>("WinScreenAds");
    // Exactly the default interstitialStart; the ad shown further down proves that this level
    // itself is already allowed.
    SetLevel(12);
    EXPECT_TRUE(ads.CanShowOnEndLevel());
    int closed = 0;
    ads.AttemptShowInterstitial("level_complete", [&] { ++closed; });
    // No step comes in between: this path calls back directly on a refusal, whereas
    // InterstitialManager waits for the next step.
    EXPECT_EQ(closed, 1);  // nothing loaded: on at once
    service.Fill("inter-a");
    Step();
    ads.AttemptShowInterstitial("level_complete", [&] { ++closed; });
    EXPECT_EQ(service.shows.back(), "inter-a");
    service.Hidden("inter-a");
    Step();
    EXPECT_EQ(closed, 2);

    int rewarded = 0;
    int notLoaded = 0;
    // The empty argument is the not-rewarded callback. Leaving it out must not disturb the other
    // two endings.
    ads.ShowRewarded(
        "reward_double", [&] { ++rewarded; }, {}, [&] { ++notLoaded; });
    Step();
    EXPECT_EQ(notLoaded, 1);
    EXPECT_TRUE(popups.empty());  // the chest decides what a missing ad means
    service.Fill("rewarded-a");
    Step();
    ads.ShowRewarded(
        "reward_double", [&] { ++rewarded; }, {}, [&] { ++notLoaded; });
    service.Reward("rewarded-a");
    service.Hidden("rewarded-a");
    // The reward callback takes two steps after closing, one more than the interstitial above.
    Step();
    Step();
    EXPECT_EQ(rewarded, 1);

    Asset<BoolVariable>("BoughtNoAds").SetValue(true);
    EXPECT_FALSE(ads.CanShowOnEndLevel());
}

TEST_F(AdsPopupsTest, TheNoAdsShopItemShowsWhileOfferedAndGoesTheMomentItIsBought) {
    // The item refers to this variable by name, so it must be loaded before the scene is.
    LoadAssets("- {type: BoolVariable, name: AdRemovePack, default: true}");
    auto& scene = world->LoadScene(ReadDataText(R"(
nodes:
  - name: Item
    components: [{type: NoAdsItem, boughtNoAds: BoughtNoAds, adRemovePack: AdRemovePack}]
)",
                                                "shop.yaml"),
                                   "Shop");
    Step();
    auto* item = scene.Find("Item");
    EXPECT_TRUE(item->ActiveSelf());
    Asset<BoolVariable>("BoughtNoAds").SetValue(true);
    Step();
    // The item switches its own node off, so the shop needs no rebuild after the purchase.
    EXPECT_FALSE(item->ActiveSelf());
}

TEST(AdsTexts, EveryTextTheAdsShowIsThereInAllSixLanguages) {
    // The environment variable TJ_SOURCE_DIR must be set for this test, since the files are read
    // from the source tree. A null pointer cannot be made into a path.
    const auto root = std::filesystem::path(std::getenv("TJ_SOURCE_DIR")) / "assets";
    const auto table = ReadTextTable(root / "localization/texts.yaml");
    // Texts that the code names directly. Those of the house ads are gathered from the data file
    // below, so a new creative is checked without touching this list.
    std::vector<std::string> keys{"ad_badge",
                                  "ad_reward_in",
                                  "ad_reward_earned",
                                  "no_ads",
                                  "ads_unavailable",
                                  "ads_unavailable_internet",
                                  "no_internet_title",
                                  "no_internet_message",
                                  "ok",
                                  "ad_break_title",
                                  "ad_break_message"};
    const auto ads = ReadDataFile(root / "data/services/ads.yaml");
    for (const auto& entry : ads.Items()) {
        // Other asset types in the file are passed over; a creative's title and message are text
        // keys, not the text itself.
        if (entry.At("type").Text() == "HouseAdCreatives") {
            for (const auto& creative : entry.At("creatives").Items()) {
                keys.push_back(creative.At("title").Text());
                keys.push_back(creative.At("message").Text());
            }
        }
    }
    // The list above has 11 keys and a creative adds two, so more than 12 means that at least one
    // creative was found. Without this check an empty data file would go unnoticed.
    EXPECT_GT(keys.size(), 12u);
    for (const auto& key : keys) {
        for (const auto language : {Language::English, Language::German, Language::French, Language::Spanish,
                                    Language::Portuguese, Language::Arabic}) {
            const auto text = table.TryGetValue(language, key);
            // An entry that exists but is empty fails as well, because the player would see a
            // blank.
            EXPECT_TRUE(text && !text->empty()) << key << " in " << LanguageCode(language);
        }
    }
}

}  // namespace
}  // namespace tj
