/*
 * Turns reachability probes into one online state and a signal for its changes. Check opens a
 * round, Probe asks the platform and retries failures, and Settle closes the round and stores the
 * answer. Callers see that answer combined with the fake-offline flag, so both places that change
 * either part compare the combined value before and after.
 */
#include "services/ads/internet_reachability.h"

#include "engine/scene/world.h"
#include "framework/contracts/service_commands.h"
#include "framework/logging/log.h"
#include "platform/net/reachability.h"
#include "services/service_platform.h"

namespace tj {
namespace {

constexpr ChannelLogger ReachabilityLogger{"Reachability"};

}  // namespace

void InternetReachability::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("checkInterval", _checkInterval);
    fields("retryAttempts", _retryAttempts);
    fields("recheckWait", _recheckWait);
    fields("fakeNoInternet", _fakeNoInternet);
}

void InternetReachability::Initialize() {
    QuorvelSystem::Initialize();
    MarkInitialized(SystemInitializationStatus::Ok);
    Check();
    // Stopped even when the interval is zero or less, so initializing again can also turn periodic
    // checks off.
    _periodic.Stop();
    if (_checkInterval > 0) {
        _periodic = GetWorld().GetScheduler().Every(
            *this, _checkInterval, [this] { Check(); }, true);
    }
}

std::unique_ptr<Subsystem> InternetReachability::CreateSubsystem() {
    return std::make_unique<ConnectivitySubsystem>(*this);
}

void InternetReachability::SetFakeNoInternet(bool offline) {
    const bool before = HasInternet();
    _fakeNoInternet = offline;
    if (HasInternet() != before) {
        onInternetConnectionChanged.Emit(HasInternet());
    }
}

void InternetReachability::Check() {
    if (_checking) {
        return;
    }
    _checking = true;
    // A negative setting counts as no retries. With 2 retries and a wait of 5, three probes must
    // fail, with 10 seconds of waiting between them, before the device counts as offline.
    Probe(std::max(_retryAttempts, 0));
}

void InternetReachability::Probe(int attemptsLeft) {
    auto* network = ServicePlatform::Of(GetWorld()).network;
    if (network == nullptr) {
        Settle(true);  // nothing to probe with: the game counts as online, as the platform does
        return;
    }
    network->Check(*this, [this, attemptsLeft](bool online) {
        if (online || attemptsLeft <= 0) {
            Settle(online);
            return;
        }
        // The round stays open during this wait, so a Check that falls into it does nothing.
        GetWorld().GetScheduler().After(
            *this, _recheckWait, [this, attemptsLeft] { Probe(attemptsLeft - 1); }, true);
    });
}

void InternetReachability::Settle(bool online) {
    // Cleared before the early return, or an unchanged answer would block later checks; also
    // before the signal, so a listener may call Check.
    _checking = false;
    if (online == _hasInternet) {
        return;
    }
    const bool before = HasInternet();
    _hasInternet = online;
    ReachabilityLogger.Log(
        "Internet connectivity changed. HasInternet: " + std::string(online ? "True" : "False") + ".",
        LogSeverity::Info);
    // While fakeNoInternet is set, a real change is stored and logged but not signalled.
    if (HasInternet() != before) {
        onInternetConnectionChanged.Emit(HasInternet());
    }
}

ConnectivitySubsystem::ConnectivitySubsystem(InternetReachability& system) : _system(system) {}

void ConnectivitySubsystem::AddSupportedCommandGroups() {
    SupportCommands<ConnectivityCommands>();
}

std::any ConnectivitySubsystem::ExecuteCommand(const Command& command, const std::any&) {
    if (command == ConnectivityCommands::HasInternet) {
        const auto* system = _system.Get();
        // Once the system is gone, the answer is online.
        return system == nullptr || system->HasInternet();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj
