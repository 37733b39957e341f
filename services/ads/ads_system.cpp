/*
 * Runs the ads from start-up to revenue reporting and connects the ad service, the four format
 * handlers, the config and the bus. Initialize picks a service and starts the StartUp coroutine,
 * which waits for the player's status and the attribution before it sets up the service; the ad
 * units are created only after the service has answered and all systems are ready. Later answers
 * of the service pass through Route to the main thread and on to the ad with that unit id. Most
 * questions to other systems go through Ask, which supplies a fallback when nobody on the bus can
 * answer.
 */
#include "services/ads/ads_system.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/bus/named_pars.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/contracts/initializer_events.h"
#include "framework/contracts/service_commands.h"
#include "framework/remote/attribution_data.h"
#include "framework/systems/auto_initializer.h"
#include "framework/variables/dispatcher.h"
#include "framework/variables/variable_kinds.h"
#include "platform/device/device_info.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability.h"
#include "services/ads/ad_revenue_data.h"
#include "services/ads/ads_commands.h"
#include "services/ads/ads_expression.h"
#include "services/ads/ads_subsystem.h"
#include "services/ads/ads_utils.h"
#include "services/ads/ads_variables.h"
#include "services/ads/local/house_ad_creatives.h"
#include "services/ads/local/house_ad_service.h"
#include "services/analytics/ad_attempt.h"
#include "services/attribution/attribution_commands.h"
#include "services/service_platform.h"
#include "services/service_settings.h"

namespace tj {
namespace {

// This and the two functions below have no default case, so a compiler can warn when a format is
// added without its event. The return after the switch serves a value outside the four.
const Event& LoadEvent(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return AdsEvents::BannerLoad;
        case AdFormat::MRec:
            return AdsEvents::RecLoad;
        case AdFormat::Interstitial:
            return AdsEvents::InterstitialLoad;
        case AdFormat::Rewarded:
            return AdsEvents::RewardedLoad;
    }
    return AdsEvents::BannerLoad;
}

const Event& LoadFailedEvent(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return AdsEvents::BannerLoadFailed;
        case AdFormat::MRec:
            return AdsEvents::RecLoadFailed;
        case AdFormat::Interstitial:
            return AdsEvents::InterstitialLoadFailed;
        case AdFormat::Rewarded:
            return AdsEvents::RewardedLoadFailed;
    }
    return AdsEvents::BannerLoadFailed;
}

const Event& OpenedEvent(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return AdsEvents::BannerOpened;
        case AdFormat::MRec:
            return AdsEvents::RecOpened;
        case AdFormat::Interstitial:
            return AdsEvents::InterstitialOpened;
        case AdFormat::Rewarded:
            return AdsEvents::RewardedOpened;
    }
    return AdsEvents::BannerOpened;
}

// The fallback covers both a missing bus and a command without a handler. T has to be given for
// texts: a bare "" would deduce const char* instead of std::string.
template <typename T>
T Ask(const World& world, const Command& command, T fallback) {
    auto* bus = Facade::Instance(world);
    return bus != nullptr && bus->HasHandler(command) ? bus->Execute<T>(command) : fallback;
}

}  // namespace

AdsSystem::AdsSystem() : QuorvelSystem_Configurable("GameConfig_Ads") {}

AdsSystem::~AdsSystem() {
    // The service may belong to the world and outlive this object, so it must not keep a pointer
    // to it. The service is null when Initialize never got that far.
    if (_service != nullptr) {
        _service->SetListener(nullptr);
    }
}

void AdsSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    // The variables are assigned from outside and several may be missing; their users test for
    // that, as CountClick does by counting in memory.
    fields("revenueData", _revenueData);
    fields("adHighCpmImpressionsShown", _adHighCpmImpressionsShown);
    fields("lastProgressLevel", _lastProgressLevel);
    fields("adsClicked", _adsClicked);
    fields("reportAdRequestStart", _reportAdRequestStart);
    fields("creativeDebuggerEnabled", _creativeDebuggerEnabled);
    fields("cachedUserGender", _cachedUserGender);
    fields("cachedUserEmail", _cachedUserEmail);
    fields("cachedUserAge", _cachedUserAge);
    fields("dynamicAllocation", _dynamicAllocation);
    fields("disabledNetworks", _disabledNetworks);
    fields("houseAds", _houseAds);
}

std::unique_ptr<Subsystem> AdsSystem::CreateSubsystem() {
    return std::make_unique<AdsSubsystem>(*this);
}

void AdsSystem::Initialize() {
    QuorvelSystem::Initialize();
    // Says only that this system is up. The service and the ad units follow much later, because
    // StartUp can be suspended while it waits.
    MarkInitialized(SystemInitializationStatus::Ok);
    auto& world = GetWorld();
    // The guids follow the world's random source, so a world with the same seed and the same draws
    // gives the same guids.
    _guids.seed(world.GetRandom().Next());
    world.Provide<BannerSource>(_bannerAds);
    world.Provide<IBannerSpace>(_bannerAds);
    // Chosen once and kept when Initialize runs again. A service provided by the world goes first;
    // otherwise house ads are used. _service only points, while _ownService owns the object in the
    // second case.
    if (_service == nullptr) {
        if (auto* provided = world.Find<AdService>()) {
            _service = provided;
        } else {
            _ownService = std::make_unique<HouseAdService>(
                world, _houseAds ? _houseAds->Ids() : std::vector<std::string>{},
                HouseAdSettings::Read(world));
            _service = _ownService.get();
        }
        // Set before StartService initialises the service, so that no answer finds the listener
        // missing.
        _service->SetListener(this);
    }
    auto* config = Config();
    // Stops before StartUp is launched, which uses Config() without testing it for null.
    if (config == nullptr || !config->noAdsConditions.HasConditions()) {
        throw std::runtime_error("Assign the no ads conditions in GameConfig_Ads");
    }
    // A repeated Initialize must not launch a second StartUp, which would subscribe to the bus and
    // set up the service again.
    if (!_started) {
        _started = true;
        _startUp = StartUp();
    }
}

void AdsSystem::Reset() {
    QuorvelSystem::Reset();
    DestroyUnits();
}

Routine AdsSystem::StartUp() {
    auto& world = GetWorld();
    auto& bus = Facade::CreateInstance(world);

    // The rewards app settles the player's standing first; without its client there is nothing to wait for.
    if (bus.HasHandler(KivoraCommands::GetStatus)) {
        // The lambda completes its own copy, so this relies on copies of a Completion sharing one
        // state.
        Completion statusKnown;
        bus.AddSubscriber(
            KivoraEvents::OnReceiveInitialStatusRequest, [statusKnown]() mutable { statusKnown.Complete(); },
            *this, true, true);
        // The subscriber may already have been called while it was being added; then there is
        // nothing to wait for.
        if (!statusKnown.IsComplete()) {
            auto wait = statusKnown.Wait();
            co_await wait;
        }
    }

    // Disabled ads do not end the start-up: the service is still set up and its events are sent.
    // InitUnits reads the flag and creates no units.
    if (ActiveConfig().adsDisabled) {
        _adsDisabled = true;
        _adsDisabledReason = "ADS_DISABLED_CONFIG";
    }
    Config()->UpdateActiveOverride();
    bus.AddSubscriber<bool>(
        ApplicationSubsystemEvents::OnApplicationPause, [this](const bool& paused) { OnPause(paused); },
        *this);

    if (bus.HasHandler(AttributionCommands::TrackEvent)) {
        Completion answered;
        bus.AddSubscriber<AttributionUpdate>(
            AttributionEvents::OnAttributionUpdate,
            [this, answered](const AttributionUpdate& update) mutable {
                // The first update only ends the wait below, and each later one goes to
                // OnAttribution. The test must come before Complete(), or the first update would
                // count as a later one too.
                if (answered.IsComplete()) {
                    OnAttribution(update.changed);
                }
                answered.Complete();
            },
            *this, false, true);
        if (!answered.IsComplete()) {
            auto wait = answered.Wait();
            // The service is not started until an update arrives, so an attribution handler has to
            // send one even when nothing changed; its changed flag is there to say so.
            co_await wait;
        }
    }
    StartService();
}

void AdsSystem::OnAttribution(bool changed) {
    if (!changed) {
        AdsLogger.Log("Attribution was not updated, skipping updating user targeting info",
                      LogSeverity::Info);
        return;
    }
    AdsLogger.Log("Attribution updated, updating user targeting info", LogSeverity::Info);
    // Only lets the config choose its override again. Units that already exist are not rebuilt
    // here; SwitchAdUnits does that.
    Config()->UpdateActiveOverride();
}

std::vector<std::string> AdsSystem::NetworksToDisable() const {
    // An empty result means that nothing is switched off. It comes from an empty list, from a
    // condition that is false and from one that is malformed; a list without a condition applies
    // as it stands.
    if (!_disabledNetworks || _disabledNetworks->Value().networks.empty()) {
        AdsLogger.Log("No mediation networks to disable.", LogSeverity::Info);
        return {};
    }
    const auto& disabled = _disabledNetworks->Value();
    if (disabled.expression.empty()) {
        return disabled.networks;
    }
    const auto platform = ServicePlatform::Of(GetWorld());
    // These are the names a remote expression may use. Removing or renaming one makes the
    // expressions that use it malformed. Numbers go in as double, the only numeric type a Value
    // holds. Example: `level >= 20 && language == "en"` at level 25 with language "de" is true &&
    // false, so no network is disabled.
    AdsExpression::Values values{
        {"level", static_cast<double>(CurrentLevel())},
        {"sessions", static_cast<double>(SessionCount())},
        {"time_played", static_cast<double>(TimeSpent())},
        {"language", platform.device != nullptr ? platform.device->UserLocale().language : std::string()}};
    std::string error;
    const auto result = AdsExpression::Evaluate(disabled.expression, values, &error);
    if (!result) {
        AdsLogger.Log(
            "The mediation networks disable expression '" + disabled.expression + "' is malformed: " + error,
            LogSeverity::Error);
    }
    // A malformed expression has no value and counts as false, so it logs the error above and then
    // this line as well.
    if (!result.value_or(false)) {
        AdsLogger.Log("Mediation networks disable expression evaluated to false.", LogSeverity::Info);
        return {};
    }
    return disabled.networks;
}

void AdsSystem::StartService() {
    auto& world = GetWorld();
    const auto platform = ServicePlatform::Of(world);
    AdServiceSetup setup;
    setup.sdkKey = ServiceSettings::Text(world, "ads.sdkKey");
    setup.userId = platform.device != nullptr ? platform.device->InstallId() : std::string();
    AdsLogger.Log("User id: " + setup.userId, LogSeverity::Info);
    setup.disabledNetworks = NetworksToDisable();
    setup.creativeDebugger = _creativeDebuggerEnabled;
    setup.userGender = _cachedUserGender ? _cachedUserGender->Value() : std::string();
    setup.userAge = _cachedUserAge ? _cachedUserAge->Value() : 0;
    auto* config = Config();
    // The ids of both the normal and the fallback set are passed, because InitUnits decides
    // between them only after the service has started. An id that is in both sets is listed twice.
    for (const bool fallback : {false, true}) {
        for (const auto format :
             {AdFormat::Banner, AdFormat::MRec, AdFormat::Interstitial, AdFormat::Rewarded}) {
            for (const auto& unit : config->Units(fallback).Units(format)) {
                setup.adUnitIds.push_back(unit.Id());
            }
        }
    }
    // The service may answer on another thread, so the work is moved to the main one. The country
    // code is moved into the inner lambda, which runs after this callback's own argument is gone.
    _service->Initialize(setup, [this, &world](bool success, std::string countryCode) {
        Dispatcher::RunOnMain(world, *this, [this, success, countryCode = std::move(countryCode)] {
            OnServiceInitialized(success, countryCode);
        });
    });
}

void AdsSystem::OnServiceInitialized(bool success, std::string countryCode) {
    auto& world = GetWorld();
    // The code is a copy, so it can be changed in place: "US" becomes "us" before it is logged,
    // stored and sent. The cast to unsigned char keeps std::tolower defined for all bytes.
    for (auto& c : countryCode) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    CustomAnalyticsShortcuts::LogEvent(
        world, "ads_sdk_initialization",
        {Parameter("status", success), Parameter("country_code", countryCode)});
    _countryCode = countryCode;
    AdsLogger.Log(fmt::format("Ad service initialised: {}, country code '{}'", success, countryCode),
                  LogSeverity::Info);
    auto& bus = Facade::CreateInstance(world);
    // Sent for a failed start too; listeners have to read the success flag. The steps below do not
    // depend on it either.
    bus.Notify(AdsEvents::OnSdkInitialized, AdsSdkInitialized{success, countryCode});
    // An empty id, which is also the fallback when nobody handles the command, counts as having
    // none.
    _hasIdfa = !Ask<std::string>(world, AttributionCommands::GetAdvertisingId, "").empty();
    AdsLogger.Log(fmt::format("Has IDFA: {}", _hasIdfa), LogSeverity::Info);
    // The units wait for the other systems because InitUnits asks the bus which set of units to
    // use, and the system that answers should be running by then.
    bus.AddSubscriber(
        InitializerEvents::AllSystemsInitialized, [this] { InitUnits(true); }, *this, true, true);
}

// Runs once after the start and again after each SwitchAdUnits. Only the first run passes true, so
// the initialization event is not repeated when units are switched.
void AdsSystem::InitUnits(bool withEvent) {
    auto& world = GetWorld();
    if (withEvent) {
        CustomAnalyticsShortcuts::LogEvent(
            world, "ads_system_initialization",
            {Parameter("loading_sequence_id", QuorvelAutoInitializer::LoadingSequenceId(world)),
             Parameter("status", _adsDisabled ? _adsDisabledReason : std::string("ADS_ENABLED")),
             Parameter("set_age", _cachedUserAge ? _cachedUserAge->Value() : 0),
             Parameter("set_gender", _cachedUserGender ? _cachedUserGender->Value() : std::string()),
             Parameter("set_email", _cachedUserEmail ? _cachedUserEmail->Value() : std::string())});
    }
    if (_adsDisabled) {
        AdsLogger.Log("Ads are disabled: " + _adsDisabledReason, LogSeverity::Info);
        // _unitsInitialized stays false, so SwitchAdUnits goes on doing nothing while ads are
        // disabled.
        return;
    }
    // Asked anew on each run, so that a switch picks up a changed answer. Without a handler the
    // normal units are used.
    const bool fallback = Ask<bool>(world, KivoraCommands::UseAdFallbackAdUnits, false);
    const auto& units = Config()->Units(fallback);
    _bannerAds.Init(*this, units.bannerUnits);
    _mrecAds.Init(*this, units.mrecUnits);
    _interstitialAds.Init(*this, units.interstitialUnits);
    _rewardedAds.Init(*this, units.rewardedUnits);
    _unitsInitialized = true;
}

void AdsSystem::DestroyUnits() {
    // The two formats that stay on the screen are hidden before they are destroyed. Reset may call
    // this before any unit exists.
    _bannerAds.Hide();
    _bannerAds.Destroy();
    _mrecAds.Hide();
    _mrecAds.Destroy();
    _interstitialAds.Destroy();
    _rewardedAds.Destroy();
    _unitsInitialized = false;
}

void AdsSystem::SwitchAdUnits() {
    if (!_unitsInitialized) {
        AdsLogger.Log(
            "SwitchAdUnits called before units were initialized - will wait for normal initialization",
            LogSeverity::Info);
        return;
    }
    DestroyUnits();
    // The new units are created by the scheduler and not inside this call. Until then
    // _unitsInitialized is false, so a second call in between returns early and does not rebuild
    // twice.
    GetWorld().GetScheduler().After(*this, 0, [this] { InitUnits(false); });
}

// Handles two separate matters with a time mark each: _backgroundSince for reloading ads after a
// long absence, and _pausedAt for showing an interstitial on return. Each mark is cleared when it
// is used, so one pause counts once.
void AdsSystem::OnPause(bool paused) {
    const double now = GetWorld().GetClock().UnixSeconds();
    if (paused) {
        _backgroundSince = now;
    } else if (_backgroundSince) {
        const double away = now - *_backgroundSince;
        _backgroundSince.reset();
        if (away < MinBackgroundTimeToTryLoadAds) {
            AdsLogger.Log(fmt::format("Not enough time in background to try load ads: {} < {}", away,
                                      MinBackgroundTimeToTryLoadAds),
                          LogSeverity::Debug);
        } else {
            // After a long enough absence the handlers are asked to load again what is not loaded.
            _bannerAds.ReloadUnloaded();
            _mrecAds.ReloadUnloaded();
            _interstitialAds.ReloadUnloaded();
            _rewardedAds.ReloadUnloaded();
        }
    }

    const auto& config = ActiveConfig();
    if (!config.appopenEnabled) {
        AdsLogger.Log("appopen disabled", LogSeverity::Debug);
        return;
    }
    if (paused) {
        // A rewarded ad on the screen can itself pause the app. No mark is set then, so closing
        // that ad is not followed by an interstitial.
        const auto* last = _rewardedAds.LastAd();
        if (last != nullptr && last->IsShowing()) {
            AdsLogger.Log("rewarded ads showing", LogSeverity::Info);
        } else {
            _pausedAt = now;
        }
        return;
    }
    if (!_pausedAt) {
        AdsLogger.Log("rewarded ads was showing when pause initiated", LogSeverity::Info);
        return;
    }
    const double pause = now - *_pausedAt;
    _pausedAt.reset();
    // The pause must be longer than the minimum, not equal to it: with a minimum of 30, a pause of
    // 30 shows nothing and one of 31 does.
    if (pause > config.appopenMinPause) {
        // The attempt runs from the scheduler, after the pause event has been handled. The result
        // text is not used here.
        GetWorld().GetScheduler().After(*this, 0, [this] {
            std::string result;
            _interstitialAds.AttemptShow(
                "app_resume", [] {}, result, false, 0.5F, {}, false);
        });
    }
}

// ---- what the rules ask ----

const AdSystemConfig& AdsSystem::ActiveConfig() {
    // Static, because a reference to it is returned and must outlive the call. Callers can read
    // settings without a null test and get the defaults when there is no config.
    static const AdSystemConfig none;
    auto* config = Config();
    return config != nullptr ? config->GetConfig() : none;
}

const AdSystemConfig& AdsSystem::ActiveConfig() const {
    // Config() cannot be called on a const object, hence the cast; the getters below do the same.
    return const_cast<AdsSystem*>(this)->ActiveConfig();
}

int AdsSystem::CurrentLevel() const {
    auto* config = const_cast<AdsSystem*>(this)->Config();
    return config != nullptr ? config->CurrentLevel() : 0;
}

int AdsSystem::LastProgressLevel() const {
    // Without the stored variable the current level stands in for the last progress level.
    return _lastProgressLevel ? _lastProgressLevel->Value() : CurrentLevel();
}

bool AdsSystem::NoAdsBought() const {
    auto* config = const_cast<AdsSystem*>(this)->Config();
    // One condition that holds is enough. Without a config the answer is false, so ads are not
    // held back for this reason.
    return config != nullptr && config->noAdsConditions.AnyConditionMet();
}

std::optional<std::string> AdsSystem::FirstViolatedInterstitialCondition() const {
    auto* config = const_cast<AdsSystem*>(this)->Config();
    // No value means that no condition is violated. An empty text still means a violation, only
    // without a known name, so callers must test the optional and not the text.
    if (config == nullptr || !config->interstitialConditions.ConditionsViolated()) {
        return std::nullopt;
    }
    const auto* failing = config->interstitialConditions.FirstViolated();
    return failing != nullptr ? failing->Name() : std::string();
}

// An empty text means that the banner may be shown. The checks run in order and the first that
// fails gives the reason. The limits are inclusive: with bannerStart 5, level 4 is refused and
// level 5 passes.
std::string AdsSystem::BannerRefusal() {
    auto* config = Config();
    if (config != nullptr && config->bannerConditions.ConditionsViolated()) {
        const auto* failing = config->bannerConditions.FirstViolated();
        return "the banner condition " + (failing != nullptr ? failing->Name() : std::string()) +
               " does not hold";
    }
    const auto& active = ActiveConfig();
    if (active.bannerStart > CurrentLevel()) {
        return fmt::format("banners start at level {}", active.bannerStart);
    }
    if (SessionCount() < active.bannerSessionStart) {
        return fmt::format("banners start at session {}", active.bannerSessionStart);
    }
    if (TimeSpent() < active.bannerTimeStart) {
        return fmt::format("banners start after {} s played", active.bannerTimeStart);
    }
    return {};
}

UserStatus_Kivora AdsSystem::KivoraStatus() const {
    return Ask<UserStatus_Kivora>(GetWorld(), KivoraCommands::GetStatus, UserStatus_Kivora::Unknown);
}

int AdsSystem::SessionCount() const {
    // Without analytics this counts as the first session, not as session zero, so a limit of 1 is
    // already met.
    return Ask<int>(GetWorld(), AnalyticsCommands::GetSessionCount, 1);
}

int AdsSystem::TimeSpent() const {
    return Ask<int>(GetWorld(), AnalyticsCommands::GetTimeSpent, 0);
}

int AdsSystem::SecondsSinceStart() const {
    // The fallback is the world's own running time, cut to whole seconds.
    return Ask<int>(GetWorld(), TimeCommands::SecondsSinceStart, static_cast<int>(GetWorld().RealTime()));
}

bool AdsSystem::HasInternet() const {
    const auto& world = GetWorld();
    // Three sources in order: the handler on the bus, the device's network state, and finally the
    // assumption of being online, so a platform that cannot tell does not block ads.
    if (auto* bus = Facade::Instance(world);
        bus != nullptr && bus->HasHandler(ConnectivityCommands::HasInternet)) {
        return bus->Execute<bool>(ConnectivityCommands::HasInternet);
    }
    const auto* network = ServicePlatform::Of(world).network;
    return network == nullptr || network->Online();
}

int AdsSystem::HighCpmImpressionsShown() const {
    // Must read the same place that CountHighCpmImpression writes: the stored variable if there is
    // one, otherwise a counter that lasts only as long as this object.
    return _adHighCpmImpressionsShown ? _adHighCpmImpressionsShown->Value() : _highCpmShownInMemory;
}

void AdsSystem::CountHighCpmImpression() {
    if (_adHighCpmImpressionsShown) {
        _adHighCpmImpressionsShown->SetValue(_adHighCpmImpressionsShown->Value() + 1);
    } else {
        ++_highCpmShownInMemory;
    }
}

const DynamicAllocation* AdsSystem::GetDynamicAllocation() const {
    // Null means that no allocation variable is assigned. The pointer leads into the variable, so
    // use it at once and do not keep it across a change of the value.
    return _dynamicAllocation ? &_dynamicAllocation->Value() : nullptr;
}

// ---- what the ads use ----

std::string AdsSystem::NewGuid() {
    // Two named draws fix their order; as function arguments they could be evaluated in either
    // order. Both must be 64 bits wide for the shifts below.
    const auto high = _guids();
    const auto low = _guids();
    // Builds a random UUID of version 4. The literal 4 is the version digit, and 0x8000 with 14
    // random bits gives the variant: top bits of 0xffff are masked to 0x3fff and become 0xbfff, so
    // that group starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 48 & 0x3fff), low & 0xffffffffffffULL);
}

int AdsSystem::TotalMemory() const {
    const auto* device = ServicePlatform::Of(GetWorld()).device;
    // Zero stands for unknown, not for a device without memory.
    return device != nullptr ? device->MemoryMegabytes() : 0;
}

void AdsSystem::PrepareAd(QU_AdBase& ad) {
    // The parameter is attached to the unit id, so an ad without an id has nothing to set it on.
    if (ad.Unit().disableAutoRetries && !ad.Id().empty()) {
        _service->SetExtraParameter(ad.Id(), "disable_auto_retries", "true");
    }
    auto& bus = Facade::CreateInstance(GetWorld());
    const auto format = ad.Format();
    // The lambdas copy the format and do not hold the ad. They keep a reference to the bus, which
    // therefore has to live as long as these connections.
    ad.OnAdLoaded.Connect(*this, [&bus, format] { bus.Notify(LoadEvent(format)); });
    ad.OnAdLoadFailed.Connect(*this, [&bus, format] { bus.Notify(LoadFailedEvent(format)); });
    ad.OnAdDisplayed.Connect(*this, [&bus, format] { bus.Notify(OpenedEvent(format)); });
}

void AdsSystem::SendWaterfallReport(const std::string& guid, const AdWaterfall& waterfall) {
    if (!ActiveConfig().waterfallTracking) {
        return;
    }
    auto& world = GetWorld();
    const auto backend = ServiceSettings::Text(world, "ads.backendAddress");
    const auto platform = ServicePlatform::Of(world);
    // The report is optional: without an address or an HTTP client it is dropped without a log
    // entry.
    if (backend.empty() || platform.http == nullptr) {
        return;
    }
    auto calls = nlohmann::ordered_json::array();
    int call = 0;
    for (const auto& response : waterfall.responses) {
        // Calls are numbered from 1 in the order of the waterfall, since the counter is raised
        // before it is used.
        calls.push_back({{"call_number", ++call},
                         {"network", response.network},
                         {"placement_id", response.placementId},
                         {"latency", response.latencyMillis},
                         {"filled", response.filled}});
    }
    const nlohmann::ordered_json report{
        {"app", platform.device != nullptr ? std::string(platform.device->AppId()) : std::string()},
        {"idfa", Ask<std::string>(world, AttributionCommands::GetAdvertisingId, "")},
        {"lifecycle_id", guid},
        {"waterfall_data", calls}};
    HttpRequest request;
    request.method = "POST";
    request.url = backend + "/waterfall-tracking";
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = report.dump();
    request.timeout = std::chrono::seconds(10);
    // Sent once and not followed up. The empty handler ignores the response, so a failed report is
    // neither repeated nor logged.
    platform.http->Send(std::move(request), *this, [](const HttpResponse&) {});
}

// Returns the total including this click: a stored 4 becomes 5 and 5 is returned. Without the
// variable the count starts again with each new object.
int AdsSystem::CountClick() {
    if (_adsClicked) {
        _adsClicked->SetValue(_adsClicked->Value() + 1);
        return _adsClicked->Value();
    }
    return ++_clicksInMemory;
}

// Reports one paid impression in up to four places: two analytics events, the attribution service
// and the rewards app. Between them the stored totals are updated, because the attribution call
// sends the lifetime sum including this payment.
void AdsSystem::RecordRevenue(const QU_AdBase& ad, const AdInfo& info) {
    auto& world = GetWorld();
    const auto format = ad.Format();
    const bool asRewarded = ad.AsReward();
    AdsLogger.Log(fmt::format("{} paid {} USD from {}", ad.Id(), info.revenue, info.networkName),
                  LogSeverity::Info, {AdsUtils::SubChannel(format)});
    std::vector<Parameter> impression{
        Parameter("ad_format", AdFormatName(format)),
        Parameter("value", info.revenue),
        Parameter("creative_name", info.creativeId),
        Parameter("currency", "USD"),
        Parameter("ad_platform", kAdPlatform),
        Parameter("latency", info.waterfall.latencyMillis),
        Parameter("guid", ad.Guid()),
        Parameter("ad_unit_id", ad.Id()),
        Parameter("placement", info.placement),
        Parameter("level", LastProgressLevel()),
        Parameter("network", info.networkName),
        Parameter("ad_info_network_placement", info.networkPlacement),
        Parameter("ad_info_placement", info.placement),
        Parameter("dsp", ""),
        Parameter("waterfall_name", info.waterfall.name),
        Parameter("waterfall_test_name", info.waterfall.testName),
        Parameter("fill_probability", 1.0),
        Parameter("as_rewarded", FlagText(asRewarded)),
    };
    CustomAnalyticsShortcuts::LogEvent(world, "custom_ad_impression", std::move(impression));
    CustomAnalyticsShortcuts::LogEvent(
        world, "ad_impression",
        {Parameter("ad_platform", kAdPlatform), Parameter("ad_source", info.networkName),
         Parameter("ad_format", AdFormatName(format)), Parameter("ad_unit_name", ad.Id()),
         Parameter("currency", "USD"), Parameter("value", info.revenue)});

    // Without stored totals the payment itself is sent as the lifetime revenue, so 0.05 is
    // reported as 0.05.
    double lifetime = info.revenue;
    if (_revenueData) {
        // Works on a copy and hands it back through SetValue, so the variable is told of the
        // change. The lifetime is read before the copy is moved away.
        auto data = _revenueData->Value();
        data.Of(format).Add(info.revenue, ad.FirstImpression());
        lifetime = data.Lifetime();
        _revenueData->SetValue(std::move(data));
    }
    if (auto* bus = Facade::Instance(world)) {
        bus->Execute(AttributionServiceCommands::TrackAdRevenue,
                     NamedPars()
                         .AddPar("ad_platform", std::string(kAdPlatform))
                         .AddPar("revenue", info.revenue)
                         .AddPar("currency", std::string("USD"))
                         .AddPar("network", info.networkName)
                         .AddPar("source", info.networkName)
                         .AddPar("adUnit", ad.Id())
                         .AddPar("lifetime_revenue", lifetime));
        const auto status = KivoraStatus();
        // Only these two standings are left out. Unknown, which is also the fallback of
        // KivoraStatus, is still reported.
        if (status != UserStatus_Kivora::Restricted && status != UserStatus_Kivora::Banned) {
            bus->Execute(KivoraCommands::FireCustomAdImpression,
                         NamedPars()
                             .AddPar("ad_platform", std::string(kAdPlatform))
                             .AddPar("ad_source", info.networkName)
                             .AddPar("ad_unit_id", ad.Id())
                             .AddPar("ad_unit_name", ad.Id())
                             .AddPar("ad_format", std::string(AdFormatName(format)))
                             .AddPar("currency", std::string("USD"))
                             .AddPar("value", info.revenue)
                             .AddPar("ad_info_network_placement", info.networkPlacement));
        }
    }
}

// ---- the bus handler's answers ----

std::string AdsSystem::StatusText() const {
    std::string text;
    // Appends one line for each format to text, which it holds by reference, for example "Banner:
    // initialized true, loading 1, loaded 0, showing false".
    const auto line = [&](const char* name, bool initialized, int loading, int loaded, bool showing) {
        text += fmt::format("{}: initialized {}, loading {}, loaded {}, showing {}\n", name, initialized,
                            loading, loaded, showing);
    };
    line("Banner", _bannerAds.Initialized(), _bannerAds.LoadingCount(), _bannerAds.LoadedCount(),
         _bannerAds.IsShowing());
    line("MRec", _mrecAds.Initialized(), _mrecAds.LoadingCount(), _mrecAds.LoadedCount(),
         _mrecAds.IsShowing());
    const auto* lastInterstitial = _interstitialAds.HighestRevenueLoadedAd();
    line("Interstitial", _interstitialAds.Initialized(), _interstitialAds.LoadingCount(),
         _interstitialAds.LoadedCount(), lastInterstitial != nullptr && lastInterstitial->IsShowing());
    const auto* lastRewarded = _rewardedAds.LastAd();
    line("Rewarded", _rewardedAds.Initialized(), _rewardedAds.LoadingCount(), _rewardedAds.LoadedCount(),
         lastRewarded != nullptr && lastRewarded->IsShowing());
    return text;
}

std::vector<Parameter> AdsSystem::InfoAsParameters() const {
    // Whole seconds with the fraction cut off, so 12.9 gives 12; -1 means that there is no load
    // time yet, which keeps it apart from a load just now.
    const auto since = [](std::optional<double> seconds) {
        return seconds ? static_cast<int>(*seconds) : -1;
    };
    return {Parameter("banners_loaded", _bannerAds.LoadedCount()),
            Parameter("interstitials_loaded", _interstitialAds.LoadedCount()),
            Parameter("rewarded_loaded", _rewardedAds.LoadedCount()),
            Parameter("banners_loading", _bannerAds.LoadingCount()),
            Parameter("interstitials_loading", _interstitialAds.LoadingCount()),
            Parameter("rewarded_loading", _rewardedAds.LoadingCount()),
            Parameter("banners_last_load", since(_bannerAds.LastLoad())),
            Parameter("interstitials_last_load", since(_interstitialAds.LastLoad())),
            Parameter("rewarded_last_load", since(_rewardedAds.LastLoad())),
            Parameter("banners_showing", FlagText(_bannerAds.IsShowing())),
            Parameter("interstitial_last_show",
                      fmt::format("{}", static_cast<int>(_interstitialAds.LastShowTimer().TimePassed()))),
            Parameter("rewarded_last_show",
                      fmt::format("{}", static_cast<int>(_rewardedAds.LastShowTimer().TimePassed())))};
}

void AdsSystem::ShowMediationDebugger() {
    _service->ShowMediationDebugger();
}

// ---- the service's answers, brought to the main thread ----

template <typename F>
void AdsSystem::Route(const std::string& adUnitId, F&& handle) {
    // The id and the handler are copied into the task because the service's references may be gone
    // when it runs. An answer carries only a unit id, so all four handlers are searched. If none
    // knows the id, for example after DestroyUnits, the answer is dropped.
    Dispatcher::RunOnMain(GetWorld(), *this, [this, adUnitId, handle = std::forward<F>(handle)]() mutable {
        const auto visit = [&](auto& handler) {
            if (auto* ad = handler.Find(adUnitId)) {
                handle(*ad);
            }
        };
        visit(_bannerAds);
        visit(_mrecAds);
        visit(_interstitialAds);
        visit(_rewardedAds);
    });
}

void AdsSystem::OnAdLoaded(const AdInfo& info) {
    // In this and the methods below the lambda captures its arguments by value, since it runs
    // later on the main thread; a reference capture would dangle.
    Route(info.adUnitId, [info](QU_AdBase& ad) { ad.HandleLoaded(info); });
}

void AdsSystem::OnAdLoadFailed(const std::string& adUnitId, const AdError& error) {
    Route(adUnitId, [error](QU_AdBase& ad) { ad.HandleLoadFailed(error); });
}

void AdsSystem::OnAdDisplayed(const AdInfo& info) {
    Route(info.adUnitId, [info](QU_AdBase& ad) { ad.HandleDisplayed(info); });
}

void AdsSystem::OnAdDisplayFailed(const AdInfo& info, const AdError& error) {
    Route(info.adUnitId, [info, error](QU_AdBase& ad) { ad.HandleDisplayFailed(info, error); });
}

void AdsSystem::OnAdClicked(const AdInfo& info) {
    Route(info.adUnitId, [info](QU_AdBase& ad) { ad.HandleClicked(info); });
}

void AdsSystem::OnAdHidden(const AdInfo& info) {
    Route(info.adUnitId, [info](QU_AdBase& ad) { ad.HandleHidden(info); });
}

void AdsSystem::OnRewardEarned(const AdInfo& info) {
    Route(info.adUnitId, [info](QU_AdBase& ad) { ad.HandleRewardEarned(info); });
}

void AdsSystem::OnRevenuePaid(const AdInfo& info) {
    Route(info.adUnitId, [info](QU_AdBase& ad) { ad.HandleRevenuePaid(info); });
}

}  // namespace tj
