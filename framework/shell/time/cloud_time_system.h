#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/task.h"
#include "framework/logging/log.h"
#include "framework/shell/time/pause_listener.h"
#include "framework/systems/quorvel_system.h"
#include "framework/variables/serializers.h"

namespace tj {

struct HttpResponse;

/// Which clock a corrected time is read on.
enum class DateTimeKind { Utc, Local };

inline constexpr ChannelLogger CloudTimeLogger{"CloudTime"};

/// Keeps the game's idea of the time in step with a world-time service, so that a player who sets the
/// device clock forward gains nothing. It asks once at start-up and again on every return from a pause, and
/// keeps the difference between the answer and the device clock; the corrected time is the device clock
/// plus that offset. It reports itself ready at once and tells the bus (`CloudTimeEvents.OnSyncedTime`)
/// when each attempt has finished. An attempt fails when nothing usable comes back: no address, no answer
/// within ten seconds of real time, an error status, or a reply that is not a JSON object. A failed attempt
/// keeps the last offset, zero until one succeeded, so the game then runs on the device clock; it still
/// counts as synchronised, because waiting longer would not help.
///
/// The service's address is the setting `time.worldTimeAddress`; empty (as shipped) means nothing is sent.
///
/// Data: `pauseEvent` (the application's pause notification; without it, the bus's
/// `ApplicationSubsystemEvents.OnApplicationPause`), `debugAddedMinutes` (kept for the developer
/// tools; it does not move the clock).
class CloudTimeSystem final : public QuorvelSystem, public SubsystemCreator {
public:
    static constexpr double kSyncTimeoutSeconds = 10;
    static constexpr std::string_view kAddressSetting = "time.worldTimeAddress";
    static constexpr std::string_view kPath = "/api/timezone/Europe/London";

    void Describe(Fields& fields) override;
    void Initialize() override;
    void OnDisable() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    void OnPause(bool pause);
    /// Starts an attempt; `onSync`, when given, hears the corrected local time a quarter second after it
    /// ends.
    void GetSyncedTime(std::function<void(DateTime)> onSync);
    /// The device's clock plus the offset. Asked before the first attempt ended, it reports that to the crash
    /// reporter (without throwing) and answers all the same.
    [[nodiscard]] DateTime GetSyncedTime(DateTimeKind kind) const;
    [[nodiscard]] DateTime GetLocalSyncedTime() const { return GetSyncedTime(DateTimeKind::Local); }
    [[nodiscard]] DateTime GetUtcSyncedTime() const { return GetSyncedTime(DateTimeKind::Utc); }
    /// The corrected Unix time in seconds.
    [[nodiscard]] std::int64_t GetTimestamp() const;

    [[nodiscard]] bool IsSynced() const { return _isSynced; }
    [[nodiscard]] bool IsSyncing() const { return _syncing; }
    /// The answer minus the device's clock when it came, in seconds.
    [[nodiscard]] std::int64_t Offset() const { return _offset; }
    [[nodiscard]] std::optional<DateTime> FetchedTime() const { return _fetchedTime; }
    /// Error after a failed attempt, Ok after a good one.
    [[nodiscard]] SystemInitializationStatus SyncStatus() const { return _syncStatus; }

private:
    Routine Synchronize(std::function<void(DateTime)> onSync);
    /// Takes a reply; false when it holds no usable time.
    bool Accept(const HttpResponse& response);
    void Fail(const std::string& status, const std::string& error);
    [[nodiscard]] std::string Address() const;
    [[nodiscard]] std::int64_t DeviceSeconds() const;

    PauseListener _pause;
    int _debugAddedMinutes = 0;
    std::int64_t _offset = 0;
    std::optional<DateTime> _fetchedTime;
    bool _isSynced = false;
    bool _syncing = false;
    SystemInitializationStatus _syncStatus = SystemInitializationStatus::Ok;
    Routine _sync;
};

}  // namespace tj
