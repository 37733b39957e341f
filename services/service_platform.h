#pragma once

#include <filesystem>

namespace tj {

class DeviceInfo;
class HttpClient;
class PreferenceStore;
class Reachability;
class World;

/// The pieces of the platform the services use, found in the world: the game's platform services, or, in a
/// test, the framework's platform access. A piece that is missing is a service the game runs without (no
/// data folder: nothing is written to disk; no HTTP: nothing is sent).
struct ServicePlatform {
    PreferenceStore* plainStore = nullptr;
    const DeviceInfo* device = nullptr;
    HttpClient* http = nullptr;
    Reachability* network = nullptr;
    std::filesystem::path dataPath;

    [[nodiscard]] static ServicePlatform Of(const World& world);
};

}  // namespace tj
