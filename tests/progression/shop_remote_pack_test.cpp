/*
 * Checks how a pack written in the assets is overridden by JSON text from a remote configuration.
 * PackRemote serves the text from a map, the pack reads it on load and again when OnFetch is
 * invoked, and View flattens the result so that it can be compared in one step. A valid record
 * replaces the pack as a whole, while an empty or faulty one leaves the pack as it was. The remote
 * must be provided to the world before the assets are loaded, since loading already reads it.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "framework/events/event_assets.h"
#include "framework/systems/platform_access.h"
#include "platform/remote/remote_config_service.h"
#include "progression/economy/resource.h"
#include "progression/shop/ui_iap_pack.h"
#include "progression/store/iap_pack_configurable.h"
#include "progression_fixture.h"

namespace tj {
namespace {

/// A remote configuration whose values the test sets.
class PackRemote final : public RemoteConfigService {
public:
    // Neither call ever answers; the tests announce a fetch by invoking the OnFetch event
    // themselves.
    void Fetch(const Trackable&, Answer) override {}
    void Activate(const Trackable&, Answer) override {}
    // An unknown name gives the same empty text as a blank value, so the pack sees no difference
    // between the two.
    std::string Text(std::string_view name) const override {
        auto found = values.find(std::string(name));
        return found == values.end() ? "" : found->second;
    }
    std::vector<std::string> Names() const override { return {}; }
    RemoteFetchStatus LastFetchStatus() const override { return RemoteFetchStatus::Success; }
    RemoteFailure LastFailure() const override { return RemoteFailure::None; }
    std::map<std::string, std::string> values;
};

// CurrentLevel is here as an asset that exists but is no Resource, and Gems is left out on
// purpose, so rewards can name both kinds of wrong item.
constexpr const char* kPack = R"y(
- {type: BoolEvent, name: OnFetch}
- {type: Resource, name: Coins, autoReportAnalyticsData: false}
- {type: Resource, name: Hints, autoReportAnalyticsData: false}
- {type: IntVariable, name: CurrentLevel, default: 1}
- {type: IAPSystem_PackConfigurable, name: Pack, configName: pack_coins_1, onFetch: OnFetch, code: coins_small,
   priceUSD: 1.99, priceEUR: 1.79, locale: iap_coins_nr, rewards: [{resource: Coins, amount: 500}]}
)y";

/// What a pack holds, flattened for comparison.
struct PackView {
    // The expected values are brace lists in this field order, so moving a field means rewriting
    // the table.
    bool active = true;
    std::string code;
    std::string locale;
    // The defaulted comparison is exact for floats too, so expected prices are written as float
    // literals such as 2.99f.
    float priceUSD = 0;
    float priceEUR = 0;
    bool noAds = false;
    std::vector<std::pair<std::string, int>> rewards;
    bool operator==(const PackView&) const = default;
};

PackView View(const IAPSystem_PackConfigurable& pack) {
    PackView view{pack.Active(), pack.Code(), pack.Locale(), pack.PriceUSD(), pack.PriceEUR(),
                  pack.NoAds(),  {}};
    for (const auto& reward : pack.Rewards()) {
        // A reward without a resource becomes "?", which shows up as a mismatch instead of a null
        // dereference.
        view.rewards.emplace_back(reward.resource ? reward.resource->Name() : "?", reward.amount);
    }
    return view;
}

// Mirrors the Pack entry of kPack; a change to one needs the same change in the other.
const PackView kAsWritten{true, "coins_small", "iap_coins_nr", 1.99f, 1.79f, false, {{"Coins", 500}}};

struct RemoteCase {
    const char* what;
    // Empty text means that no value is set for the pack at all.
    std::string text;
    PackView expected;
    bool logsError;
};

class RemotePackTest : public ProgressionTest {
protected:
    RemotePackTest() {
        // Loading is left to Load, so a test can set remote values first and have them apply from
        // the start.
        access.remoteConfig = &remote;
        world.Provide<PlatformAccess>(access);
    }
    IAPSystem_PackConfigurable& Load() {
        LoadAssets(kPack);
        return Asset<IAPSystem_PackConfigurable>("Pack");
    }

    PackRemote remote;
    PlatformAccess access;
};

TEST(RemotePackTableTest, RemoteValueReplacesThePackOrLeavesItWhole) {
    // A record is not merged with the written pack: {"code": "c"} also clears the locale, prices
    // and rewards and leaves the pack inactive. A price of -1 euro becomes the 2.99 of the dollar
    // price. In the unknown item case Coins is valid and Gems is not, yet the written 500 coins
    // stay, so no part of a bad record is applied.
    const std::vector<RemoteCase> cases = {
        {"no remote value", "", kAsWritten, false},
        {"a full record",
         R"({"active": true, "type": 0, "code": "coins_x", "locale": "loc", "priceUSD": 2.99, "priceEUR": 2.49,
             "rewards": [{"itemName": "Coins", "amount": 900}, {"itemName": "Hints", "amount": 2}], "noAds": true})",
         {true, "coins_x", "loc", 2.99f, 2.49f, true, {{"Coins", 900}, {"Hints", 2}}},
         false},
        {"a negative euro price takes the dollar price",
         R"({"active": true, "code": "c", "priceUSD": 2.99, "priceEUR": -1, "rewards": []})",
         {true, "c", "", 2.99f, 2.99f, false, {}},
         false},
        {"missing keys take the record's defaults",
         R"({"code": "c"})",
         {false, "c", "", 0, 0, false, {}},
         false},
        {"switched off",
         R"({"active": false, "code": "coins_small"})",
         {false, "coins_small", "", 0, 0, false, {}},
         false},
        {"not JSON", "{active: yes", kAsWritten, true},
        {"JSON that is no record", "[1, 2]", kAsWritten, true},
        {"a key of the wrong kind", R"({"active": "yes", "code": "c"})", kAsWritten, true},
        {"an unknown product type", R"({"active": true, "type": 7, "code": "c"})", kAsWritten, true},
        {"an unknown item",
         R"({"active": true, "code": "c", "rewards": [{"itemName": "Coins", "amount": 1},
             {"itemName": "Gems", "amount": 5}]})",
         kAsWritten, true},
        {"an item that is not a resource",
         R"({"active": true, "code": "c", "rewards": [{"itemName": "CurrentLevel", "amount": 5}]})",
         kAsWritten, true},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        // Each case gets its own world, so neither a replaced pack nor a logged error can leak
        // into the next.
        ProgressionWorld fresh;
        PackRemote freshRemote;
        PlatformAccess freshAccess;
        freshAccess.remoteConfig = &freshRemote;
        fresh.world.Provide<PlatformAccess>(freshAccess);
        if (!testCase.text.empty()) {
            // Set before LoadAssets, because this test never invokes OnFetch and relies on the
            // read made while loading.
            freshRemote.values["pack_coins_1"] = testCase.text;
        }
        fresh.LoadAssets(kPack);
        const auto& pack = fresh.Asset<IAPSystem_PackConfigurable>("Pack");
        EXPECT_EQ(View(pack), testCase.expected);
        // Compared in both directions: a case that expects no error also fails if one is logged.
        EXPECT_EQ(fresh.Logged("Remote pack pack_coins_1"), testCase.logsError);
        // The log names the pack and the fault, never the whole remote text.
        if (testCase.logsError) {
            for (const auto& line : fresh.logs) {
                EXPECT_EQ(line.find(testCase.text), std::string::npos) << line;
            }
        }
    }
}

TEST_F(RemotePackTest, EveryFetchRereadsAndABrokenOneKeepsTheLastGoodPack) {
    auto& pack = Load();
    EXPECT_EQ(View(pack), kAsWritten);

    remote.values["pack_coins_1"] =
        R"({"active": true, "code": "coins_small", "priceUSD": 0.99, "priceEUR": -1,
            "rewards": [{"itemName": "Coins", "amount": 650}]})";
    Asset<BoolEvent>("OnFetch").Invoke(true);
    const PackView tuned{true, "coins_small", "", 0.99f, 0.99f, false, {{"Coins", 650}}};
    EXPECT_EQ(View(pack), tuned);

    // Well-formed JSON, but Gems is not declared in kPack, so the record is refused and the
    // 650-coin pack stays.
    remote.values["pack_coins_1"] = R"({"active": true, "rewards": [{"itemName": "Gems", "amount": 1}]})";
    Asset<BoolEvent>("OnFetch").Invoke(true);
    EXPECT_EQ(View(pack), tuned);

    // An emptied value does not bring back the written pack either; the last good record remains.
    remote.values["pack_coins_1"] = "";
    Asset<BoolEvent>("OnFetch").Invoke(true);
    EXPECT_EQ(View(pack), tuned);

    // The tuned pack is what a purchase gives.
    pack.InstantAwardItems("purchase");
    // Gives 650 from the tuned record, not the 500 written in the assets.
    EXPECT_EQ(Asset<Resource>("Coins").Value(), 650);
}

TEST_F(RemotePackTest, AnInactivePackIsNotShownInTheShop) {
    // Set before Load, so the pack is already inactive when the shop entry first looks at it.
    remote.values["pack_coins_1"] = R"({"active": false, "code": "coins_small"})";
    auto& pack = Load();
    auto& root = LoadScene(R"y(
nodes:
  - name: Entry
    components:
      - {type: UI_IAPPack, pack: Pack}
)y");
    Step();
    auto* entry = root.Find("Entry");
    ASSERT_NE(entry, nullptr);
    auto* view = entry->GetComponent<UI_IAPPack>();
    // The entry decides in Activated whether to show its node, so the test calls it here and again
    // after the pack has been switched on.
    view->Activated();
    EXPECT_FALSE(entry->ActiveSelf());

    remote.values["pack_coins_1"] = R"({"active": true, "code": "coins_small"})";
    Asset<BoolEvent>("OnFetch").Invoke(true);
    ASSERT_TRUE(pack.Active());
    view->Activated();
    EXPECT_TRUE(entry->ActiveSelf());
}

}  // namespace
}  // namespace tj
