/*
 * Asks the bus for localization without requiring that anyone answers. Both functions check for a
 * bus and a handler before they execute a command, so a missing service gives false or the bare
 * key.
 */
#include "framework/shell/text/bus_localization.h"

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/localization_commands.h"

namespace tj {

bool LocalizationEnabled(World& world) {
    auto* bus = Facade::Instance(world);
    return bus != nullptr && bus->HasHandler(LocalizationCommands::Enabled) &&
           bus->Execute<bool>(LocalizationCommands::Enabled);
}

std::string LocalizeOnBus(World& world, const std::string& key, TextCase textCase) {
    auto* bus = Facade::Instance(world);
    if (bus == nullptr || !bus->HasHandler(LocalizationCommands::Localize)) {
        return key;
    }
    return bus->Execute<std::string>(LocalizationCommands::Localize, LocalizeRequest{key, textCase, {}});
}

}  // namespace tj
