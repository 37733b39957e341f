#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace tj {

class Subsystem;

enum class SystemInitializationStatus { Ok = 0, Error = 1 };

/// A long-lived service of the game as a data asset: it names the systems it needs first, starts when the
/// start-up asks (`Initialize`, which a derived system calls first) and reports once when it is ready
/// (`MarkInitialized`, from any thread; it takes effect at the next drain on the main thread). With the
/// failsafe on, a system that has not reported within its force-init time is marked ready anyway.
///
/// Data: `dependencies` (system names; an empty entry counts as met), `useFailsafe`, `forceInitTime`.
class QuorvelSystem : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] virtual bool Initialized() const { return _initialized; }
    virtual void PreInitialize() {}
    virtual void Initialize();
    virtual void Reset();

    void MarkInitialized(SystemInitializationStatus status);
    void ForceMarkInitialized(SystemInitializationStatus status) { MarkInitialized(status); }

    [[nodiscard]] const std::vector<Ref<QuorvelSystem>>& Dependencies() const { return _dependencies; }
    [[nodiscard]] SystemInitializationStatus InitializationStatus() const { return _status; }
    [[nodiscard]] double InitStartTime() const { return _initStartTime; }
    [[nodiscard]] double InitializationTime() const { return _initializationTime; }
    [[nodiscard]] bool WasForceInit() const { return _wasForceInit; }

    /// Fired once, when the marking takes effect.
    Signal<> onSystemInitialized;

private:
    void ApplyMark(SystemInitializationStatus status);

    std::vector<Ref<QuorvelSystem>> _dependencies;
    bool _useFailsafe = false;
    double _forceInitTime = 10;
    bool _wasForceInit = false;
    bool _initialized = false;
    SystemInitializationStatus _status = SystemInitializationStatus::Ok;
    double _initStartTime = 0;
    std::uint64_t _initStartFrame = 0;
    double _initializationTime = 0;
    std::uint64_t _initializationFrames = 0;
    TimerHandle _failsafe;
};

/// A system that also serves the bus: its handler is made and registered when the system has initialised.
class SubsystemCreator {
public:
    virtual ~SubsystemCreator() = default;
    virtual std::unique_ptr<Subsystem> CreateSubsystem() = 0;
};

/// A system with a configuration asset of type T, found by name (names begin with "GameConfig_") on first
/// use; a missing asset or one of another type gives none.
template <typename T>
class QuorvelSystem_Configurable : public QuorvelSystem {
public:
    explicit QuorvelSystem_Configurable(std::string configName) : _configName(std::move(configName)) {}

    void Describe(Fields& fields) override {
        QuorvelSystem::Describe(fields);
        fields("configName", _configName);
    }
    [[nodiscard]] const std::string& ConfigName() const { return _configName; }
    [[nodiscard]] T* Config() {
        if (!_config) {
            _config.Reset(GetWorld().Assets().template Find<T>(_configName));
        }
        return _config.Get();
    }

private:
    std::string _configName;
    Ref<T> _config;
};

}  // namespace tj
