#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class AdsSystem;
class IntArrayVariable;
class InternetReachability;
class PopupEvent;
class ProcessesVariable;
class SimpleEvent;
class TimeOffsetVariable;

/// The rewarded-ad tool's configuration (`GameConfig_AdsTools`): whether the times of rewarded ads are kept
/// and how many, the testing clock they are read from, and the table of processes that blocks input.
class QuorvelGameConfig_AdsTools final : public Asset {
public:
    void Describe(Fields& fields) override;
    bool saveRewardedAdsTimestamps = false;
    int maxRewardedAdsTimestampsCount = 0;
    bool useTimeOffset = false;
    Ref<TimeOffsetVariable> timeOffsetVariable;
    Ref<ProcessesVariable> globalInputBlocker;
};

/// Wraps a rewarded request for callers that want it whole: input stays blocked (the process "rewarded ad")
/// until the request ends, each ending reaches the main thread, a reward's time is kept in a bounded list,
/// and an unavailable ad is reported and explained with a popup (with or without a connection).
///
/// Data: `adsSystem`, `onOpenGenericPopup`, `onCloseGenericPopup`, `internetReachability`,
/// `rewardedAdsTimestamps`, `config` (GameConfig_AdsTools).
class RewardedAdsHandler final : public Asset {
public:
    static constexpr const char* kProcess = "rewarded ad";

    void Describe(Fields& fields) override;

    void ShowRewardAd(const std::string& placement, std::function<void()> rewardAction,
                      std::function<void()> notRewardedAction, std::function<void()> notLoadedAction);

    /// The newest `max` of the times with `now` appended; none when `max` is 0 or less.
    [[nodiscard]] static std::vector<int> KeepNewest(std::vector<int> times, int now, int max);

private:
    void RecordReward();
    [[nodiscard]] int Now() const;
    void EndProcess();

    Ref<AdsSystem> _adsSystem;
    Ref<PopupEvent> _onOpenGenericPopup;
    Ref<SimpleEvent> _onCloseGenericPopup;
    Ref<InternetReachability> _internetReachability;
    Ref<IntArrayVariable> _rewardedAdsTimestamps;
    Ref<QuorvelGameConfig_AdsTools> _config;
};

}  // namespace tj
