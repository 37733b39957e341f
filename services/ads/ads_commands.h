#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/bus/command.h"
#include "framework/contracts/service_commands.h"

namespace tj {

/// The whole ads command group as the ads system serves it; the group's first command, which lower folders
/// send, is declared with the framework's contracts.
struct AdsServiceCommands : AdsCommands {
    static inline const Command GetStatus{kGroup, "GetStatus"};
    static inline const Command AreAdsDisabled{kGroup, "AreAdsDisabled"};
    static inline const Command ShowMediationDebugger{kGroup, "ShowMediationDebugger"};
    static inline const Command TestShowInterstitial{kGroup, "TestShowInterstitial"};
    /// RewardedAdRequest.
    static inline const Command AttemptShowRewarded{kGroup, "AttemptShowRewarded"};
    static inline const Command RewardedAdsTimePassedSinceShown{kGroup, "RewardedAdsTimePassedSinceShown"};
    static inline const Command InterstitialAdsTimePassedSinceShown{kGroup,
                                                                    "InterstitialAdsTimePassedSinceShown"};
    static inline const Command IsAllReady{kGroup, "IsAllReady"};
    static inline const Command IsBannerReady{kGroup, "IsBannerReady"};
    static inline const Command IsInterstitialReady{kGroup, "IsInterstitialReady"};
    static inline const Command IsRewardedReady{kGroup, "IsRewardedReady"};
    static inline const Command InfoAsParameters{kGroup, "InfoAsParameters"};
    /// A bool: show or hide.
    static inline const Command ShowBanner{kGroup, "ShowBanner"};
    static inline const Command ShowMRec{kGroup, "ShowMRec"};
    static inline const Command GetAdsDisabledReason{kGroup, "GetAdsDisabledReason"};
    /// AnalyticsEvent: an ad event for the debug counter.
    static inline const Command LogAdEvent{kGroup, "LogAdEvent"};
    // Members of the group that this game's ads system does not serve.
    static inline const Command EnableAudioAds{kGroup, "EnableAudioAds"};
    static inline const Command DisableAudioAds{kGroup, "DisableAudioAds"};
    static inline const Command GetAudioAdsStatus{kGroup, "GetAudioAdsStatus"};
    static inline const Command IsAudioAdsLevelLimitReached{kGroup, "IsAudioAdsLevelLimitReached"};
    static inline const Command GetANRDeviceGroupActions{kGroup, "GetANRDeviceGroupActions"};
    static inline const Command ShouldShowMediationDebugger{kGroup, "ShouldShowMediationDebugger"};
};

/// What `AttemptShowRewarded` carries: the placement and the three endings, exactly one of which runs.
struct RewardedAdRequest {
    std::string placement;
    std::function<void()> onRewarded;
    std::function<void()> onNotRewarded;
    std::function<void()> onNotLoaded;
};

/// What `AttemptShowInterstitial` may carry beyond the framework's request: canvas events and their wait.
struct InterstitialAdRequest {
    std::string placement;
    std::function<void()> onClosed;
    bool sendCanvasEvents = false;
    float waitDuration = 0.5F;
    std::function<void()> onAdWillBeShown;
};

/// The ads' bus events: loads, failures and openings per format, and the service's start (a pair of the
/// success flag and the country code).
struct AdsEvents {
    static constexpr std::string_view kGroup = "AdsEvents";
    static inline const Event BannerLoad{kGroup, "BannerLoad"};
    static inline const Event BannerLoadFailed{kGroup, "BannerLoadFailed"};
    static inline const Event BannerOpened{kGroup, "BannerOpened"};
    static inline const Event RewardedLoad{kGroup, "RewardedLoad"};
    static inline const Event RewardedLoadFailed{kGroup, "RewardedLoadFailed"};
    static inline const Event RewardedOpened{kGroup, "RewardedOpened"};
    static inline const Event InterstitialLoad{kGroup, "InterstitialLoad"};
    static inline const Event InterstitialLoadFailed{kGroup, "InterstitialLoadFailed"};
    static inline const Event InterstitialOpened{kGroup, "InterstitialOpened"};
    static inline const Event RecLoad{kGroup, "RecLoad"};
    static inline const Event RecLoadFailed{kGroup, "RecLoadFailed"};
    static inline const Event RecOpened{kGroup, "RecOpened"};
    static inline const Event OnSdkInitialized{kGroup, "OnSdkInitialized"};
};

/// What `AdsEvents.OnSdkInitialized` carries.
struct AdsSdkInitialized {
    bool success = false;
    std::string countryCode;
};

}  // namespace tj
