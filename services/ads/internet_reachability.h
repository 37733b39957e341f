#pragma once

#include <memory>

#include "engine/core/signal.h"
#include "engine/routine/scheduler.h"
#include "framework/bus/subsystem.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

/// Whether the device is online, as the ads and their popups ask. It checks at start and then every
/// `checkInterval` seconds through the platform's reachability probe (online without a probe address), and
/// tries a failed check again up to `retryAttempts` times, `recheckWait` seconds apart, before it counts the
/// device as offline. Changes are told through `onInternetConnectionChanged` and logged. `fakeNoInternet`
/// counts the device as offline whatever the probe says. Its bus handler answers
/// `ConnectivityCommands.HasInternet`.
///
/// Data: the system's fields, `checkInterval` (60), `retryAttempts` (2), `recheckWait` (5), `fakeNoInternet`.
class InternetReachability final : public QuorvelSystem, public SubsystemCreator {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    [[nodiscard]] bool HasInternet() const { return _hasInternet && !_fakeNoInternet; }
    void SetFakeNoInternet(bool offline);
    /// Checks now (retries included); the answer arrives at a later update.
    void Check();

    Signal<bool> onInternetConnectionChanged;

private:
    void Probe(int attemptsLeft);
    void Settle(bool online);

    double _checkInterval = 60;
    int _retryAttempts = 2;
    double _recheckWait = 5;
    bool _fakeNoInternet = false;
    bool _hasInternet = true;
    bool _checking = false;
    TimerHandle _periodic;
};

/// The bus handler of `ConnectivityCommands`.
class ConnectivitySubsystem final : public Subsystem {
public:
    explicit ConnectivitySubsystem(InternetReachability& system);

    void AddSupportedCommandGroups() override;
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override;

private:
    Ref<InternetReachability> _system;
};

}  // namespace tj
