#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "framework/contracts/service_commands.h"
#include "framework/systems/conditions.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class AttributionDataVariable;
class BoolEvent;
class BoolVariable;
class Configurable;
class ConfigOverrideConditionsVariable;
class UIStateBase;

/// The remote configuration's configuration (`GameConfig_RemoteConfig`): every configurable variable it
/// manages (overrides and presets reach only these).
class QuorvelGameConfig_RemoteConfig final : public Asset {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] std::vector<Configurable*> Configurables() const;

private:
    std::vector<Ref<Asset>> _objects;
};

/// Fetches the remote values at start-up, activates them and fires the fetch event, on which every
/// configurable variable re-reads its value. On the first start after an install or an upgrade (asked of
/// the analytics handler) start-up waits for the fetch, for at most 10 seconds; otherwise it activates at
/// once what the last run fetched. The system always reports, also when the fetch fails or stalls, and sends
/// "remote_config_start", "remote_config_fetch" and "remote_config_initialized". After the first fetch it
/// re-applies the per-attribution overrides on every attribution update.
///
/// For QA, a preset of values stored at the developer backend can stand in for the remote values: the
/// preset selector (`presetSelector`, a screen state) lists the backend's presets, and the one chosen is
/// fetched at the next start.
///
/// Data: `initConditions`, `onFetch`, `attributionData`, `configOverrideConditionDB`, `isPayToEarnUser`,
/// `presetSelector`.
class RemoteConfigSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_RemoteConfig> {
public:
    static constexpr double kBlockingTimeout = 10;
    static constexpr const char* kPresetKey = "saved_preset_name";

    RemoteConfigSystem() : QuorvelSystem_Configurable("GameConfig_RemoteConfig") {}
    void Describe(Fields& fields) override;
    void Initialize() override;
    /// Also true while the init conditions are not met.
    [[nodiscard]] bool Initialized() const override;
    void Reset() override;

    [[nodiscard]] bool IsBlocking() const { return _isBlocking; }
    /// Chooses the QA preset for the next start ("" clears the choice).
    void SetConfigsForNextLoad(const std::string& presetName);
    /// The QA preset chosen for the next start, or "".
    [[nodiscard]] std::string SavedPreset() const;
    /// Shows the QA preset selector.
    void OpenPresetSelector();
    /// Asks the developer backend for its presets' names; `onNames` hears them, or none when the request
    /// failed or its answer is not a list of names. It answers at a drain on the main thread, within 10 s.
    void FetchPresetNames(const Trackable& owner,
                          std::function<void(std::optional<std::vector<std::string>>)> onNames);
    /// Forgets every plain preference but the chosen preset and quits, so that the next start is a fresh
    /// one on the preset.
    void RestartWithPreset();
    /// Re-evaluates the overrides as if the install came from `network` (QA).
    void TestConfigOverride(const std::string& network);

private:
    Task<void> Fetch();
    Task<void> LoadPreset(std::string presetName);
    void MarkDone(SystemInitializationStatus status, const std::string& message);
    void ReportFetchStatus();
    void AttributionUpdated(AttributionState state);

    Conditions _initConditions;
    Ref<BoolEvent> _onFetch;
    Ref<AttributionDataVariable> _attributionData;
    Ref<ConfigOverrideConditionsVariable> _configOverrideConditionDB;
    Ref<BoolVariable> _isPayToEarnUser;
    Ref<UIStateBase> _presetSelector;
    bool _isBlocking = false;
    bool _marked = false;
    bool _subscribedToAttribution = false;
    std::map<std::string, std::string> _presetsValues;
    Task<void> _fetch;
};

}  // namespace tj
