#include "services/attribution/attribution_system.h"

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/logging/log.h"
#include "framework/systems/platform_access.h"
#include "platform/device/device_info.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

constexpr ChannelLogger AttributionLogger{"Attribution"};

}  // namespace

void AttributionSystem::OnEnable() {
    auto& world = GetWorld();
    world.Provide<AttributionSystem>(*this);
    if (auto* access = PlatformAccess::Of(world)) {
        if (access->plainStore != nullptr) {
            _file = std::make_unique<JsonLinesFile>(access->plainStore->File().parent_path() / kFileName,
                                                    kMaxFileBytes);
        }
        if (access->device != nullptr) {
            _advertisingId = access->device->InstallId();
        }
    }
    if (!_registered) {
        _registered = true;
        Facade::CreateInstance(world).AddSystem(std::make_unique<AttributionSubsystem>(*this));
        // A vendor answers some time after start, never inside it.
        world.GetScheduler().After(*this, 0, [this] { Answer(); });
    }
}

void AttributionSystem::Answer() {
    _answered = true;
    if (_file) {
        _file->Append(nlohmann::ordered_json{{"time", GetWorld().GetClock().UnixSeconds()},
                                             {"attribution", {{"state", "final"}, {"network", "organic"}}}}
                          .dump());
    }
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Notify(AttributionEvents::OnAttributionUpdate,
                    AttributionUpdate{AttributionState::Final, false});
    }
}

void AttributionSystem::TrackEvent(const std::string& name) {
    AttributionLogger.Log("Track event " + name);
    _tracked.push_back(name);
    if (_file) {
        _file->Append(
            nlohmann::ordered_json{{"time", GetWorld().GetClock().UnixSeconds()}, {"event", name}}.dump());
    }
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
        if (const auto* name = std::any_cast<std::string>(&parameters)) {
            system->TrackEvent(*name);
        } else if (const auto* literal = std::any_cast<const char*>(&parameters)) {
            system->TrackEvent(*literal);
        }
        return {};
    }
    if (command == AttributionCommands::GetAdvertisingId) {
        return system != nullptr ? system->AdvertisingId() : std::string();
    }
    throw CommandNotSupported(command);
}

}  // namespace tj
