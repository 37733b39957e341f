/*
 * Turns bus commands into calls on the ads system and wraps the answers in std::any.
 * ExecuteCommand guards each call: it checks that the system still exists and turns ordinary
 * exceptions into a log entry and an empty answer. Execute does the work as a chain of
 * comparisons, unpacking the parameters by their exact type. The endings callers pass in are
 * wrapped by Logged before they reach the ad handlers. The only state kept here is the count of ad
 * events.
 */
#include "services/ads/ads_subsystem.h"

#include "framework/bus/analytics.h"
#include "services/ads/ads_commands.h"
#include "services/ads/ads_system.h"
#include "services/ads/ads_utils.h"

namespace tj {
namespace {

/// Wraps a caller's ending so the log says when it ran.
std::function<void()> Logged(std::string what, std::function<void()> ending) {
    // The lambda owns the text and the ending, so it can run after the request is gone. The test
    // for an empty ending is needed because calling an empty std::function throws; the test
    // interstitial passes one.
    return [what = std::move(what), ending = std::move(ending)] {
        AdsLogger.Log(what, LogSeverity::Debug);
        if (ending) {
            ending();
        }
    };
}

}  // namespace

AdsSubsystem::AdsSubsystem(AdsSystem& system) : _system(system) {}

void AdsSubsystem::AddSupportedCommandGroups() {
    SupportCommands<AdsServiceCommands>();
}

std::any AdsSubsystem::ExecuteCommand(const Command& command, const std::any& parameters) {
    // Without the system the answer is an empty any, the same as after a failure, so a caller has
    // to check for a value before using it.
    auto* system = _system.Get();
    if (system == nullptr) {
        return {};
    }
    try {
        return Execute(*system, command, parameters);
    } catch (const CommandNotSupported&) {
        // Kept ahead of the general handler so that an unsupported command reaches the bus as
        // such, instead of being logged and answered with an empty any.
        throw;
    } catch (const std::exception& error) {
        AdsLogger.Log(command.ToString() + " failed: " + error.what(), LogSeverity::Error);
        return {};
    }
}

std::any AdsSubsystem::Execute(AdsSystem& system, const Command& command, const std::any& parameters) {
    using C = AdsServiceCommands;
    // The type put into the any is part of each command's contract, because std::any_cast matches
    // types exactly: an answer stored as float cannot be read as double.
    if (command == C::AttemptShowInterstitial) {
        std::string result;
        // The pointer form of any_cast gives null for another type instead of throwing, so two
        // request types can be tried in turn. The shorter one gets fixed values for what it cannot
        // say: no canvas events, a wait of 0.5 and no action before the show.
        if (const auto* request = std::any_cast<InterstitialAdRequest>(&parameters)) {
            system.InterstitialAds().AttemptShow(
                request->placement, Logged("Interstitial closed: " + request->placement, request->onClosed),
                result, request->sendCanvasEvents, request->waitDuration, request->onAdWillBeShown, false);
        } else if (const auto* pair = std::any_cast<InterstitialRequest>(&parameters)) {
            system.InterstitialAds().AttemptShow(
                pair->placement, Logged("Interstitial closed: " + pair->placement, pair->onClosed), result,
                false, 0.5F, {}, false);
        } else {
            // Caught in ExecuteCommand, so the caller sees an empty any rather than a result text.
            throw std::invalid_argument("an interstitial request needs a placement and a close action");
        }
        return result;
    }
    if (command == C::TestShowInterstitial) {
        std::string result;
        // Differs from a normal attempt in the last argument, which is true only here.
        system.InterstitialAds().AttemptShow("console", Logged("Test interstitial closed", {}), result, false,
                                             0.5F, {}, true);
        return result;
    }
    if (command == C::AttemptShowRewarded) {
        const auto* request = std::any_cast<RewardedAdRequest>(&parameters);
        if (request == nullptr) {
            throw std::invalid_argument("a rewarded request needs a placement and its three endings");
        }
        std::string result;
        system.RewardedAds().AttemptShow(
            request->placement, result, Logged("Rewarded: " + request->placement, request->onRewarded),
            Logged("Not rewarded: " + request->placement, request->onNotRewarded),
            Logged("Not loaded: " + request->placement, request->onNotLoaded));
        return result;
    }
    if (command == C::RewardedAdsTimePassedSinceShown) {
        // The cast fixes the answer's type as float, whatever type the timer counts in.
        return static_cast<float>(system.RewardedAds().LastShowTimer().TimePassed());
    }
    if (command == C::InterstitialAdsTimePassedSinceShown) {
        return static_cast<float>(system.InterstitialAds().LastShowTimer().TimePassed());
    }
    if (command == C::IsAllReady) {
        // The MRec unit is not part of this answer.
        return system.BannerAds().IsLoaded() && system.InterstitialAds().IsLoaded() &&
               system.RewardedAds().IsLoaded();
    }
    if (command == C::IsBannerReady) {
        return system.BannerAds().IsLoaded();
    }
    if (command == C::IsInterstitialReady) {
        return system.InterstitialAds().IsLoaded();
    }
    if (command == C::IsRewardedReady) {
        return system.RewardedAds().IsLoaded();
    }
    if (command == C::InfoAsParameters) {
        return system.InfoAsParameters();
    }
    if (command == C::ShowBanner || command == C::ShowMRec) {
        auto& handler = command == C::ShowBanner ? system.BannerAds() : system.MRecAds();
        // A missing parameter, or one that is not a bool, hides the ad just as false does.
        const auto* show = std::any_cast<bool>(&parameters);
        if (show != nullptr && *show) {
            handler.Show(QU_BannerAdsHandler::DefaultAvailableSize,
                         static_cast<float>(system.Service().ScreenHeightPixels()));
        } else {
            handler.Hide();
        }
        return {};
    }
    if (command == C::GetAdsDisabledReason) {
        return system.AdsDisabledReason();
    }
    if (command == C::AreAdsDisabled) {
        return system.AdsDisabled();
    }
    if (command == C::GetStatus) {
        return system.StatusText();
    }
    if (command == C::ShowMediationDebugger) {
        system.ShowMediationDebugger();
        return {};
    }
    if (command == C::LogAdEvent) {
        if (const auto* event = std::any_cast<AnalyticsEvent>(&parameters)) {
            // A name seen for the first time starts from zero, so its first event gives 1.
            // Parameters of another type are ignored without an error.
            ++_adEventCounts[event->name];
        }
        return {};
    }
    throw CommandNotSupported(command);
}

}  // namespace tj
