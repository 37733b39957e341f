/*
 * Surrounds a rewarded request with the work its callers would otherwise repeat. ShowRewardAd
 * blocks input, wraps the three caller actions and passes them to the ads system, and each wrapper
 * lifts the block before it runs the caller's action. After a reward the time is added to a stored
 * list; when no ad is available, an event is logged and a popup opened.
 */
#include "services/ads/rewarded_ads_tool.h"

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/shell/time/timer_with_offset_variable.h"
#include "framework/variables/dispatcher.h"
#include "framework/variables/processes_variable.h"
#include "framework/variables/variable_kinds.h"
#include "services/ads/ads_system.h"
#include "services/ads/internet_reachability.h"
#include "services/ads/managers/ads_popups.h"

namespace tj {

void QuorvelGameConfig_AdsTools::Describe(Fields& fields) {
    fields("saveRewardedAdsTimestamps", saveRewardedAdsTimestamps);
    fields("maxRewardedAdsTimestampsCount", maxRewardedAdsTimestampsCount);
    fields("useTimeOffset", useTimeOffset);
    fields("timeOffsetVariable", timeOffsetVariable);
    fields("globalInputBlocker", globalInputBlocker);
}

void RewardedAdsHandler::Describe(Fields& fields) {
    fields.Required("adsSystem", _adsSystem);
    fields("onOpenGenericPopup", _onOpenGenericPopup);
    fields("onCloseGenericPopup", _onCloseGenericPopup);
    fields("internetReachability", _internetReachability);
    fields("rewardedAdsTimestamps", _rewardedAdsTimestamps);
    fields.Required("config", _config);
}

// Trims to max however long the list already was, so a lowered limit takes effect at the next
// reward. With max 3, {10, 20, 30} and now 40 give {20, 30, 40}; with max 2 they give {30, 40}. A
// max of 0 or less returns an empty list, which RecordReward then stores over the old one.
std::vector<int> RewardedAdsHandler::KeepNewest(std::vector<int> times, int now, int max) {
    if (max <= 0) {
        return {};
    }
    times.push_back(now);
    if (static_cast<int>(times.size()) > max) {
        times.erase(times.begin(), times.end() - max);
    }
    return times;
}

int RewardedAdsHandler::Now() const {
    // The offset clock needs both the switch and the variable; otherwise the world's clock is
    // used.
    if (_config->useTimeOffset && _config->timeOffsetVariable) {
        return static_cast<int>(_config->timeOffsetVariable->Now());
    }
    return static_cast<int>(GetWorld().GetClock().UnixSeconds());
}

void RewardedAdsHandler::EndProcess() {
    // Must mirror the AddProcess call in ShowRewardAd, with the same name and count, or input
    // would stay blocked.
    if (auto* blocker = _config->globalInputBlocker.Get()) {
        blocker->RemoveProcess(kProcess, 1);
    }
}

void RewardedAdsHandler::RecordReward() {
    if (!_config->saveRewardedAdsTimestamps || !_rewardedAdsTimestamps) {
        return;
    }
    _rewardedAdsTimestamps->SetValue(
        KeepNewest(_rewardedAdsTimestamps->Value(), Now(), _config->maxRewardedAdsTimestampsCount));
}

void RewardedAdsHandler::ShowRewardAd(const std::string& placement, std::function<void()> rewardAction,
                                      std::function<void()> notRewardedAction,
                                      std::function<void()> notLoadedAction) {
    // Blocks before the request is made, because a refused attempt calls onNotLoaded before
    // AttemptShow returns, and its removal must find the process already added.
    if (auto* blocker = _config->globalInputBlocker.Get()) {
        blocker->AddProcess(kProcess, 1);
    }
    auto& world = GetWorld();
    auto onRewarded = [this, &world, rewardAction = std::move(rewardAction)] {
        // The action is copied into the posted task, since the task may run after this lambda has
        // returned.
        Dispatcher::RunOnMain(world, *this, [this, rewardAction] {
            EndProcess();
            if (rewardAction) {
                rewardAction();
            }
            RecordReward();
        });
    };
    auto onNotRewarded = [this, &world, notRewardedAction = std::move(notRewardedAction)] {
        Dispatcher::RunOnMain(world, *this, [this, notRewardedAction] {
            EndProcess();
            if (notRewardedAction) {
                notRewardedAction();
            }
        });
    };
    // Unlike the other two endings this one is not posted through the dispatcher: it runs directly
    // wherever it is called.
    auto onNotLoaded = [this, &world, placement, notLoadedAction = std::move(notLoadedAction)] {
        EndProcess();
        if (notLoadedAction) {
            notLoadedAction();
        }
        CustomAnalyticsShortcuts::LogEvent(world, "ad_unavailable_rewarded",
                                           {Parameter("location", placement)});
        // Without a reachability object the device is taken to be online, so the popup does not
        // blame the connection.
        const bool online = !_internetReachability || _internetReachability->HasInternet();
        AdsPopups::Open(_onOpenGenericPopup.Get(), _onCloseGenericPopup.Get(), AdsPopups::kNoAdsTitle,
                        online ? AdsPopups::kAdsUnavailable : AdsPopups::kAdsUnavailableInternet);
    };
    std::string result;
    _adsSystem->RewardedAds().AttemptShow(placement, result, std::move(onRewarded), std::move(onNotRewarded),
                                          std::move(onNotLoaded));
}

}  // namespace tj
