/*
 * Keeps running revenue statistics per ad format and converts them to and from JSON. Add updates
 * one format's record for each paid impression, Of picks the record for a format, and Lifetime
 * sums the totals. Writing and reading share one field list, so the stored keys cannot drift apart
 * between the two directions.
 */
#include "services/ads/ad_revenue_data.h"

#include <nlohmann/json.hpp>

#include "framework/variables/serializers_json.h"

namespace tj {
namespace {

constexpr double kMille = 1000;

// Record is deduced as const when writing and as mutable when reading, which lets one template
// serve both.
template <typename Record, typename Visitor>
void VisitFields(Record& record, Visitor&& visit) {
    visit("payments", record.payments);
    visit("total", record.total);
    visit("min_cpm", record.minCpm);
    visit("min_cpm_payment_index", record.minCpmPaymentIndex);
    visit("min_cpm_first_impression", record.minCpmFirstImpression);
    visit("max_cpm", record.maxCpm);
    visit("max_cpm_payment_index", record.maxCpmPaymentIndex);
    visit("max_cpm_first_impression", record.maxCpmFirstImpression);
}

nlohmann::ordered_json ToJson(const AdRevenueByType& record) {
    auto json = nlohmann::ordered_json::object();
    VisitFields(record, [&](const char* key, const auto& field) { json[key] = field; });
    return json;
}

AdRevenueByType FromJson(const nlohmann::ordered_json& json, const char* key) {
    AdRevenueByType record;
    const auto found = json.find(key);
    // A format that is missing from the stored data, or is not an object, starts again from zeros
    // instead of failing the whole load.
    if (found == json.end() || !found->is_object()) {
        return record;
    }
    VisitFields(record, [&](const char* name, auto& field) {
        if (const auto value = found->find(name); value != found->end() && value->is_number()) {
            // Numbers are fetched as double and cast to the field's own type, because payments is
            // an int while the other fields are doubles.
            field = static_cast<std::remove_reference_t<decltype(field)>>(value->template get<double>());
        }
    });
    return record;
}

}  // namespace

void AdRevenueByType::Add(double revenue, bool firstImpression) {
    const double cpm = revenue * kMille;
    ++payments;
    total += revenue;
    // The first payment sets both extremes, since the initial 0 is no real price. Revenues of
    // 0.002, 0.005 and 0.001 give costs per mille of 2, 5 and 1: the minimum ends as 1 at payment
    // 3, the maximum as 5 at payment 2. Comparisons are strict, so a tie keeps the earlier
    // payment.
    if (payments == 1 || cpm < minCpm) {
        minCpm = cpm;
        minCpmPaymentIndex = payments;
        minCpmFirstImpression = firstImpression ? 1 : 0;
    }
    if (payments == 1 || cpm > maxCpm) {
        maxCpm = cpm;
        maxCpmPaymentIndex = payments;
        maxCpmFirstImpression = firstImpression ? 1 : 0;
    }
}

AdRevenueByType& AdRevenueData::Of(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::MRec:
            return mrec;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
    }
    return banner;
}

double AdRevenueData::Lifetime() const {
    // Audio has no AdFormat value and cannot be reached through Of, so it has to be added here by
    // name.
    return banner.total + mrec.total + interstitial.total + rewarded.total + audio.total;
}

void to_json(nlohmann::ordered_json& json, const AdRevenueData& data) {
    json = {{"banner", ToJson(data.banner)},
            {"mrec", ToJson(data.mrec)},
            {"interstitial", ToJson(data.interstitial)},
            {"rewarded", ToJson(data.rewarded)},
            {"audio", ToJson(data.audio)}};
}

void from_json(const nlohmann::ordered_json& json, AdRevenueData& data) {
    if (!json.is_object()) {
        throw nlohmann::ordered_json::type_error::create(302, "the ad revenue is not an object", &json);
    }
    data.banner = FromJson(json, "banner");
    data.mrec = FromJson(json, "mrec");
    data.interstitial = FromJson(json, "interstitial");
    data.rewarded = FromJson(json, "rewarded");
    data.audio = FromJson(json, "audio");
}

template struct CustomSerializer_JSON_Rich<AdRevenueData>;

}  // namespace tj
