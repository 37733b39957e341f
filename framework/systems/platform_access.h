#pragma once

#include <string>

namespace tj {

class DeviceInfo;
class HttpClient;
class LinkLauncher;
class PlatformServices;
class PreferenceStore;
class RemoteConfigService;
class World;

/// The pieces of the platform that the framework's systems use, as the game hands them in: the world module
/// the systems look up. The game fills it from its PlatformServices; a test fills it with stores in a
/// temporary folder and a remote service it controls. A piece left empty is a service the game runs
/// without (no plain store: nothing is time-stamped; no QA address: the QA commands answer false).
struct PlatformAccess {
    PreferenceStore* plainStore = nullptr;
    PreferenceStore* saveStore = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    HttpClient* http = nullptr;
    const DeviceInfo* device = nullptr;
    LinkLauncher* links = nullptr;
    /// The developer backend's address (game states, presets); empty: none.
    std::string qaBackend;

    static PlatformAccess From(PlatformServices& services);
    [[nodiscard]] static PlatformAccess* Of(const World& world);
};

}  // namespace tj
