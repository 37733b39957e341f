/*
 * Takes attribution commands from the bus and turns them into JSON lines, and gives one local
 * answer of its own. OnEnable prepares the log and the id and adds the subsystem to the facade;
 * from then on ExecuteCommand unpacks each parameter and calls the system. Answer is queued on the
 * scheduler and notifies the bus when it runs. Without a data folder there is no log, so each
 * writer checks for it first.
 */
#include "services/attribution/attribution_system.h"

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/bus/named_pars.h"
#include "framework/contracts/service_commands.h"
#include "framework/logging/log.h"
#include "framework/remote/attribution_data.h"
#include "platform/device/device_info.h"
#include "services/attribution/attribution_commands.h"
#include "services/service_platform.h"

namespace tj {
namespace {

constexpr ChannelLogger AttributionLogger{"Attribution"};

}  // namespace

void AttributionSystem::Describe(Fields& fields) {
    fields("attributionData", _attributionData);
}

void AttributionSystem::OnEnable() {
    auto& world = GetWorld();
    world.Provide<AttributionSystem>(*this);
    const auto platform = ServicePlatform::Of(world);
    if (!platform.dataPath.empty()) {
        // A repeated enable builds a new writer, which goes on at the end of the same file because
        // it opens for appending.
        _file = std::make_unique<JsonLinesFile>(platform.dataPath / kFileName, kMaxFileBytes);
    }
    if (platform.device != nullptr) {
        _advertisingId = platform.device->InstallId();
    }
    // The flag keeps a repeated enable from adding a second handler and queuing a second answer.
    if (!_registered) {
        _registered = true;
        Facade::CreateInstance(world).AddSystem(std::make_unique<AttributionSubsystem>(*this));
        // A vendor answers some time after start, never inside it.
        world.GetScheduler().After(*this, 0, [this] { Answer(); });
    }
}

void AttributionSystem::Answer() {
    _answered = true;
    // Only a record equal to a default-constructed one is filled, so an install already on record
    // keeps its network and time.
    if (_attributionData && _attributionData->Value() == AttributionData{}) {
        AttributionData install;
        install.network = kOrganic;
        install.install_time = std::to_string(static_cast<long long>(GetWorld().GetClock().UnixSeconds()));
        _attributionData->SetValue(install);
    }
    if (_file) {
        // The ordered type keeps "time" first in the line, and dump without an indent escapes line
        // breaks inside strings, so one record is exactly one line.
        _file->Append(nlohmann::ordered_json{{"time", GetWorld().GetClock().UnixSeconds()},
                                             {"attribution", {{"state", "final"}, {"network", "organic"}}}}
                          .dump());
    }
    // Notified last, so a listener that reads the install record finds it filled.
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Notify(AttributionEvents::OnAttributionUpdate,
                    AttributionUpdate{AttributionState::Final, false});
    }
}

void AttributionSystem::TrackEvent(const std::string& name) {
    AttributionLogger.Log("Track event " + name);
    // Remembered even when there is no file, so TrackedEvents answers without a data folder.
    _tracked.push_back(name);
    if (_file) {
        _file->Append(
            nlohmann::ordered_json{{"time", GetWorld().GetClock().UnixSeconds()}, {"event", name}}.dump());
    }
}

void AttributionSystem::TrackAdRevenue(const NamedPars& revenue) {
    if (!_file) {
        return;
    }
    _file->Append(
        nlohmann::ordered_json{{"time", GetWorld().GetClock().UnixSeconds()},
                               {"adRevenue",
                                {{"ad_platform", revenue.GetValue<std::string>("ad_platform")},
                                 {"revenue", revenue.GetValue<double>("revenue")},
                                 {"currency", revenue.GetValue<std::string>("currency")},
                                 {"network", revenue.GetValue<std::string>("network")},
                                 {"source", revenue.GetValue<std::string>("source")},
                                 {"adUnit", revenue.GetValue<std::string>("adUnit")},
                                 {"lifetime_revenue", revenue.GetValue<double>("lifetime_revenue")}}}}
            .dump());
}

AttributionSubsystem::AttributionSubsystem(AttributionSystem& system) : _system(system) {}

void AttributionSubsystem::AddSupportedCommandGroups() {
    SupportCommands<AttributionCommands>();
}

std::any AttributionSubsystem::ExecuteCommand(const Command& command, const std::any& parameters) {
    AttributionSystem* system = _system.Get();
    if (command == AttributionCommands::TrackEvent) {
        if (system == nullptr) {
            return {};
        }
        // The pointer form of any_cast gives null on another type instead of throwing. A string
        // literal put into std::any is held as const char*, hence the second attempt; a parameter
        // of neither type is ignored.
        if (const auto* name = std::any_cast<std::string>(&parameters)) {
            system->TrackEvent(*name);
        } else if (const auto* literal = std::any_cast<const char*>(&parameters)) {
            system->TrackEvent(*literal);
        }
        return {};
    }
    // This command is declared with the kGroup inherited from AttributionCommands, so it shares
    // the group registered above.
    if (command == AttributionServiceCommands::TrackAdRevenue) {
        if (const auto* revenue = std::any_cast<NamedPars>(&parameters); revenue && system) {
            system->TrackAdRevenue(*revenue);
        }
        return {};
    }
    if (command == AttributionCommands::GetAdvertisingId) {
        // Both branches yield a std::string, so a caller can cast the result to that type even
        // when the system is gone.
        return system != nullptr ? system->AdvertisingId() : std::string();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj
