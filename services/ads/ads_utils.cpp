/*
 * Turns an ad's state and format into the short strings used in reports, and sends those reports.
 * A refused show goes to the log, to analytics and, if there is a bus, over it as a command,
 * whereas an empty ad id is only logged, as an error.
 */
#include "services/ads/ads_utils.h"

#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "services/ads/ads_commands.h"
#include "services/ads/qu_ad_base.h"
#include "services/analytics/analytics_sink.h"

namespace tj {

std::string AdsUtils::AttemptStatus(const QU_AdBase* ad) {
    if (ad == nullptr) {
        return "unknown";
    }
    if (ad->IsLoaded()) {
        return "success";
    }
    // Tested before IsLoading, so an ad with one counted attempt that is loading again gives
    // "no_fill", not "loading".
    if (ad->LoadAttempts() > 0) {
        return "no_fill";
    }
    return ad->IsLoading() ? "loading" : "unknown";
}

void AdsUtils::QuickReportConditionsViolated(World& world, AdFormat format, const std::string& placement,
                                             const std::string& result, int level) {
    AdsLogger.Log("AttemptShow: " + placement + " " + result, LogSeverity::Info, {SubChannel(format)});
    std::vector<Parameter> parameters{Parameter("format", AdFormatName(format)),
                                      Parameter("placement", placement), Parameter("status", result),
                                      Parameter("level", level)};
    CustomAnalyticsShortcuts::LogEvent(world, "ad_show_attempt", parameters);
    // Without a bus, the analytics event above has still been sent. The list is moved here because
    // this is its last use; LogEvent must come first, while it is still filled.
    if (auto* bus = Facade::Instance(world)) {
        bus->Execute(AdsServiceCommands::LogAdEvent,
                     AnalyticsEvent{"ad_show_attempt", std::move(parameters)});
    }
}

void AdsUtils::ReportEmptyAdId(AdFormat format) {
    AnalyticsLogger.Log(std::string("Empty ad id for format: ") + AdFormatName(format), LogSeverity::Error);
}

std::string AdsUtils::SubChannel(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MRec:
            return "MRec";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value outside the four cases.
    return "Ads";
}

}  // namespace tj
