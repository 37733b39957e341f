/*
 * Runs the remote configuration's start-up as one coroutine: ask whether this launch follows an
 * install or upgrade, fetch, activate, fire the fetch event so that variables re-read their
 * values, then lay a saved QA preset over them. Several of these steps can reach MarkDone, and the
 * first to do so settles the reported status. Callbacks pass results through shared Answer
 * records, so one that arrives after its wait has ended still writes to live memory. Attribution
 * updates then apply overrides, whose texts come from the loaded preset before the remote service.
 */
#include "framework/remote/remote_config_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/logging/log.h"
#include "framework/remote/attribution_data.h"
#include "framework/remote/config_override.h"
#include "framework/remote/configurable.h"
#include "framework/storage/url_path.h"
#include "framework/systems/auto_initializer.h"
#include "framework/systems/loading_time.h"
#include "framework/systems/platform_access.h"
#include "framework/ui/ui_state.h"
#include "platform/net/http_client.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

constexpr const char* kPresetsPath = "/gamesmanager/v1/remote_config/";
constexpr const char* kAppId = "tint-jar";

// What a callback leaves for the waiting coroutine. A false `ok` may be the answer itself or no
// answer yet; `done` tells the two apart.
struct Answer {
    bool done = false;
    bool ok = false;
};

/// Waits for an answer, or `seconds` of real time, whichever comes first.
detail::ConditionAwaiter AnswerOrTimeout(const World& world, std::shared_ptr<Answer> answer, double seconds) {
    // The limit is a fixed point of real time: called at 5 with 10 seconds, the wait ends at 15
    // even if nothing has answered. Callers must look at the answer afterwards to see how it
    // ended.
    const double deadline = world.RealTime() + seconds;
    const World* w = &world;
    return Until([answer, w, deadline] { return answer->done || w->RealTime() >= deadline; });
}

}  // namespace

void QuorvelGameConfig_RemoteConfig::Describe(Fields& fields) {
    fields("objects", _objects);
    if (fields.GetMode() == Fields::Mode::Bind) {
        for (const auto& object : _objects) {
            if (dynamic_cast<Configurable*>(object.Get()) == nullptr) {
                throw fields.Error("'" + object->Name() + "' is not a configurable variable");
            }
        }
    }
}

// Keeps the order of `_objects`, which is the order in which presets and overrides are applied.
// The pointers are borrowed from the assets.
std::vector<Configurable*> QuorvelGameConfig_RemoteConfig::Configurables() const {
    std::vector<Configurable*> configurables;
    for (const auto& object : _objects) {
        if (auto* configurable = dynamic_cast<Configurable*>(object.Get())) {
            configurables.push_back(configurable);
        }
    }
    return configurables;
}

void RemoteConfigSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    _initConditions.Describe(fields, "initConditions");
    fields("onFetch", _onFetch);
    fields("attributionData", _attributionData);
    fields("configOverrideConditionDB", _configOverrideConditionDB);
    fields("isPayToEarnUser", _isPayToEarnUser);
    fields("presetSelector", _presetSelector);
}

// Violated conditions make the system count as initialized. MarkDone asks the base class instead,
// because this answer would make it skip its report.
bool RemoteConfigSystem::Initialized() const {
    return QuorvelSystem::Initialized() || _initConditions.ConditionsViolated();
}

// Clearing `_marked` lets the next run report again. `_subscribedToAttribution` stays set, so a
// later Fetch does not add a second subscriber and apply the overrides twice per update.
void RemoteConfigSystem::Reset() {
    QuorvelSystem::Reset();
    _marked = false;
    _fetch.Stop();
}

void RemoteConfigSystem::Initialize() {
    QuorvelSystem::Initialize();
    _fetch.Stop();
    _fetch = Fetch();
}

Task<void> RemoteConfigSystem::Fetch() {
    auto& world = GetWorld();
    RemoteConfigLogger.Log("fetching " + Name(), LogSeverity::Info);
    auto& bus = Facade::CreateInstance(world);
    bool afterInstall = false;
    bool afterUpgrade = false;
    try {
        // Each answer is stored as it comes: if the first question says true and the second
        // throws, the launch still blocks. If the first throws, the second is not asked and both
        // stay false.
        auto install = bus.AwaitableExecute<bool>(AnalyticsCommands::IsLaunchAfterInstall);
        afterInstall = co_await install;
        auto upgrade = bus.AwaitableExecute<bool>(AnalyticsCommands::IsLaunchAfterUpgrade);
        afterUpgrade = co_await upgrade;
    } catch (const std::exception& error) {
        RemoteConfigLogger.Log(std::string("The launch questions failed: ") + error.what(),
                               LogSeverity::Error);
    }
    _isBlocking = afterInstall || afterUpgrade;
    CustomAnalyticsShortcuts::LogEvent(
        world, "remote_config_start",
        {{"loading_sequence_id", QuorvelAutoInitializer::LoadingSequenceId(world)},
         {"blocking", _isBlocking}});

    auto* access = PlatformAccess::Of(world);
    RemoteConfigService* service = access != nullptr ? access->remoteConfig : nullptr;
    // Without a service the event still fires and the system reports Ok, but the coroutine ends
    // before the preset and the attribution subscription.
    if (service == nullptr) {
        if (_onFetch) {
            _onFetch->Invoke(false);
        }
        MarkDone(SystemInitializationStatus::Ok, "");
        co_return;
    }

    auto fetched = std::make_shared<Answer>();
    service->Fetch(*this, [fetched](bool ok) {
        fetched->done = true;
        fetched->ok = ok;
        RemoteConfigLogger.Log("FetchAsync completed successfully", LogSeverity::Info);
    });
    // Only `done` is tested below, so a fetch that answered with a failure also goes on to
    // activation. When not blocking, activation follows without waiting for the fetch.
    if (_isBlocking) {
        RemoteConfigLogger.Log("Awaiting FetchAsync", LogSeverity::Info);
        auto wait = AnswerOrTimeout(world, fetched, kBlockingTimeout);
        co_await wait;
        if (!fetched->done) {
            RemoteConfigLogger.Log("FetchAsync Timeout", LogSeverity::Warning);
            if (_onFetch) {
                _onFetch->Invoke(false);
            }
            // Reports the error now so that start-up can go on, but the coroutine does not return:
            // activation, a second fetch event and a saved preset still follow. Their MarkDone
            // calls do nothing, because `_marked` is set.
            MarkDone(SystemInitializationStatus::Error,
                     fmt::format("FetchAsync time out. Last fetch status: {} with reason: {}",
                                 RemoteFetchStatusName(service->LastFetchStatus()),
                                 RemoteFailureName(service->LastFailure())));
            ReportFetchStatus();
        }
    }

    auto activated = std::make_shared<Answer>();
    service->Activate(*this, [activated](bool changed) {
        activated->done = true;
        activated->ok = changed;
    });
    auto activation = AnswerOrTimeout(world, activated, kBlockingTimeout);
    co_await activation;
    RemoteConfigLogger.Log(fmt::format("fetched {} Activated: {}", Name(), activated->ok), LogSeverity::Info);
    // `activated->ok` is false both when the service answered false and when it did not answer in
    // time. The event fires either way, and Sync re-reads the value whatever the flag says.
    if (_onFetch) {
        _onFetch->Invoke(activated->ok);
    }
    ReportFetchStatus();

    // `access` cannot be null here, as the service was found through it. The preset is loaded
    // after the event because Sync on that event would write the remote values over it.
    const auto* plain = access->plainStore;
    if (auto preset = plain != nullptr ? plain->Text(kPresetKey) : std::nullopt; preset && !preset->empty()) {
        auto load = LoadPreset(*preset);
        co_await load;
    } else {
        MarkDone(SystemInitializationStatus::Ok, "");
    }

    // On the first run this comes after the preset, so AttributionUpdated finds any loaded
    // `_presetsValues` and its overrides land on top of the preset's values.
    if (!_subscribedToAttribution) {
        _subscribedToAttribution = true;
        bus.AddSubscriber<AttributionUpdate>(
            AttributionEvents::OnAttributionUpdate,
            [this](const AttributionUpdate& update) { AttributionUpdated(update.state); }, *this, false,
            true);
    }
}

Task<void> RemoteConfigSystem::LoadPreset(std::string presetName) {
    auto& world = GetWorld();
    auto* access = PlatformAccess::Of(world);
    auto segment = PathSegment(presetName);
    if (access == nullptr || access->http == nullptr || !segment) {
        MarkDone(SystemInitializationStatus::Error,
                 "Preset fetch request failed with error message: no request");
        co_return;
    }
    HttpRequest request;
    request.url =
        access->qaBackend.empty() ? "" : access->qaBackend + kPresetsPath + kAppId + "/presets/" + *segment;
    request.timeout = std::chrono::milliseconds(static_cast<int>(kBlockingTimeout * 1000));
    auto answer = std::make_shared<Answer>();
    auto response = std::make_shared<HttpResponse>();
    access->http->Send(std::move(request), *this, [answer, response](const HttpResponse& got) {
        *response = got;
        answer->done = true;
        answer->ok = got.Ok();
    });
    // One second longer than the request's own limit (11 against 10), so a slow request can still
    // end with the client's error text; "time-out" is used only if no answer arrives.
    auto wait = AnswerOrTimeout(world, answer, kBlockingTimeout + 1);
    co_await wait;
    if (!answer->ok) {
        MarkDone(SystemInitializationStatus::Error, "Preset fetch request failed with error message: " +
                                                        (answer->done ? response->error : "time-out"));
        co_return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so bad JSON and JSON of another type end in the same branch.
    auto body = nlohmann::json::parse(response->body, nullptr, false);
    if (!body.is_object()) {
        RemoteConfigLogger.Log("Failed to fetch or parse preset", LogSeverity::Error);
        MarkDone(SystemInitializationStatus::Error, "Exception: the preset is not a JSON object");
        co_return;
    }
    _presetsValues.clear();
    for (const auto& [name, value] : body.items()) {
        // Strings are taken without their quotes, other values as their JSON text: "abc" gives
        // abc, 5 gives 5. Entries that match no variable are kept too, since AttributionUpdated
        // looks up its override documents here.
        _presetsValues[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    if (auto* config = Config()) {
        for (auto* configurable : config->Configurables()) {
            if (auto found = _presetsValues.find(configurable->ConfigName()); found != _presetsValues.end()) {
                configurable->Serialized_Load(found->second);
            }
        }
    }
    MarkDone(SystemInitializationStatus::Ok, "");
}

// Lets only the first outcome of a run through. `_marked` is set before MarkInitialized, so a call
// that comes back here during it returns at once.
void RemoteConfigSystem::MarkDone(SystemInitializationStatus status, const std::string& message) {
    if (_marked || QuorvelSystem::Initialized()) {
        return;
    }
    _marked = true;
    MarkInitialized(status);
    auto& world = GetWorld();
    CustomAnalyticsShortcuts::LogEvent(
        world, "remote_config_initialized",
        {{"loading_sequence_id", QuorvelAutoInitializer::LoadingSequenceId(world)},
         {"success", status == SystemInitializationStatus::Ok},
         {"error", message},
         {"blocking", _isBlocking},
         {"net_init_duration", LoadingTime::Current(world) - InitStartTime()}});
}

void RemoteConfigSystem::ReportFetchStatus() {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->remoteConfig == nullptr) {
        return;
    }
    const auto status = access->remoteConfig->LastFetchStatus();
    std::vector<Parameter> parameters{{"status", std::string(RemoteFetchStatusName(status))}};
    // A reason is added only for a failed fetch. Lower-casing goes through unsigned char because
    // std::tolower is undefined for most negative values.
    if (status == RemoteFetchStatus::Failure) {
        std::string reason(RemoteFailureName(access->remoteConfig->LastFailure()));
        std::transform(reason.begin(), reason.end(), reason.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        parameters.emplace_back("reason", reason);
    }
    RemoteConfigLogger.Log("remote_config_fetch " + Parameter::ToInlineJsonLikeString(parameters),
                           LogSeverity::Info, {"Analytics"});
    CustomAnalyticsShortcuts::LogEvent(GetWorld(), "remote_config_fetch", std::move(parameters));
}

// When no override applies, a variable is left as it is, so a value set by an earlier update is
// not undone here.
void RemoteConfigSystem::AttributionUpdated(AttributionState state) {
    auto* config = Config();
    if (config == nullptr) {
        return;
    }
    InstallFacts install;
    if (_attributionData) {
        install.attribution = _attributionData->Value();
    }
    if (_isPayToEarnUser) {
        install.isPayToEarnUser = _isPayToEarnUser->Value();
    }
    const ConfigOverrideConditionDB db =
        _configOverrideConditionDB ? _configOverrideConditionDB->Value() : ConfigOverrideConditionDB{};
    for (auto* configurable : config->Configurables()) {
        // For a variable named "chest" the document is looked up as "chest_generic_override". A
        // preset entry hides the remote text even when it is empty, which then means no override.
        const auto name = configurable->ConfigName() + "_generic_override";
        auto preset = _presetsValues.find(name);
        const auto text = preset != _presetsValues.end() ? preset->second : RemoteText(GetWorld(), name);
        if (text.empty()) {
            continue;
        }
        if (auto value = ChooseOverride(configurable->ConfigName(), text, state, db, install)) {
            configurable->Serialized_Load(*value);
        }
    }
}

void RemoteConfigSystem::SetConfigsForNextLoad(const std::string& presetName) {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->plainStore == nullptr) {
        return;
    }
    if (presetName.empty()) {
        access->plainStore->Delete(kPresetKey);
    } else {
        access->plainStore->SetText(kPresetKey, presetName);
    }
    (void)access->plainStore->Flush();
}

std::string RemoteConfigSystem::SavedPreset() const {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->plainStore == nullptr) {
        return "";
    }
    return access->plainStore->Text(kPresetKey).value_or("");
}

void RemoteConfigSystem::OpenPresetSelector() {
    if (_presetSelector) {
        _presetSelector->Activate();
    }
}

// `onNames` is posted when no request can be made, so it does not run inside this call. An empty
// JSON array gives an empty list, which differs from none, and entries that are not strings are
// skipped.
void RemoteConfigSystem::FetchPresetNames(
    const Trackable& owner, std::function<void(std::optional<std::vector<std::string>>)> onNames) {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->http == nullptr) {
        GetWorld().Queue().Post(owner, [onNames] { onNames(std::nullopt); });
        return;
    }
    HttpRequest request;
    request.url = access->qaBackend.empty() ? "" : access->qaBackend + kPresetsPath + kAppId + "/presets";
    request.timeout = std::chrono::milliseconds(static_cast<int>(kBlockingTimeout * 1000));
    access->http->Send(std::move(request), owner, [onNames](const HttpResponse& response) {
        if (!response.Ok()) {
            RemoteConfigLogger.Log("Preset list request failed: " + response.error, LogSeverity::Warning);
            onNames(std::nullopt);
            return;
        }
        auto body = nlohmann::json::parse(response.body, nullptr, false);
        if (!body.is_array()) {
            RemoteConfigLogger.Log("The preset list is not a list", LogSeverity::Warning);
            onNames(std::nullopt);
            return;
        }
        std::vector<std::string> names;
        for (const auto& item : body) {
            if (item.is_string()) {
                names.push_back(item.get<std::string>());
            }
        }
        onNames(std::move(names));
    });
}

void RemoteConfigSystem::RestartWithPreset() {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access != nullptr && access->plainStore != nullptr) {
        // The chosen preset is read before DeleteAll, which would remove it with the rest, and
        // written back afterwards. The flush comes before Quit so that the next start sees the
        // cleared store; a failure is logged and the application still quits.
        const auto preset = SavedPreset();
        access->plainStore->DeleteAll();
        if (!preset.empty()) {
            access->plainStore->SetText(kPresetKey, preset);
        }
        if (auto flushed = access->plainStore->Flush(); !flushed) {
            RemoteConfigLogger.Log("Could not clear the preferences: " + flushed.error, LogSeverity::Error);
        }
    }
    RemoteConfigLogger.Log("Restarting on preset '" + SavedPreset() + "'", LogSeverity::Info);
    if (auto* application = GetWorld().Find<Application>()) {
        application->Quit();
    }
}

void RemoteConfigSystem::TestConfigOverride(const std::string& network) {
    if (_attributionData) {
        // The notification carries no network, and AttributionUpdated reads it from
        // `_attributionData`, so the variable must be changed first. The test network stays in it
        // afterwards.
        auto data = _attributionData->Value();
        data.network = network;
        _attributionData->SetValue(data);
    }
    Facade::CreateInstance(GetWorld())
        .Notify(AttributionEvents::OnAttributionUpdate, AttributionUpdate{AttributionState::Final, true});
}

}  // namespace tj
