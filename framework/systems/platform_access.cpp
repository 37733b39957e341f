/*
 * Gathers the addresses of the platform's services into one struct and looks that struct up in a
 * world. It owns none of them, so the services must outlive it; From leaves the QA address empty.
 */
#include "framework/systems/platform_access.h"

#include "engine/scene/world.h"
#include "platform/platform_services.h"

namespace tj {

PlatformAccess PlatformAccess::From(PlatformServices& services) {
    PlatformAccess access;
    access.plainStore = &services.PlainStore();
    access.saveStore = &services.SaveStore();
    access.remoteConfig = &services.RemoteConfig();
    access.http = &services.Http();
    access.device = &services.Device();
    access.links = &services.Links();
    return access;
}

PlatformAccess* PlatformAccess::Of(const World& world) {
    return world.Find<PlatformAccess>();
}

}  // namespace tj
