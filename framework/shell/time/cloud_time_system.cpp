/*
 * Corrects the device clock by an offset measured against a time service. Initialize and each
 * resume start the Synchronize coroutine, which sends a request, waits for a reply or the
 * deadline, and ends in Accept, which sets the offset, or Fail, which leaves it alone. Readers
 * don't wait: they add the offset held at that moment to the device clock. `_syncing` spans an
 * attempt and stops a resume from starting another; `_isSynced` turns true when the first attempt
 * ends, whatever its result, and stays true.
 */
#include "framework/shell/time/cloud_time_system.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/shell/time/cloud_time_subsystem.h"
#include "framework/shell/time/time_commands.h"
#include "framework/systems/platform_access.h"
#include "platform/net/http_client.h"
#include "platform/settings/settings.h"

namespace tj {
namespace {

// Fail compares its status with "NotSent" to choose the log severity, so that spelling has to
// match there.
std::string_view OutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Answered:
            return "Answered";
        case HttpOutcome::NotSent:
            return "NotSent";
        case HttpOutcome::Failed:
            return "Failed";
        case HttpOutcome::TimedOut:
            return "TimedOut";
    }
    return "Unknown";
}

/// Seconds the device's own time zone is ahead of UTC at that moment.
std::int64_t LocalZoneOffset(std::int64_t unixSeconds) {
    // The zone is looked up for the given moment, so daylight saving follows that date; two hours
    // ahead of UTC gives 7200, five hours behind gives -18000.
    const std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&moment, &local);
    return local.tm_gmtoff;
}

}  // namespace

void CloudTimeSystem::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("pauseEvent", _pause.Event());
    fields("debugAddedMinutes", _debugAddedMinutes);
}

void CloudTimeSystem::Initialize() {
    QuorvelSystem::Initialize();
    _pause.Listen(*this, [this](bool pause) { OnPause(pause); });
    // Marked ready before the request starts, so start-up does not wait for the network.
    MarkInitialized(SystemInitializationStatus::Ok);
    GetSyncedTime(nullptr);
}

void CloudTimeSystem::OnDisable() {
    _pause.Stop(*this);
}

std::unique_ptr<Subsystem> CloudTimeSystem::CreateSubsystem() {
    return std::make_unique<CloudTimeSubsystem>(*this);
}

void CloudTimeSystem::OnPause(bool pause) {
    // A resume while an attempt runs starts no second one: its answer is as fresh as a new one would be.
    if (!pause && Initialized() && !_syncing) {
        GetSyncedTime(nullptr);
    }
}

void CloudTimeSystem::GetSyncedTime(std::function<void(DateTime)> onSync) {
    _sync = Synchronize(std::move(onSync));
}

DateTime CloudTimeSystem::GetSyncedTime(DateTimeKind kind) const {
    if (!_isSynced) {
        CustomAnalyticsShortcuts::LogException(
            GetWorld(),
            std::make_exception_ptr(std::logic_error("Getting the time while cloud time is not synced can "
                                                     "yield unexpected results. Please wait for "
                                                     "the system to sync before getting the time.")),
            "");
    }
    std::int64_t seconds = DeviceSeconds() + _offset;
    // A local reading has the zone added to its count, so it no longer counts from the Unix epoch.
    // GetTimestamp therefore has to use the UTC reading.
    if (kind == DateTimeKind::Local) {
        seconds += LocalZoneOffset(seconds);
    }
    return DateTime(std::chrono::seconds(seconds));
}

std::int64_t CloudTimeSystem::GetTimestamp() const {
    return GetUtcSyncedTime().time_since_epoch().count();
}

Routine CloudTimeSystem::Synchronize(std::function<void(DateTime)> onSync) {
    _syncing = true;
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->http == nullptr) {
        Fail("NotSent", "no network client");
    } else {
        // The callback and the wait share ownership of this slot, so a late reply still has
        // somewhere valid to write after the coroutine has moved on.
        auto answer = std::make_shared<std::optional<HttpResponse>>();
        HttpRequest request;
        // Without the test, an empty address would make a URL of the bare path.
        request.url = Address().empty() ? std::string() : Address() + std::string(kPath);
        request.timeout = std::chrono::milliseconds(static_cast<int>(kSyncTimeoutSeconds * 1000));
        auto handle = access->http->Send(std::move(request), *this,
                                         [answer](const HttpResponse& response) { *answer = response; });
        // The world's real time, not the network's own time-out, bounds the wait, so a stepped game gives up
        // after the same ten seconds that a player would wait.
        const double deadline = GetWorld().RealTime() + kSyncTimeoutSeconds;
        auto wait = Until(
            [this, answer, deadline] { return answer->has_value() || GetWorld().RealTime() >= deadline; });
        co_await wait;
        // The slot is tested before the clock matters, so a reply that is there when the deadline
        // passes still counts.
        if (!answer->has_value()) {
            handle.Abort();
            Fail("TimedOut", fmt::format("no answer within {} s", kSyncTimeoutSeconds));
        } else if (!answer->value().Ok()) {
            const HttpResponse& response = answer->value();
            // An answered request reports its HTTP status, such as "404"; one that got no answer
            // reports the outcome's name.
            Fail(response.outcome == HttpOutcome::Answered ? std::to_string(response.status)
                                                           : std::string(OutcomeName(response.outcome)),
                 response.error);
        } else if (!Accept(answer->value())) {
            Fail("200", "the reply is not a JSON object");
        }
    }
    // Success and failure both arrive here. The flags change before the bus is told, so a listener
    // that reads the time at once finds it synchronised and causes no report.
    _syncing = false;
    _isSynced = true;
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Notify(CloudTimeEvents::OnSyncedTime);
    }
    if (onSync) {
        auto pause = Seconds(0.25);
        co_await pause;
        // The time is read after the pause, so the callback gets the current time, not the time at
        // which the reply came.
        onSync(GetLocalSyncedTime());
    }
}

bool CloudTimeSystem::Accept(const HttpResponse& response) {
    CloudTimeLogger.Log("Time json: " + response.body, LogSeverity::Debug);
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object, so the next test covers it along with arrays and plain values.
    const auto reply = nlohmann::json::parse(response.body, nullptr, false);
    if (!reply.is_object()) {
        return false;
    }
    std::int64_t unixTime = 0;
    if (const auto found = reply.find("unixtime"); found != reply.end() && found->is_number()) {
        // Reading as a double accepts whole and fractional numbers alike: 1700000000.7 becomes
        // 1700000000.
        unixTime = static_cast<std::int64_t>(std::floor(found->get<double>()));
    }
    // Read once and used for both the fallback and the difference, so a tick between two reads
    // cannot add a second to the offset.
    const std::int64_t device = DeviceSeconds();
    // A reply without a usable time counts as the device's own time: the attempt worked, the offset is zero.
    const std::int64_t fetched = unixTime >= 1 ? unixTime : device;
    _fetchedTime = DateTime(std::chrono::seconds(fetched));
    // With the device at 1000 and a reply of 1060 the offset is 60, so a later device reading of
    // 1100 is corrected to 1160.
    _offset = fetched - device;
    _syncStatus = SystemInitializationStatus::Ok;
    return true;
}

void CloudTimeSystem::Fail(const std::string& status, const std::string& error) {
    // Without an address nothing was meant to be sent; that is how the game ships, not a fault.
    CloudTimeLogger.Log(fmt::format("Time sync failed with status {0} and error {1}", status, error),
                        status == "NotSent" ? LogSeverity::Info : LogSeverity::Warning);
    _syncStatus = SystemInitializationStatus::Error;
}

std::string CloudTimeSystem::Address() const {
    const auto* settings = GetWorld().Find<Settings>();
    // Missing settings and a missing entry both give an empty string, which Synchronize takes as
    // no address.
    return settings != nullptr && settings->Has(kAddressSetting) ? settings->Text(kAddressSetting)
                                                                 : std::string();
}

std::int64_t CloudTimeSystem::DeviceSeconds() const {
    return static_cast<std::int64_t>(std::floor(GetWorld().GetClock().UnixSeconds()));
}

}  // namespace tj
