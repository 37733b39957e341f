#pragma once

#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/routine/task.h"
#include "events/rewards_app/kivora_milestones.h"
#include "events/rewards_app/kivora_utility.h"
#include "framework/bus/subsystem.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class AttributionDataVariable;
class BoolVariable;
class HttpClient;
class KivoraRequests;
class NamedPars;
class PayloadCipher;
class PreferenceStore;
class StringVariable;
struct HttpResponse;

/// The client of the companion rewards app. At start it decides whether the programme applies to this player
/// (switched on remotely, the app installed or a user id known, and the keys of the settings there); when
/// it does, it asks the app's service for the player's standing, keeps the answer (status, profile, the
/// choice of fallback ad units, the service's clock) and tells the bus once it is settled, which the ads wait
/// for. It then reports milestones and paid ad impressions to the collector while the player may be
/// reported, refreshes the standing when the game regains focus, and answers `KivoraCommands`. Payloads go
/// enciphered (see PayloadCipher); the log says only what was sent and how it went, never what it held.
/// With the shipped settings the programme is off and nothing is sent.
///
/// Data: the system's fields, `milestones`, `enabledConfigurable`, `kivoraUseStagingConfigurable`,
/// `kivoraAttributionEnabledConfigurable`, `attributionData`, `kivoraUserIdFromDeepLink`, `kivoraUseStaging`,
/// `isWaitingForKivoraWeb`.
class KivoraSystem final : public QuorvelSystem, public SubsystemCreator {
public:
    KivoraSystem();
    ~KivoraSystem() override;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Initialize() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    void FireMilestone(const std::string& milestoneId);
    void FireCustomAdImpression(const NamedPars& impression);
    [[nodiscard]] bool IsCollectorEnabled() const;
    [[nodiscard]] KivoraVerdict IsKivoraEnabled() const;
    void UpdateActiveMilestones();

    [[nodiscard]] UserStatus_Kivora Status() const { return _status; }
    [[nodiscard]] bool Suppressed() const { return _suppressed; }
    [[nodiscard]] const std::string& Gender() const { return _gender; }
    [[nodiscard]] const std::string& Email() const { return _email; }
    [[nodiscard]] int Age() const { return _age; }
    [[nodiscard]] bool UseAdFallbackAdUnits() const { return _useAdFallbackAdUnits; }
    [[nodiscard]] std::optional<std::string> UserId() const;
    [[nodiscard]] bool UpdateInProgress() const { return _updateInProgress; }

    /// The service's time: the device's UTC clock moved by what the last answer said.
    [[nodiscard]] double SynchedTimeUtcNow() const;
    /// Takes the service's time ("2026-05-01T12:00:00Z", fractions allowed); an unreadable one is ignored.
    void SetFetchedTime(const std::string& serverTime);
    /// The envelope of a payload: {"data": the enciphered JSON, "type": type}, with the request's id, time,
    /// the device's and the player's ids and the attribution switch added to it first.
    [[nodiscard]] std::string GetEncryptedPayload(nlohmann::ordered_json payload, const std::string& type);

private:
    /// A stored identifier: the live value when there is one, else what an earlier run kept.
    struct Identifier {
        std::string name;
        std::optional<std::string> value;
    };

    Routine InitializeAsync();
    Task<void> RepeatUserStatusRequest();
    void GetUserStatusRequest();
    void OnStatusAnswer(const HttpResponse& response);
    void ReadStatus(const std::string& body);
    void OnCheckStatusComplete();
    void SetUserProperties();
    void OnFocusChanged(bool hasFocus);
    Routine UpdateData();
    void OnAttributionCallback(bool changed);
    Routine AfterAttribution();
    void OverrideKivoraIdIfAvailable();
    void ShowStagingLabel();

    [[nodiscard]] bool Staging() const;
    [[nodiscard]] Identifier& CurrentUserId();
    [[nodiscard]] const Identifier& CurrentUserId() const;
    [[nodiscard]] std::string CollectorEndpoint() const;
    [[nodiscard]] std::string StatusEndpoint() const;
    [[nodiscard]] std::optional<std::string> Stored(const Identifier& identifier) const;
    void Save(const Identifier& identifier);
    [[nodiscard]] std::string NewGuid();

    Ref<KivoraMilestonesVariable> _milestones;
    Ref<BoolVariable> _enabledConfigurable;
    Ref<BoolVariable> _kivoraUseStagingConfigurable;
    Ref<BoolVariable> _kivoraAttributionEnabledConfigurable;
    Ref<AttributionDataVariable> _attributionData;
    Ref<StringVariable> _kivoraUserIdFromDeepLink;
    Ref<BoolVariable> _kivoraUseStaging;
    bool _isWaitingForKivoraWeb = false;

    std::map<std::string, KivoraMilestone> _activeMilestones;
    std::unique_ptr<KivoraRequests> _requests;
    std::unique_ptr<PayloadCipher> _cipher;
    PreferenceStore* _store = nullptr;
    std::string _applicationIdentifier;
    std::string _applicationVersion;
    Identifier _idfa{"IDFA", {}};
    Identifier _idfv{"IDFV", {}};
    Identifier _userIdProduction{"kivora_user_id_production", {}};
    Identifier _userIdStaging{"kivora_user_id_staging", {}};
    UserStatus_Kivora _status = UserStatus_Kivora::Unknown;
    bool _suppressed = false;
    bool _kivoraInstalled = false;
    int _kivoraVersion = 0;
    std::string _gender;
    std::string _email;
    int _age = 0;
    bool _useAdFallbackAdUnits = false;
    bool _updateInProgress = false;
    bool _isWaitingForUpdateOnFocus = false;
    bool _started = false;
    double _clockOffset = 0;
    std::mt19937_64 _guids;
};

/// The bus handler of `KivoraCommands`. A parameter of the wrong kind is refused with std::bad_any_cast.
class KivoraSubsystem final : public Subsystem {
public:
    explicit KivoraSubsystem(KivoraSystem& system);

    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<KivoraSystem> _system;
};

}  // namespace tj
