#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_stopwatch.h"
#include "services/ads/ad_units.h"

namespace tj {

class AdsSystem;
class QU_AdBase;

/// What every format's handler keeps: its ads in unit-list order, built when the ad units are set up (an
/// empty unit id is reported and kept), and the questions asked of them. A handler without any unit stays
/// uninitialised. T is the format's ad class.
template <typename T>
class QU_AdsHandlerBase {
public:
    QU_AdsHandlerBase(AdsSystem& owner, AdFormat format) : _owner(owner), _format(format) {}
    virtual ~QU_AdsHandlerBase() = default;
    QU_AdsHandlerBase(const QU_AdsHandlerBase&) = delete;
    QU_AdsHandlerBase& operator=(const QU_AdsHandlerBase&) = delete;

    /// Builds one ad per unit and starts their loads.
    void Init(AdsSystem& system, const std::vector<AdUnit>& units);
    void Destroy();
    [[nodiscard]] bool Initialized() const { return _initialized; }
    [[nodiscard]] AdFormat Format() const { return _format; }

    /// The loaded ad with the highest revenue; on equal revenue the earlier one. Null when none is loaded.
    [[nodiscard]] T* GetHighestPriorityLoadedAd() const;
    [[nodiscard]] T* FirstNonHighCpmAd() const;
    [[nodiscard]] bool IsLoaded() const { return GetHighestPriorityLoadedAd() != nullptr; }
    [[nodiscard]] bool IsLoading() const;
    [[nodiscard]] int LoadedCount() const;
    [[nodiscard]] int LoadingCount() const;
    /// The smallest real seconds since a load call of its ads, if any was made.
    [[nodiscard]] std::optional<double> LastLoad() const;
    [[nodiscard]] const std::vector<std::unique_ptr<T>>& Ads() const { return _ads; }
    [[nodiscard]] T* Find(const std::string& adUnitId) const;
    /// Loads again every ad that is not loaded (after a long stay in the background).
    void ReloadUnloaded();

protected:
    /// Runs once the ads are built, before their first loads.
    virtual void OnBuilt() {}
    /// Runs after the first loads have started, when the handler has any ad.
    virtual void OnInitialized() {}
    [[nodiscard]] AdsSystem& Owner() const { return _owner; }
    [[nodiscard]] bool HasSystem() const { return _system != nullptr; }
    [[nodiscard]] const char* FormatName() const { return AdFormatName(_format); }

private:
    AdsSystem& _owner;
    AdFormat _format;
    AdsSystem* _system = nullptr;
    bool _initialized = false;
    std::vector<std::unique_ptr<T>> _ads;
};

/// What interstitials and rewarded ads share beyond that: the common refusals (a handler that never
/// started, a player the rewards app restricted or banned) and the report of each attempt.
/// `lastShowTimer` runs from the handler's start and restarts at each ad shown.
template <typename T>
class QU_BaseFullScreenAdsHandler : public QU_AdsHandlerBase<T> {
public:
    using QU_AdsHandlerBase<T>::QU_AdsHandlerBase;

    [[nodiscard]] bool CheckCommonConditions(const std::string& placement, std::string& result);
    /// Sends "ad_show_attempt" for the ad; an empty status is computed from the ad.
    void ReportAdAttemptEvent(const QU_AdBase* ad, const std::string& placement, std::string status,
                              bool withAdInfo, bool asReward);
    [[nodiscard]] AdStopwatch& LastShowTimer() { return _lastShowTimer; }
    [[nodiscard]] const AdStopwatch& LastShowTimer() const { return _lastShowTimer; }

protected:
    void OnBuilt() override;

private:
    AdStopwatch _lastShowTimer;
};

}  // namespace tj
