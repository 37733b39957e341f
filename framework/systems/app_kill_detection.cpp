#include "framework/systems/app_kill_detection.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/logging/log.h"
#include "framework/systems/platform_access.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

constexpr AppKillDetection::AppEvent kEvents[] = {AppKillDetection::AppEvent::focus_lost,
                                                  AppKillDetection::AppEvent::pause,
                                                  AppKillDetection::AppEvent::quit};

const char* EventName(AppKillDetection::AppEvent event) {
    switch (event) {
        case AppKillDetection::AppEvent::focus_lost:
            return "focus_lost";
        case AppKillDetection::AppEvent::pause:
            return "pause";
        case AppKillDetection::AppEvent::quit:
            return "quit";
    }
    return "";
}

PreferenceStore* PlainStore(const World& world) {
    auto* access = PlatformAccess::Of(world);
    return access != nullptr ? access->plainStore : nullptr;
}

void Store(World& world, AppKillDetection::AppEvent event) {
    auto* store = PlainStore(world);
    if (store == nullptr) {
        return;
    }
    const auto now = static_cast<std::int64_t>(std::floor(world.GetClock().UnixSeconds()));
    store->SetText(AppKillDetection::KeyOf(event), std::to_string(now));
    if (auto flushed = store->Flush(); !flushed) {
        CoreLogger.Log("Could not save the " + std::string(EventName(event)) + " timestamp: " + flushed.error,
                       LogSeverity::Error);
        return;
    }
    using namespace std::chrono;
    const sys_seconds stamp{seconds(now)};
    const auto day = floor<days>(stamp);
    const year_month_day date(day);
    const hh_mm_ss time(stamp - day);
    CoreLogger.Log(
        fmt::format("Save finished for {} timestamp with value {:02}:{:02}:{:02} {:02}/{:02}/{:04} or "
                    "long value {}",
                    EventName(event), time.hours().count(), time.minutes().count(), time.seconds().count(),
                    static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                    static_cast<int>(date.year()), now),
        LogSeverity::Info);
}

}  // namespace

std::string AppKillDetection::KeyOf(AppEvent event) {
    return fmt::format("{}_{}", kKeyPrefix, EventName(event));
}

std::vector<Parameter> AppKillDetection::ProcessLastSessionParameters(World& world) {
    auto* store = PlainStore(world);
    std::vector<Parameter> parameters;
    if (store == nullptr) {
        return parameters;
    }
    const auto now = static_cast<std::int64_t>(std::floor(world.GetClock().UnixSeconds()));
    for (AppEvent event : kEvents) {
        auto text = store->Text(KeyOf(event));
        if (!text) {
            continue;
        }
        std::int64_t stored = 0;
        try {
            stored = std::stoll(*text);
        } catch (const std::exception&) {
            continue;
        }
        if (parameters.empty()) {
            parameters.emplace_back("current_timestamp_utc", static_cast<long long>(now));
        }
        parameters.emplace_back(std::string(EventName(event)) + "_timestamp_utc",
                                static_cast<long long>(stored));
        parameters.emplace_back("seconds_since_" + std::string(EventName(event)),
                                static_cast<long long>(now - stored));
    }
    if (parameters.empty()) {
        CoreLogger.Log("No existing timestamps found", LogSeverity::Info);
        return parameters;
    }
    CoreLogger.Log("App Kill Detection result \n " + Parameter::ToJsonLikeString(parameters),
                   LogSeverity::Info);
    for (AppEvent event : kEvents) {
        store->Delete(KeyOf(event));
    }
    (void)store->Flush();
    return parameters;
}

void AppKillDetection::SubscribeToEvents(World& world, const Trackable& holder) {
    auto& bus = Facade::CreateInstance(world);
    World* w = &world;
    bus.AddSubscriber<bool>(
        ApplicationSubsystemEvents::OnApplicationFocus,
        [w](const bool& focused) {
            if (!focused) {
                Store(*w, AppEvent::focus_lost);
            }
        },
        holder);
    bus.AddSubscriber<bool>(
        ApplicationSubsystemEvents::OnApplicationPause,
        [w](const bool& paused) {
            if (paused) {
                Store(*w, AppEvent::pause);
            }
        },
        holder);
    bus.AddSubscriber(
        ApplicationSubsystemEvents::OnApplicationQuit, [w] { Store(*w, AppEvent::quit); }, holder);
}

}  // namespace tj
