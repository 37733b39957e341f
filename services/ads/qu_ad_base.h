#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/trackable.h"
#include "services/ads/ad_units.h"
#include "services/ads/local/ad_service.h"

namespace tj {

class AdsSystem;

/// One ad unit's ad and its life: idle, loading, loaded, showing, closed, and loading again. It starts its
/// loads itself, under the rules that keep a device from asking too often (not while loaded or showing,
/// not twice within 30 seconds, not offline after a failure), retries failed loads on the unit's own cycle
/// when it has one, and loads again one second after it closes. It reports every load, display, click and
/// payment to analytics. The service's answers reach it on the main thread, through its system; answers
/// for other units are not its concern. The formats derive from it for showing.
class QU_AdBase : public Trackable {
public:
    static constexpr double kLoadTimeout = 30;
    static constexpr double kReloadAfterClose = 1;

    QU_AdBase(AdsSystem& system, AdFormat format, AdUnit unit);
    ~QU_AdBase() override = default;
    QU_AdBase(const QU_AdBase&) = delete;
    QU_AdBase& operator=(const QU_AdBase&) = delete;

    [[nodiscard]] const AdUnit& Unit() const { return _unit; }
    [[nodiscard]] const std::string& Id() const { return _unit.Id(); }
    [[nodiscard]] AdFormat Format() const { return _format; }
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] bool IsLoading() const { return _loading; }
    [[nodiscard]] bool IsShowing() const { return _showing; }
    [[nodiscard]] bool LoadFailed() const { return _loadFailed; }
    [[nodiscard]] int LoadAttempts() const { return _loadAttempts; }
    [[nodiscard]] int TotalLoadFails() const { return _totalLoadFails; }
    [[nodiscard]] const std::string& Guid() const { return _guid; }
    /// What its current load is expected to pay, or -1 without one.
    [[nodiscard]] double Revenue() const { return _loaded ? _lastLoad.revenue : -1; }
    /// Real seconds since its last load call; none before the first.
    [[nodiscard]] std::optional<double> SecondsSinceLoadCall() const;
    [[nodiscard]] const AdInfo& LastLoadInfo() const { return _lastLoad; }
    [[nodiscard]] bool FirstImpression() const { return _firstImpression; }
    /// Whether its current show pays a reward.
    [[nodiscard]] virtual bool AsReward() const { return _format == AdFormat::Rewarded; }

    void Load();

    // The service's answers, on the main thread.
    void HandleLoaded(const AdInfo& info);
    void HandleLoadFailed(const AdError& error);
    virtual void HandleDisplayed(const AdInfo& info);
    virtual void HandleDisplayFailed(const AdInfo& info, const AdError& error);
    void HandleClicked(const AdInfo& info);
    virtual void HandleHidden(const AdInfo& info);
    void HandleRevenuePaid(const AdInfo& info);
    virtual void HandleRewardEarned(const AdInfo& info) { (void)info; }

    Signal<> OnClosed;
    Signal<> OnAdDisplayed;
    Signal<> OnAdLoaded;
    Signal<> OnAdLoadFailed;

protected:
    /// Logs, records the show and asks the service to show the ad.
    void BeginShow();
    /// The ad left the screen (hidden, or failed to display): tells the listeners and loads the next one
    /// a second later.
    void Closed();
    [[nodiscard]] AdsSystem& System() const { return _system; }
    void SetLoaded(bool loaded) { _loaded = loaded; }
    void SetShowing(bool showing) { _showing = showing; }

private:
    void SendRequestEnd(const char* status, const AdWaterfall& waterfall, const std::string& winner);

    AdsSystem& _system;
    AdFormat _format;
    AdUnit _unit;
    std::string _guid;
    std::optional<double> _loadCalledAt;
    int _loadAttempts = 0;
    int _totalLoadFails = 0;
    bool _loadFailed = false;
    bool _loading = false;
    bool _loaded = false;
    bool _showing = false;
    bool _firstImpression = true;
    AdInfo _lastLoad;
    AdError _lastError;
    std::string _placement;
};

}  // namespace tj
