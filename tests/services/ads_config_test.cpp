/*
 * Checks the ads settings and the small rules built on them: reading and writing the JSON,
 * matching a user's network and campaign to an override, evaluating condition text, spacing load
 * retries and keeping revenue extremes. Nothing here needs a running ads system; values go in and
 * results are compared directly. Several tests walk a table of cases and print the case's own text
 * on failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "services/ads/ad_revenue_data.h"
#include "services/ads/ad_system_config.h"
#include "services/ads/ad_units.h"
#include "services/ads/ads_expression.h"

namespace tj {
namespace {

// Parsing and conversion both throw nlohmann exceptions, and neither is caught here, so a test can
// expect them. "[1, 2]" parses as JSON and is refused in the conversion, because it is not an
// object.
AdSystemConfig Read(const std::string& json) {
    return nlohmann::ordered_json::parse(json).get<AdSystemConfig>();
}

TEST(AdSystemConfig, AbsentKeysAndValuesOfAnotherKindReadAsZero) {
    const auto config = Read(R"({"banner_start": 8, "min_time_between_ads": 180.5, "ads_disabled": "yes",
                                 "interstitial_start": "12", "appopen_enabled": true, "unknown": 1})");
    EXPECT_EQ(config.bannerStart, 8);
    EXPECT_FLOAT_EQ(config.minTimeBetweenAds, 180.5F);
    EXPECT_FALSE(config.adsDisabled);
    // The text "12" is not converted to a number, just as "yes" above does not become true.
    EXPECT_EQ(config.interstitialStart, 0);
    EXPECT_TRUE(config.appopenEnabled);
    EXPECT_EQ(config.adBreaksCooldown, 0);

    // Every field is written under its key and reads back the same.
    auto full = config;
    // Set to values other than zero, so that a key lost in writing would read back as zero and
    // break the equality below.
    full.secondBidderExtraMarkup = 1.5F;
    full.cpmCeilMinPayments = 3;
    const nlohmann::ordered_json written = full;
    // Pins the number of written keys; a field added to or removed from the JSON has to change
    // this number too.
    EXPECT_EQ(written.size(), 30u);
    EXPECT_EQ(written.get<AdSystemConfig>(), full);
    EXPECT_THROW(Read("[1, 2]"), nlohmann::json::exception);
}

TEST(AdCondition, MatchesEachFieldByTextAlternativesOrWildcard) {
    struct Case {
        AdCondition condition;
        const char* network;
        const char* campaign;
        bool valid;
    };
    // An empty field or "*" matches anything, even empty text. Otherwise one of the parts between
    // "|" must occur in the value, ignoring case: "facebook|google" accepts "googleadwords_int"
    // through its second part. All fields must agree, so "organic" with "winter" fails on the
    // campaign "summer_sale" although the network fits.
    const std::array cases = {
        Case{{"", "*", ""}, "", "", true},
        Case{{"google", "", ""}, "Google Ads", "", true},
        Case{{"google", "", ""}, "", "", false},
        Case{{"facebook|google", "", ""}, "googleadwords_int", "", true},
        Case{{"facebook|google", "", ""}, "unity", "", false},
        Case{{"organic", "winter", ""}, "organic", "summer_sale", false},
        Case{{"ORGANIC", "sale", ""}, "Organic", "summer_SALE", true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.condition.IsValid(test.network, test.campaign, "site"), test.valid)
            << test.condition.network << " / " << test.condition.campaign;
    }
}

TEST(AdSystemConfigOverrides, TheLastMatchingOverrideWins) {
    const auto overrides = nlohmann::ordered_json::parse(R"({"overrides": [
        {"name": "any paid", "conditions": [{"network": "ads"}], "config": {"interstitial_start": 20}},
        {"name": "nothing", "conditions": [{"network": "tv"}], "config": {"interstitial_start": 30}},
        {"name": "google", "conditions": [{"network": "x"}, {"network": "google"}], "config": {"banner_start": 2}}
    ]})")
                               .get<AdSystemConfigOverrides>();
    // "googleads" contains both "ads" and "google", so the first and third overrides match and the
    // third is returned. Its condition "x" does not match, which shows that one matching condition
    // is enough.
    const auto* match = overrides.Match("googleads", "", "");
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->name, "google");
    EXPECT_EQ(match->config.bannerStart, 2);
    // Overrides are not merged: the first one also matched and sets 20, but the winner leaves this
    // key out and so reads as zero.
    EXPECT_EQ(match->config.interstitialStart, 0);
    EXPECT_EQ(overrides.Match("radio", "", ""), nullptr);
}

TEST(AdsExpression, EvaluatesComparisonsWithPrecedenceAndRefusesMalformedText) {
    const AdsExpression::Values values{{"level", 20.0}, {"network", std::string("Organic")}};
    struct Case {
        const char* text;
        std::optional<bool> result;
    };
    // Text compares without regard to case, so 'organic' equals the value "Organic". An empty
    // optional means refusal rather than false: a missing operand, an unknown name, ordering of
    // text, a number against text, an open parenthesis, leftover words or empty text.
    const std::array cases = {
        Case{"true", true},
        Case{"level >= 20", true},
        Case{"level > 20", false},
        Case{"network == 'organic'", true},
        Case{"network != \"organic\"", false},
        Case{"false || level < 30 && network == 'organic'", true},
        Case{"(false || level < 30) && !true", false},
        Case{"!(level == 20)", false},
        Case{"level >=", std::nullopt},
        Case{"country == 'de'", std::nullopt},
        Case{"network > 'a'", std::nullopt},
        Case{"level == 'x'", std::nullopt},
        Case{"(true", std::nullopt},
        Case{"true false", std::nullopt},
        Case{"", std::nullopt},
    };
    for (const auto& test : cases) {
        // A fresh string for each case, so a message from an earlier refusal cannot be taken for
        // this one's.
        std::string error;
        EXPECT_EQ(AdsExpression::Evaluate(test.text, values, &error), test.result) << test.text;
        EXPECT_EQ(error.empty(), test.result.has_value()) << test.text;
    }
}

TEST(AdUnit, RetriesOnItsCycleOnlyWhenItHasOne) {
    AdUnit unit;
    unit.refreshCycle = {5, 10, 30};
    EXPECT_EQ(unit.RetryDelay(1), std::nullopt);  // the cycle is switched off
    unit.useCustomRefreshCycle = true;
    EXPECT_EQ(unit.RetryDelay(1), 5);
    // Attempts count from 1, so attempt 3 takes the third delay, 30. Attempt 9 lies past the end
    // of the cycle and stays at that last delay.
    EXPECT_EQ(unit.RetryDelay(3), 30);
    EXPECT_EQ(unit.RetryDelay(9), 30);
    unit.refreshCycle.clear();
    EXPECT_EQ(unit.RetryDelay(1), std::nullopt);
}

TEST(AdRevenueByType, KeepsTheCheapestAndDearestPaymentWithTheirPlaces) {
    AdRevenueByType revenue;
    revenue.Add(0.002, true);
    revenue.Add(0.001, false);
    revenue.Add(0.004, false);
    EXPECT_EQ(revenue.payments, 3);
    EXPECT_DOUBLE_EQ(revenue.total, 0.007);
    // CPM is the payment times 1000: 0.001 gives 1 and 0.004 gives 4. The places count from 1, so
    // the cheapest payment is number 2 and the dearest number 3.
    EXPECT_DOUBLE_EQ(revenue.minCpm, 1);
    EXPECT_EQ(revenue.minCpmPaymentIndex, 2);
    // The flag belongs to the payment that holds the minimum. The first payment was added with
    // true, but the second one, added with false, took its place.
    EXPECT_EQ(revenue.minCpmFirstImpression, 0);
    EXPECT_DOUBLE_EQ(revenue.maxCpm, 4);
    EXPECT_EQ(revenue.maxCpmPaymentIndex, 3);

    AdRevenueData data;
    data.Of(AdFormat::Rewarded) = revenue;
    const nlohmann::ordered_json written = data;
    EXPECT_EQ(written.get<AdRevenueData>(), data);
}

}  // namespace
}  // namespace tj
