/*
 * Serves the game's own ads by moving a record per ad unit through loading, loaded and showing.
 * `Load` starts a timed load through `StartLoad`, `FinishLoad` marks the unit loaded or failed,
 * and `Show` needs that loaded mark before it asks the world's stage to draw. Answers to the
 * listener are posted with `Later` or come from the stage's card callbacks. `Initialize` comes
 * first, since it notes whether the network is disabled and brings in the stage scene without
 * which nothing can be drawn.
 */
#include "services/ads/local/house_ad_service.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "platform/device/device_info.h"
#include "platform/settings/settings.h"
#include "services/ads/local/house_ad_stage.h"
#include "services/service_platform.h"
#include "services/service_settings.h"

namespace tj {
namespace {

constexpr ChannelLogger HouseAdsLogger{"HouseAds"};
constexpr int kNoFill = 204;
constexpr int kNotReady = -24;
constexpr int kRefused = -23;
constexpr double kMaxRetryWait = 64;

std::string Lower(std::string text) {
    // The character is taken as unsigned because `std::tolower` is undefined for negative values,
    // which plain `char` can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

HouseAdSettings HouseAdSettings::Read(const World& world) {
    HouseAdSettings settings;
    // Without the setting the mode stays Normal.
    if (const auto* game = world.Find<Settings>(); game != nullptr && game->Has("ads.mode")) {
        settings.mode = ReadServiceMode(
            *game, "ads.mode",
            {ServiceMode::Normal, ServiceMode::Fail, ServiceMode::Stall, ServiceMode::Refuse});
    }
    // A negative time in the settings counts as 0, so a load is never scheduled in the past.
    settings.loadSeconds =
        std::max(0.0, ServiceSettings::Number(world, "ads.loadSeconds", settings.loadSeconds));
    settings.rewardSeconds =
        std::max(0.0, ServiceSettings::Number(world, "ads.rewardSeconds", settings.rewardSeconds));
    if (const auto* device = ServicePlatform::Of(world).device) {
        settings.countryCode = Lower(device->UserLocale().region);
    }
    return settings;
}

HouseAdService::HouseAdService(World& world, std::vector<std::string> creatives, HouseAdSettings settings)
    : _world(world), _creatives(std::move(creatives)), _settings(std::move(settings)) {}

// Looked up at every use and not kept, because the stage comes and goes with its scene.
HouseAdStage* HouseAdService::Stage() const {
    return _world.Find<HouseAdStage>();
}

void HouseAdService::Later(double seconds, std::function<void()> call) {
    _world.GetScheduler().After(*this, seconds, std::move(call), true);
}

void HouseAdService::Initialize(const AdServiceSetup& setup,
                                std::function<void(bool success, std::string countryCode)> onInitialized) {
    // The names are compared in lower case, so "House" in the setup also turns this network off.
    // Initialization still reports success then; it is the loads that end without an ad.
    _networkOff = std::any_of(setup.disabledNetworks.begin(), setup.disabledNetworks.end(),
                              [](const std::string& network) { return Lower(network) == kNetwork; });
    HouseAdsLogger.Log("House ads for " + std::to_string(setup.adUnitIds.size()) + " units, mode " +
                           std::string(ServiceModeName(_settings.mode)) +
                           (_networkOff ? ", network off" : ""),
                       LogSeverity::Info);
    // The stage is a scene of its own, above every screen of the game.
    if (Stage() == nullptr && !_world.FindFile(std::string("scenes/") + kStageScene + ".yaml").empty()) {
        _world.LoadScene(kStageScene);
    }
    Later(0,
          [this, onInitialized = std::move(onInitialized)] { onInitialized(true, _settings.countryCode); });
}

AdInfo HouseAdService::Info(const std::string& adUnitId, const Unit& unit) const {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = unit.format;
    info.networkName = kNetwork;
    info.networkPlacement = adUnitId;
    // The index is checked because it is 0 before the first load, which is out of range when there
    // are no creatives.
    info.creativeId = unit.creative < _creatives.size() ? _creatives[unit.creative] : std::string();
    info.revenue = 0;
    // Seconds become whole milliseconds: 1.5 gives 1500.
    const int latency = static_cast<int>(_settings.loadSeconds * 1000);
    // The single response is written as filled; `FinishLoad` clears that mark when it reports a
    // failure.
    info.waterfall = {"house", "", latency, {{kNetwork, adUnitId, latency, true}}};
    return info;
}

void HouseAdService::Load(AdFormat format, const std::string& adUnitId) {
    auto& unit = _units[adUnitId];
    unit.format = format;
    // A repeated load is dropped without a second answer. `showing` is not asked, so the next
    // full-screen ad can load while the present one is still open.
    if (unit.loading || unit.loaded) {
        return;
    }
    StartLoad(adUnitId);
}

void HouseAdService::StartLoad(const std::string& adUnitId) {
    _units[adUnitId].loading = true;
    // `loading` stays true here, so later loads of this unit are dropped as well.
    if (_settings.mode == ServiceMode::Stall) {
        return;  // a stalled service never answers
    }
    Later(_settings.loadSeconds, [this, adUnitId] { FinishLoad(adUnitId); });
}

void HouseAdService::FinishLoad(const std::string& adUnitId) {
    auto& unit = _units[adUnitId];
    unit.loading = false;
    // The check for no creatives also protects the remainder below from dividing by zero.
    if (_settings.mode == ServiceMode::Fail || _networkOff || _creatives.empty()) {
        AdError error{kNoFill, "No fill", Info(adUnitId, unit).waterfall};
        error.waterfall.responses.front().filled = false;
        ++unit.failsInRow;
        if (unit.autoRetry) {
            // As a vendor's service does: try again by itself, waiting longer after each failure.
            const double wait = std::min(kMaxRetryWait, std::pow(2.0, unit.failsInRow));
            Later(wait, [this, adUnitId] {
                auto& again = _units[adUnitId];
                // The game may have loaded the unit itself during the wait, so the state is asked
                // again when the retry comes due.
                if (!again.loading && !again.loaded && !again.showing) {
                    StartLoad(adUnitId);
                }
            });
        }
        // The unit's state is settled before the listener is told, so a listener that calls `Load`
        // from here starts a new load at once.
        if (_listener != nullptr) {
            _listener->OnAdLoadFailed(adUnitId, error);
        }
        return;
    }
    unit.failsInRow = 0;
    unit.loaded = true;
    // One counter serves all units, so creatives take turns across them: with three, successive
    // fills get 0, 1, 2, 0. A failed load does not use up a turn.
    unit.creative = _nextCreative++ % _creatives.size();
    ++unit.loads;
    if (_listener != nullptr) {
        _listener->OnAdLoaded(Info(adUnitId, unit));
    }
}

bool HouseAdService::IsReady(const std::string& adUnitId) const {
    // Uses `find` so that asking about an unknown unit does not create a record for it.
    const auto found = _units.find(adUnitId);
    return found != _units.end() && found->second.loaded;
}

void HouseAdService::Show(AdFormat format, const std::string& adUnitId) {
    auto& unit = _units[adUnitId];
    unit.format = format;
    // Taken once and copied into each callback, so the later reports still name the creative that
    // was shown, even if the unit has loaded another one meanwhile.
    const auto info = Info(adUnitId, unit);
    const auto fail = [this, info](int code, std::string message) {
        Later(0, [this, info, code, message] {
            if (_listener != nullptr) {
                _listener->OnAdDisplayFailed(info, {code, message, {}});
            }
        });
    };
    if (!unit.loaded) {
        fail(kNotReady, "The ad is not ready");
        return;
    }
    // The unit stays loaded after a refusal, so `IsReady` goes on answering true.
    if (_settings.mode == ServiceMode::Refuse) {
        fail(kRefused, "The ad service refused to show the ad");
        return;
    }
    auto* stage = Stage();
    const auto& creative = info.creativeId;
    bool shown = false;
    if (stage == nullptr) {
        shown = false;
    } else if (format == AdFormat::Banner || format == AdFormat::MRec) {
        // Only one banner is on screen at a time. The other unit's banner is hidden through the
        // service so that its `showing` mark is cleared too.
        if (!_bannerOnScreen.empty() && _bannerOnScreen != adUnitId) {
            HideBanner(_bannerOnScreen);
        }
        shown = stage->ShowBanner(creative);
        if (shown) {
            _bannerOnScreen = adUnitId;
        }
    } else {
        // Cleared before the stage is asked, so a card that cannot be drawn also costs the ad and
        // the unit must load again. A banner keeps its mark and can be shown again without a load.
        unit.loaded = false;  // a full-screen ad is used up by its show
        // With 0 the card has no countdown and never calls the reward callback.
        const double rewardSeconds = format == AdFormat::Rewarded ? _settings.rewardSeconds : 0;
        shown = stage->ShowCard(
            format, creative, rewardSeconds,
            [this, info] {
                if (_listener != nullptr) {
                    _listener->OnRewardEarned(info);
                }
            },
            [this, info] {
                _units[info.adUnitId].showing = false;
                if (_listener != nullptr) {
                    _listener->OnAdHidden(info);
                }
            });
    }
    if (!shown) {
        fail(kNotReady, "The ad could not be drawn");
        return;
    }
    unit.showing = true;
    Later(0, [this, info] {
        if (_listener != nullptr) {
            _listener->OnAdDisplayed(info);
            _listener->OnRevenuePaid(info);
        }
    });
}

void HouseAdService::HideBanner(const std::string& adUnitId) {
    // A unit whose banner is not the one on screen is ignored, so a late call cannot take down
    // another unit's banner.
    if (_bannerOnScreen != adUnitId) {
        return;
    }
    if (auto* stage = Stage()) {
        stage->HideBanner();
    }
    _units[adUnitId].showing = false;
    // This must come last: `Show` passes `_bannerOnScreen` itself as `adUnitId`, so clearing it
    // earlier would empty the id used in the line above.
    _bannerOnScreen.clear();
}

void HouseAdService::SetExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) {
    HouseAdsLogger.Log(adUnitId + ": " + key + " = " + value);
    // Only this key has an effect, and only the exact value "true" turns retries off; any other
    // value turns them on. The record is created if needed, so the choice can be made before the
    // first load. It is read when a load fails, so a retry already waiting still runs.
    if (key == "disable_auto_retries") {
        _units[adUnitId].autoRetry = value != "true";
    }
}

double HouseAdService::AdaptiveBannerHeight() const {
    const auto* stage = Stage();
    return stage != nullptr ? stage->BannerHeight() : kDefaultBannerHeight;
}

double HouseAdService::ScreenHeightPixels() const {
    const auto* stage = Stage();
    return stage != nullptr ? stage->ScreenHeight() : kDefaultScreenHeight;
}

void HouseAdService::ShowMediationDebugger() {
    for (const auto& [id, unit] : _units) {
        HouseAdsLogger.Log(id + " (" + AdFormatName(unit.format) + "): " +
                               (unit.showing   ? "showing"
                                : unit.loaded  ? "loaded"
                                : unit.loading ? "loading"
                                               : "idle") +
                               ", " + std::to_string(unit.loads) + " loads",
                           LogSeverity::Info);
    }
}

}  // namespace tj
