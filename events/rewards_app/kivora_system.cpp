#include "events/rewards_app/kivora_system.h"

#include <fmt/format.h>

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/data/data_node.h"
#include "engine/scene/world.h"
#include "events/rewards_app/kivora_requests.h"
#include "events/rewards_app/payload_cipher.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/bus/named_pars.h"
#include "framework/contracts/initializer_events.h"
#include "framework/contracts/service_commands.h"
#include "framework/logging/log.h"
#include "framework/remote/attribution_data.h"
#include "framework/systems/auto_initializer.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "platform/device/device_info.h"
#include "platform/platform_services.h"
#include "platform/settings/settings.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

constexpr ChannelLogger KivoraLogger{"Kivora"};
constexpr const char* kStatusPath = "/v1/user/status";

std::string Setting(const World& world, std::string_view name) {
    const auto* settings = world.Find<Settings>();
    return settings != nullptr && settings->Has(name) ? settings->Text(name) : std::string();
}

bool Flag(const World& world, std::string_view name) {
    const auto* settings = world.Find<Settings>();
    return settings != nullptr && settings->Has(name) && settings->Flag(name);
}

std::string FlagText(bool value) {
    return value ? "True" : "False";
}

/// "2026-05-01T12:00:00.0000000Z": the round-trip form, seven decimals of seconds, UTC.
std::string RoundTripTime(double unixSeconds) {
    const double whole = std::floor(unixSeconds);
    const auto time = static_cast<std::time_t>(whole);
    std::tm parts{};
    gmtime_r(&time, &parts);
    const auto ticks = static_cast<long long>(std::llround((unixSeconds - whole) * 1e7)) % 10000000;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}Z", parts.tm_year + 1900, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, ticks);
}

std::optional<double> ParseTime(const std::string& text) {
    std::tm parts{};
    char separator = 0;
    double seconds = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d%c%d:%d:%lf", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &separator, &parts.tm_hour, &parts.tm_min, &seconds) != 7 ||
        (separator != 'T' && separator != ' ')) {
        return std::nullopt;
    }
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    parts.tm_sec = 0;
    return static_cast<double>(timegm(&parts)) + seconds;
}

std::string Text(const nlohmann::ordered_json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

/// The stored key of an identifier: not its plain name, so a look at the store does not say what it is.
std::string StoredKey(const std::string& name) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : "kivora:" + name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    return fmt::format("Kivora.{:016x}", hash);
}

}  // namespace

KivoraSystem::KivoraSystem() = default;
KivoraSystem::~KivoraSystem() = default;

void KivoraSystem::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("milestones", _milestones);
    fields("enabledConfigurable", _enabledConfigurable);
    fields("kivoraUseStagingConfigurable", _kivoraUseStagingConfigurable);
    fields("kivoraAttributionEnabledConfigurable", _kivoraAttributionEnabledConfigurable);
    fields("attributionData", _attributionData);
    fields("kivoraUserIdFromDeepLink", _kivoraUserIdFromDeepLink);
    fields("kivoraUseStaging", _kivoraUseStaging);
    fields("isWaitingForKivoraWeb", _isWaitingForKivoraWeb);
}

std::unique_ptr<Subsystem> KivoraSystem::CreateSubsystem() {
    return std::make_unique<KivoraSubsystem>(*this);
}

void KivoraSystem::OnEnable() {
    if (auto* milestones = _milestones.Get()) {
        milestones->Subscribe(*this, [this] { UpdateActiveMilestones(); });
    }
    UpdateActiveMilestones();
}

void KivoraSystem::OnDisable() {
    if (auto* milestones = _milestones.Get()) {
        milestones->Unsubscribe(*this);
    }
}

void KivoraSystem::Initialize() {
    QuorvelSystem::Initialize();
    auto& world = GetWorld();
    _guids.seed(world.GetRandom().Next());
    const DeviceInfo* device = nullptr;
    HttpClient* http = nullptr;
    if (auto* access = PlatformAccess::Of(world)) {
        device = access->device;
        http = access->http;
        _store = access->plainStore;
    }
    if (auto* services = world.Find<PlatformServices>()) {
        device = &services->Device();
        http = &services->Http();
        _store = &services->PlainStore();
    }
    _applicationIdentifier = device != nullptr ? std::string(device->AppId()) : std::string();
    _applicationVersion = device != nullptr ? std::string(device->AppVersion()) : std::string();
    _requests = std::make_unique<KivoraRequests>(
        world, http,
        std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                {"KV-Bundle-ID", _applicationIdentifier},
                                {"KV-Bundle-Version", _applicationVersion},
                                {"KV-Platform", "android"}},
        [this](const std::string& url) { return url != CollectorEndpoint() || IsCollectorEnabled(); });
    // Once more with the remote list in, which the start-up waits for.
    UpdateActiveMilestones();
    MarkInitialized(SystemInitializationStatus::Ok);
    if (!_started) {
        _started = true;
        (void)InitializeAsync();
    }
}

bool KivoraSystem::Staging() const {
    return _kivoraUseStagingConfigurable && _kivoraUseStagingConfigurable->Value();
}

KivoraSystem::Identifier& KivoraSystem::CurrentUserId() {
    return Staging() ? _userIdStaging : _userIdProduction;
}

const KivoraSystem::Identifier& KivoraSystem::CurrentUserId() const {
    return Staging() ? _userIdStaging : _userIdProduction;
}

std::optional<std::string> KivoraSystem::UserId() const {
    return CurrentUserId().value;
}

std::string KivoraSystem::CollectorEndpoint() const {
    return Setting(GetWorld(), Staging() ? "kivora.stagingCollectorAddress" : "kivora.collectorAddress");
}

std::string KivoraSystem::StatusEndpoint() const {
    const auto base = Setting(GetWorld(), Staging() ? "kivora.stagingStatusAddress" : "kivora.statusAddress");
    return base.empty() ? base : base + kStatusPath;
}

KivoraVerdict KivoraSystem::IsKivoraEnabled() const {
    const auto& id = CurrentUserId().value;
    return KivoraUtility::IsKivoraEnabled(_enabledConfigurable && _enabledConfigurable->Value(),
                                          _kivoraInstalled, id.has_value() && !id->empty());
}

bool KivoraSystem::IsCollectorEnabled() const {
    if (_cipher == nullptr) {
        return false;  // without the keys of the settings the programme is off
    }
    const auto& id = CurrentUserId().value;
    return KivoraUtility::IsKivoraCollectorEnabled(
               _enabledConfigurable && _enabledConfigurable->Value(),
               _kivoraAttributionEnabledConfigurable && _kivoraAttributionEnabledConfigurable->Value(),
               _suppressed, _kivoraInstalled, id.has_value() && !id->empty(), _status)
        .enabled;
}

void KivoraSystem::UpdateActiveMilestones() {
    _activeMilestones.clear();
    if (!_milestones) {
        return;
    }
    for (const auto& milestone : _milestones->Value().milestones) {
        if (!milestone.activated) {
            continue;
        }
        if (!_activeMilestones.emplace(milestone.id, milestone).second) {
            CustomAnalyticsShortcuts::LogException(
                GetWorld(),
                std::make_exception_ptr(std::runtime_error("The milestone " + milestone.id +
                                                           " is listed twice; the first counts")),
                "");
        }
    }
}

std::string KivoraSystem::NewGuid() {
    const auto high = _guids();
    const auto low = _guids();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff,
                       high & 0xfff, 0x8000 | (low >> 48 & 0x3fff), low & 0xffffffffffffULL);
}

double KivoraSystem::SynchedTimeUtcNow() const {
    return GetWorld().GetClock().UnixSeconds() + _clockOffset;
}

void KivoraSystem::SetFetchedTime(const std::string& serverTime) {
    if (const auto time = ParseTime(serverTime)) {
        _clockOffset = *time - GetWorld().GetClock().UnixSeconds();
    }
}

std::string KivoraSystem::GetEncryptedPayload(nlohmann::ordered_json payload, const std::string& type) {
    payload["request_id"] = NewGuid();
    payload["request_timestamp"] = RoundTripTime(SynchedTimeUtcNow());
    if (_idfa.value) {
        payload["idfa"] = *_idfa.value;
    }
    if (_idfv.value) {
        payload["idfv"] = *_idfv.value;
    }
    if (const auto& id = CurrentUserId().value) {
        payload["kivora_user_id"] = *id;
    }
    payload["kivora_attribution_enabled"] =
        _kivoraAttributionEnabledConfigurable && _kivoraAttributionEnabledConfigurable->Value();
    // Payloads carry the player's ids: the log says what was sent, never what it held.
    KivoraLogger.Log("Payload " + (type.empty() ? std::string("Check Status") : type));
    nlohmann::ordered_json envelope{
        {"data", _cipher != nullptr ? _cipher->Encrypt(payload.dump()) : std::string()}};
    if (!type.empty()) {
        envelope["type"] = type;
    }
    return envelope.dump();
}

std::optional<std::string> KivoraSystem::Stored(const Identifier& identifier) const {
    if (_store == nullptr || _cipher == nullptr) {
        return std::nullopt;
    }
    const auto text = _store->Text(StoredKey(identifier.name));
    return text ? _cipher->Decrypt(*text) : std::nullopt;
}

void KivoraSystem::Save(const Identifier& identifier) {
    if (_store == nullptr || _cipher == nullptr || !identifier.value || identifier.value->empty()) {
        return;
    }
    _store->SetText(StoredKey(identifier.name), _cipher->Encrypt(*identifier.value));
    if (auto flushed = _store->Flush(); !flushed) {
        KivoraLogger.Log("The rewards app's ids could not be stored: " + flushed.error, LogSeverity::Warning);
    }
}

Routine KivoraSystem::InitializeAsync() {
    auto& world = GetWorld();
    auto& bus = Facade::CreateInstance(world);
    _status = UserStatus_Kivora::Unknown;
    _kivoraInstalled = Flag(world, "kivora.installed");
    if (auto cipher = AesGcmPayloadCipher::FromHexKey(Setting(world, "kivora.cipherKey"))) {
        _cipher = std::make_unique<AesGcmPayloadCipher>(*cipher);
    }
    CurrentUserId().value = Stored(CurrentUserId());
    auto verdict = IsKivoraEnabled();
    if (verdict.enabled && (_cipher == nullptr || StatusEndpoint().empty() || CollectorEndpoint().empty())) {
        verdict = {false, "kivora_no_keys"};
    }
    if (!verdict.enabled) {
        _cipher.reset();
        KivoraLogger.Log("Kivora is disabled because: " + verdict.reason, LogSeverity::Info);
        bus.Notify(KivoraEvents::OnReceiveInitialStatusRequest);
        co_return;
    }
    const bool attribution =
        _kivoraAttributionEnabledConfigurable && _kivoraAttributionEnabledConfigurable->Value();
    CustomAnalyticsShortcuts::SetUserProperty(world, "kv_attribution_enabled",
                                              attribution ? "true" : "false");
    CustomAnalyticsShortcuts::SetUserProperty(world, "is_kivora_installed",
                                              _kivoraInstalled ? "true" : "false");
    if (Staging()) {
        ShowStagingLabel();
    }
    const auto* device = PlatformAccess::Of(world) != nullptr ? PlatformAccess::Of(world)->device : nullptr;
    if (auto* services = world.Find<PlatformServices>()) {
        device = &services->Device();
    }
    _idfv.value = device != nullptr ? std::optional<std::string>(device->InstallId()) : Stored(_idfv);
    if (bus.HasHandler(AttributionCommands::GetAdvertisingId)) {
        auto advertisingId = bus.Execute<std::string>(AttributionCommands::GetAdvertisingId);
        _idfa.value = !advertisingId.empty() ? std::optional<std::string>(advertisingId) : Stored(_idfa);
    } else {
        _idfa.value = Stored(_idfa);
    }
    bus.AddSubscriber<bool>(
        ApplicationSubsystemEvents::OnApplicationFocus,
        [this](const bool& focused) { OnFocusChanged(focused); }, *this);
    if (!_isWaitingForKivoraWeb) {
        OverrideKivoraIdIfAvailable();
    }
    bus.AddSubscriber<AttributionUpdate>(
        AttributionEvents::OnAttributionUpdate,
        [this](const AttributionUpdate& update) { OnAttributionCallback(update.changed); }, *this);
    auto check = RepeatUserStatusRequest();
    co_await check;
    bus.Notify(KivoraEvents::OnReceiveInitialStatusRequest);
}

Task<void> KivoraSystem::RepeatUserStatusRequest() {
    _updateInProgress = true;
    GetUserStatusRequest();
    if (_updateInProgress) {
        auto answered = Until([this] { return !_updateInProgress; });
        co_await answered;
    }
    OnCheckStatusComplete();
}

void KivoraSystem::GetUserStatusRequest() {
    auto payload = nlohmann::ordered_json::object();
    if (_attributionData) {
        const auto& install = _attributionData->Value();
        if (!install.network.empty()) {
            payload["media_source"] = install.network;
        }
        if (!install.install_time.empty()) {
            payload["install_time"] = install.install_time;
        }
    }
    // Which other games of the maker are installed cannot be told here: the list is always empty.
    payload["installed_games"] = nlohmann::ordered_json::array();
    _requests->Enqueue(StatusEndpoint(), GetEncryptedPayload(std::move(payload), ""),
                       [this](const HttpResponse& response) { OnStatusAnswer(response); });
}

void KivoraSystem::OnStatusAnswer(const HttpResponse& response) {
    if (!response.Ok()) {
        KivoraLogger.Log(
            fmt::format("Check status failed with result {} and error {}", response.status, response.error),
            LogSeverity::Error);
        return;  // the queue tries again
    }
    try {
        ReadStatus(response.body);
    } catch (const std::exception& error) {
        // An answer that cannot be read ends the check all the same, with the status as it was.
        KivoraLogger.Log(std::string("The status answer could not be read: ") + error.what(),
                         LogSeverity::Error);
    }
    _updateInProgress = false;
}

void KivoraSystem::ReadStatus(const std::string& body) {
    auto answer = nlohmann::ordered_json::parse(body);
    if (answer.is_object() && answer.contains("data")) {
        const auto plain = _cipher != nullptr ? _cipher->Decrypt(Text(answer, "data")) : std::nullopt;
        if (!plain) {
            throw std::runtime_error("its data could not be deciphered");
        }
        answer = nlohmann::ordered_json::parse(*plain);
    }
    if (!answer.is_object()) {
        throw std::runtime_error("it is not an object");
    }
    SetFetchedTime(Text(answer, "server_time"));
    const auto banStatus = Text(answer, "ban_status");
    if (banStatus == "banned") {
        _status = UserStatus_Kivora::Banned;
    } else if (banStatus == "restricted") {
        _status = UserStatus_Kivora::Restricted;
    } else if (banStatus == "not_banned") {
        _status = UserStatus_Kivora::Kivora;
    }
    _gender = Text(answer, "gender");
    _email = Text(answer, "email");
    _age = answer.value("age", 0);
    if (const auto id = Text(answer, "kivora_user_id"); !id.empty()) {
        CurrentUserId().value = id;
    }
    if ((_status == UserStatus_Kivora::Restricted || _status == UserStatus_Kivora::Banned) &&
        answer.value("use_ad_fallback", false)) {
        _status = UserStatus_Kivora::Kivora;
        _useAdFallbackAdUnits = true;
    }
    _suppressed = answer.value("suppress", false);
    KivoraLogger.Log(std::string("[Kivora]: status: ") + UpperName(_status), LogSeverity::Info);
}

void KivoraSystem::OnCheckStatusComplete() {
    Save(_idfa);
    Save(_idfv);
    Save(CurrentUserId());
    SetUserProperties();
    auto& world = GetWorld();
    CustomAnalyticsShortcuts::LogEvent(
        world, "kivora_status_check_complete",
        {Parameter("loading_sequence_id", QuorvelAutoInitializer::LoadingSequenceId(world)),
         Parameter("suppressed", FlagText(_suppressed)),
         Parameter("ban_status", KivoraUtility::BanStatus(_status, _useAdFallbackAdUnits))});
}

void KivoraSystem::SetUserProperties() {
    auto& world = GetWorld();
    if (_idfa.value) {
        CustomAnalyticsShortcuts::SetUserProperty(world, "idfa", *_idfa.value);
    }
    if (_idfv.value) {
        CustomAnalyticsShortcuts::SetUserProperty(world, "idfv", *_idfv.value);
    }
    if (const auto& id = CurrentUserId().value) {
        CustomAnalyticsShortcuts::SetUserProperty(world, "kivora_user_id", *id);
    }
    const auto& id = CurrentUserId().value;
    const auto verdict = KivoraUtility::IsKivoraCollectorEnabled(
        _enabledConfigurable && _enabledConfigurable->Value(),
        _kivoraAttributionEnabledConfigurable && _kivoraAttributionEnabledConfigurable->Value(), _suppressed,
        _kivoraInstalled, id.has_value() && !id->empty(), _status);
    CustomAnalyticsShortcuts::SetUserProperty(world, "is_kivora_user", verdict.enabled ? "true" : "false");
    CustomAnalyticsShortcuts::SetUserProperty(world, "not_kivora_user_reason", verdict.reason);
}

void KivoraSystem::FireMilestone(const std::string& milestoneId) {
    if (!IsCollectorEnabled()) {
        return;
    }
    const auto found = _activeMilestones.find(milestoneId);
    if (found == _activeMilestones.end()) {
        return;
    }
    _requests->ResetRequestResolving();
    nlohmann::ordered_json payload{
        {"name", found->second.id}, {"coins", found->second.coins}, {"app_bundle", _applicationIdentifier}};
    _requests->Send(CollectorEndpoint(), GetEncryptedPayload(std::move(payload), "milestone"),
                    [milestoneId](const HttpResponse& response) {
                        KivoraLogger.Log(fmt::format("[Kivora] Milestone {} sent: status {}, error: {}",
                                                     milestoneId, response.status, response.error));
                    });
}

void KivoraSystem::FireCustomAdImpression(const NamedPars& impression) {
    if (_cipher == nullptr || !IsKivoraEnabled().enabled) {
        return;
    }
    static constexpr const char* kNames[] = {
        "ad_platform", "ad_source", "ad_unit_id", "ad_unit_name",
        "ad_format",   "currency",  "value",      "ad_info_network_placement"};
    auto payload = nlohmann::ordered_json::object();
    for (const char* name : kNames) {
        if (!impression.ExistValue(name)) {
            throw std::invalid_argument(std::string("an ad impression needs ") + name);
        }
        if (std::string_view(name) == "value") {
            payload[name] = impression.GetValue<double>(name);
        } else {
            payload[name] = impression.GetValue<std::string>(name);
        }
    }
    payload["bundle_id"] = _applicationIdentifier;
    payload["kivora_version"] = _kivoraVersion;
    _requests->Enqueue(
        CollectorEndpoint(), GetEncryptedPayload(std::move(payload), "custom_ad_impression"),
        [](const HttpResponse& response) {
            KivoraLogger.Log(fmt::format("[Kivora] Custom ad impression sent: status {}, error: {}",
                                         response.status, response.error));
        });
}

void KivoraSystem::OnFocusChanged(bool hasFocus) {
    if (!hasFocus || _status != UserStatus_Kivora::Kivora || !Initialized()) {
        return;
    }
    if (!_isWaitingForUpdateOnFocus && IsCollectorEnabled()) {
        KivoraLogger.Log("Updating the rewards app's data", LogSeverity::Info);
        (void)UpdateData();
    }
}

Routine KivoraSystem::UpdateData() {
    _isWaitingForUpdateOnFocus = true;
    if (_updateInProgress) {
        auto idle = Until([this] { return !_updateInProgress; });
        co_await idle;
    }
    _isWaitingForUpdateOnFocus = false;
    auto check = RepeatUserStatusRequest();
    co_await check;
}

void KivoraSystem::OnAttributionCallback(bool changed) {
    if (changed && IsKivoraEnabled().enabled && _cipher != nullptr) {
        (void)AfterAttribution();
    }
}

Routine KivoraSystem::AfterAttribution() {
    if (!Initialized() || _updateInProgress) {
        auto ready = Until([this] { return Initialized() && !_updateInProgress; });
        co_await ready;
    }
    KivoraLogger.Log("The attribution callback arrived", LogSeverity::Info);
    OverrideKivoraIdIfAvailable();
    if (_isWaitingForKivoraWeb &&
        (!_kivoraUserIdFromDeepLink || _kivoraUserIdFromDeepLink->Value().empty())) {
        KivoraLogger.Log("No Kivora user id available. Will stop the initialization", LogSeverity::Info);
        _isWaitingForKivoraWeb = false;
        co_return;
    }
    auto check = RepeatUserStatusRequest();
    co_await check;
}

void KivoraSystem::OverrideKivoraIdIfAvailable() {
    if (!_kivoraUserIdFromDeepLink || _kivoraUserIdFromDeepLink->Value().empty()) {
        return;
    }
    auto& target = _kivoraUseStaging && _kivoraUseStaging->Value() ? _userIdStaging : _userIdProduction;
    target.value = _kivoraUserIdFromDeepLink->Value();
}

void KivoraSystem::ShowStagingLabel() {
    auto& world = GetWorld();
    if (world.FindScene("kivora_root") != nullptr) {
        return;
    }
    world.LoadScene(ReadDataText(R"(
nodes:
  - name: kivora_root
    components: [{type: Canvas, sortingOrder: 2147483647}]
    children:
      - name: holder
        components: [{type: Rect, anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], sizeDelta: [200, 50]}]
        children:
          - name: text
            components:
              - {type: Rect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              - {type: Label, text: kivora staging, autoSize: true, minSize: 12, maxSize: 36, wrap: false,
                 raycastTarget: false}
)",
                                 "kivora staging label"),
                    "kivora_root");
}

KivoraSubsystem::KivoraSubsystem(KivoraSystem& system) : _system(system) {}

void KivoraSubsystem::AddSupportedCommandGroups() {
    SupportCommands<KivoraCommands>();
}

std::any KivoraSubsystem::ExecuteCommand(const Command& command, const std::any& parameters) {
    auto* system = _system.Get();
    if (system == nullptr) {
        return {};
    }
    if (command == KivoraCommands::FireMilestone) {
        if (const auto* literal = std::any_cast<const char*>(&parameters)) {
            system->FireMilestone(*literal);
        } else {
            system->FireMilestone(std::any_cast<std::string>(parameters));
        }
        return {};
    }
    if (command == KivoraCommands::FireCustomAdImpression) {
        system->FireCustomAdImpression(std::any_cast<const NamedPars&>(parameters));
        return {};
    }
    if (command == KivoraCommands::GetStatus) {
        return system->Status();
    }
    if (command == KivoraCommands::GetGender) {
        return system->Gender();
    }
    if (command == KivoraCommands::GetEmail) {
        return system->Email();
    }
    if (command == KivoraCommands::GetAge) {
        return system->Age();
    }
    if (command == KivoraCommands::UseAdFallbackAdUnits) {
        return system->UseAdFallbackAdUnits();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj
