/*
 * Runs the load and show cycle of one ad unit through a few flags. Load asks the service, the
 * Handle methods take its answers, update the flags, report to analytics and signal listeners, and
 * a failure or a close schedules the next Load. Load tests all its own conditions, so timers can
 * call it blindly. Each load gets a new guid, which ties its later reports together.
 */
#include "services/ads/qu_ad_base.h"

#include <limits>

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"
#include "services/analytics/ad_attempt.h"

namespace tj {

QU_AdBase::QU_AdBase(AdsSystem& system, AdFormat format, AdUnit unit)
    : _system(system), _format(format), _unit(std::move(unit)) {}

bool QU_AdBase::IsLoaded() const {
    // Both must agree: the unit's own flag, which a derived show can clear at once, and the
    // service's view of the ad.
    return _loaded && _system.Service().IsReady(Id());
}

std::optional<double> QU_AdBase::SecondsSinceLoadCall() const {
    if (!_loadCalledAt) {
        return std::nullopt;
    }
    return _system.GetWorld().RealTime() - *_loadCalledAt;
}

void QU_AdBase::Load() {
    const auto sub = AdsUtils::SubChannel(_format);
    if (Id().empty()) {
        return;
    }
    // Being offline blocks a load only after a failure, so the first load goes out even without a
    // connection.
    if (_loadFailed && !_system.HasInternet()) {
        AdsLogger.Log(Id() + ": offline after a failed load, not loading", LogSeverity::Debug, {sub});
        return;
    }
    if (IsLoaded() || _showing) {
        return;
    }
    // A pending load blocks another one until it times out. If the last call was at 100 s, a call
    // at 120 s returns here, while one at 130 s asks again although no answer came.
    if (_loading && SecondsSinceLoadCall().value_or(kLoadTimeout) < kLoadTimeout) {
        return;
    }
    if (_unit.isHighCpm && !_system.AllowsHighCpmLoad(_unit)) {
        AdsLogger.Log("High CPM ad unit is not allowed to load.", LogSeverity::Info, {sub});
        return;
    }
    // The guid, time and flag are set before the service is asked, because the handlers of its
    // answer report with them.
    _guid = _system.NewGuid();
    _loadCalledAt = _system.GetWorld().RealTime();
    _loading = true;
    if (_system.ReportAdRequestStart()) {
        std::vector<Parameter> parameters{Parameter("ad_platform", AdsSystem::kAdPlatform),
                                          Parameter("guid", _guid),
                                          Parameter("ad_unit_id", Id()),
                                          Parameter("ad_format", AdFormatName(_format)),
                                          Parameter("total_memory", _system.TotalMemory()),
                                          Parameter("available_memory", "0")};
        CustomAnalyticsShortcuts::LogEvent(_system.GetWorld(), "ad_request_start", std::move(parameters));
    }
    _system.Service().Load(_format, Id());
}

void QU_AdBase::SendRequestEnd(const char* status, const AdWaterfall& waterfall, const std::string& winner) {
    const double latency = SecondsSinceLoadCall().value_or(0);
    // Latency is sent in whole milliseconds, so 1.25 s becomes 1250. The fill value follows from
    // the winner: 1 with a network name, 0 with the empty one a failed load passes.
    std::vector<Parameter> parameters{Parameter("ad_platform", AdsSystem::kAdPlatform),
                                      Parameter("guid", _guid),
                                      Parameter("format", AdFormatName(_format)),
                                      Parameter("ad_unit_id", Id()),
                                      Parameter("waterfall_name", waterfall.name),
                                      Parameter("status", status),
                                      Parameter("latency", static_cast<long long>(latency * 1000)),
                                      Parameter("winner_network", winner),
                                      Parameter("total_memory", _system.TotalMemory()),
                                      Parameter("available_memory", "0"),
                                      Parameter("fill_probability", winner.empty() ? 0.0 : 1.0)};
    CustomAnalyticsShortcuts::LogEvent(_system.GetWorld(), "ad_request_end", std::move(parameters));
}

void QU_AdBase::HandleLoaded(const AdInfo& info) {
    _system.SendWaterfallReport(_guid, info.waterfall);
    _loading = false;
    _loaded = true;
    _loadFailed = false;
    // Only the count of failures in a row restarts here; _totalLoadFails keeps growing over the
    // ad's whole life.
    _loadAttempts = 0;
    _lastLoad = info;
    if (_unit.isHighCpm) {
        CustomAnalyticsShortcuts::LogEvent(
            _system.GetWorld(), "high_cpm_loaded",
            {Parameter("type", AdFormatName(_format)), Parameter("priority", _unit.priority)});
    }
    SendRequestEnd("loaded", info.waterfall, info.networkName);
    // Emitted last, so that listeners already see the ad as loaded and can read its revenue.
    OnAdLoaded.Emit();
}

void QU_AdBase::HandleLoadFailed(const AdError& error) {
    _system.SendWaterfallReport(_guid, error.waterfall);
    ++_totalLoadFails;
    ++_loadAttempts;
    _loadFailed = true;
    _loading = false;
    _loaded = false;
    _lastError = error;
    SendRequestEnd("load_failed", error.waterfall, "");
    OnAdLoadFailed.Emit();
    // The delay is chosen by the total of failures, so a success in between does not restart the
    // cycle. Without a delay no retry is scheduled here, and the next load needs another caller.
    if (const auto delay = _unit.RetryDelay(_totalLoadFails)) {
        AdsLogger.Log(
            Id() + ": load failed (" + error.message + "), retrying in " + std::to_string(*delay) + "s",
            LogSeverity::Info, {AdsUtils::SubChannel(_format)});
        _system.GetWorld().GetScheduler().After(
            *this, *delay, [this] { Load(); }, true);
    }
}

void QU_AdBase::BeginShow() {
    AdsLogger.Log(Id() + ": Show()", LogSeverity::Debug, {AdsUtils::SubChannel(_format)});
    // Set before the service is asked; from here Load refuses until the ad is hidden or fails to
    // display.
    _showing = true;
    _system.Service().Show(_format, Id());
}

void QU_AdBase::HandleDisplayed(const AdInfo& info) {
    _placement = info.placement;
    OnAdDisplayed.Emit();
}

void QU_AdBase::HandleDisplayFailed(const AdInfo& info, const AdError& error) {
    CustomAnalyticsShortcuts::LogEvent(
        _system.GetWorld(), "ad_display_failed",
        {Parameter("guid", _guid), Parameter("network", info.networkName),
         Parameter("ad_format", AdFormatName(_format)), Parameter("creative_name", info.creativeId),
         Parameter("ad_unit_id", Id()), Parameter("placement", info.placement),
         Parameter("error_code", error.code)});
    // Must be cleared before Closed, whose listeners may call Load, which returns early while the
    // ad is showing.
    _showing = false;
    Closed();
}

void QU_AdBase::HandleHidden(const AdInfo&) {
    _showing = false;
    // The high-CPM show is reported when the ad is hidden, not when it appears, so a failed
    // display never counts.
    if (_unit.isHighCpm) {
        CustomAnalyticsShortcuts::LogEvent(
            _system.GetWorld(), "high_cpm_shown",
            {Parameter("type", AdFormatName(_format)), Parameter("priority", _unit.priority)});
    }
    Closed();
}

void QU_AdBase::Closed() {
    OnClosed.Emit();
    _system.GetWorld().GetScheduler().After(
        *this, kReloadAfterClose, [this] { Load(); }, true);
}

void QU_AdBase::HandleClicked(const AdInfo& info) {
    // Each click is logged twice with the same parameters, once under the plain name and once with
    // the count added: a count of 3 gives "c_ad_clicked_3". The first call copies the parameters
    // because the second still needs them.
    const int clicks = _system.CountClick();
    std::vector<Parameter> parameters{Parameter("guid", _guid),
                                      Parameter("network", info.networkName),
                                      Parameter("ad_format", AdFormatName(_format)),
                                      Parameter("creative_name", info.creativeId),
                                      Parameter("ad_unit_id", Id()),
                                      Parameter("placement", info.placement)};
    CustomAnalyticsShortcuts::LogEvent(_system.GetWorld(), "c_ad_clicked", parameters);
    CustomAnalyticsShortcuts::LogEvent(_system.GetWorld(), "c_ad_clicked_" + std::to_string(clicks),
                                       std::move(parameters));
}

void QU_AdBase::HandleRevenuePaid(const AdInfo& info) {
    _system.RecordRevenue(*this, info);
    // Cleared after the call, since RecordRevenue receives this ad and FirstImpression() must
    // still be true for the first payment.
    _firstImpression = false;
}

}  // namespace tj
