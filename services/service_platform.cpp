/*
 * Collects the platform pieces in two passes, PlatformAccess first and PlatformServices second.
 * With neither in the world, the pointers stay null and the path empty.
 */
#include "services/service_platform.h"

#include "engine/scene/world.h"
#include "framework/systems/platform_access.h"
#include "platform/platform_services.h"

namespace tj {

ServicePlatform ServicePlatform::Of(const World& world) {
    ServicePlatform platform;
    if (auto* access = PlatformAccess::Of(world)) {
        platform.plainStore = access->plainStore;
        platform.device = access->device;
        platform.http = access->http;
        if (platform.plainStore != nullptr) {
            // The plain store lies in the data folder.
            platform.dataPath = platform.plainStore->File().parent_path();
        }
    }
    // Runs second so that its values replace those found above. Only this pass sets the network,
    // which stays null when PlatformAccess is the sole source.
    if (auto* services = world.Find<PlatformServices>()) {
        platform.plainStore = &services->PlainStore();
        platform.device = &services->Device();
        platform.http = &services->Http();
        platform.network = &services->Network();
        platform.dataPath = services->DataPath();
    }
    return platform;
}

}  // namespace tj
