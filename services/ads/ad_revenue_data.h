#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/variables/persistent_variable.h"
#include "framework/variables/serializers.h"
#include "services/ads/ad_units.h"

namespace tj {

/// The paid impressions of one format over the whole install: how many, their sum, and the cheapest and
/// dearest with the payment they were and whether each was the first impression of its ad. A cost per
/// mille is the impression's revenue times 1000.
struct AdRevenueByType {
    int payments = 0;
    double total = 0;
    double minCpm = 0;                 // min_cpm
    double minCpmPaymentIndex = 0;     // min_cpm_payment_index
    double minCpmFirstImpression = 0;  // min_cpm_first_impression: 1 when it was
    double maxCpm = 0;                 // max_cpm
    double maxCpmPaymentIndex = 0;     // max_cpm_payment_index
    double maxCpmFirstImpression = 0;  // max_cpm_first_impression

    void Add(double revenue, bool firstImpression);
    bool operator==(const AdRevenueByType&) const = default;
};

/// The ad revenue of the install, per format; stored.
struct AdRevenueData {
    AdRevenueByType banner;
    AdRevenueByType mrec;
    AdRevenueByType interstitial;
    AdRevenueByType rewarded;
    AdRevenueByType audio;

    [[nodiscard]] AdRevenueByType& Of(AdFormat format);
    [[nodiscard]] double Lifetime() const;
    bool operator==(const AdRevenueData&) const = default;
};

void to_json(nlohmann::ordered_json& json, const AdRevenueData& data);
void from_json(const nlohmann::ordered_json& json, AdRevenueData& data);

class AdRevenueDataVariable final
    : public ReactiveVariable_CustomSerialized<AdRevenueData, CustomSerializer_JSON_Rich<AdRevenueData>> {};

}  // namespace tj
