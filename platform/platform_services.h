#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/main_queue.h"
#include "platform/device/device_info.h"
#include "platform/device/link_launcher.h"
#include "platform/device/safe_area.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability.h"
#include "platform/remote/remote_config_service.h"
#include "platform/settings/settings.h"
#include "platform/storage/instance_lock.h"
#include "platform/storage/preference_store.h"

namespace tj {

/// Everything the game uses of the device and the world outside, made once at start-up from the settings,
/// the data folder and the main queue, and handed to whatever needs it. It takes the data folder first, so
/// a second copy of the game stops before it reads a save. Construction throws StorageError or
/// SettingsError with one line to show; nothing is sent anywhere unless the settings give an address.
class PlatformServices {
public:
    static constexpr std::string_view kPlainStoreFile = "prefs.db";
    static constexpr std::string_view kSaveStoreFile = "save.db";

    /// `dataFolder` empty: the default folder (see DataFolder).
    PlatformServices(const Settings& settings, const std::optional<std::filesystem::path>& dataFolder,
                     MainQueue& queue);
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;
    ~PlatformServices();

    [[nodiscard]] const std::filesystem::path& DataPath() const { return _dataPath; }
    /// The engine's own store, for small facts kept outside the saves.
    [[nodiscard]] PreferenceStore& PlainStore() { return _plainStore; }
    /// The player's saves, obfuscated on disk.
    [[nodiscard]] PreferenceStore& SaveStore() { return _saveStore; }
    [[nodiscard]] HttpClient& Http() { return *_http; }
    [[nodiscard]] Reachability& Network() { return *_reachability; }
    [[nodiscard]] RemoteConfigService& RemoteConfig() { return *_remoteConfig; }
    [[nodiscard]] const DeviceInfo& Device() const { return _device; }
    [[nodiscard]] LinkLauncher& Links() { return _links; }
    [[nodiscard]] const tj::SafeArea& ScreenSafeArea() const { return _safeArea; }

    /// What start-up had to mend, for the log: save files that could not be read and were set aside.
    [[nodiscard]] std::vector<std::string> StartupNotes() const;

private:
    std::filesystem::path _dataPath;
    InstanceLock _lock;
    PreferenceStore _plainStore;
    PreferenceStore _saveStore;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<Reachability> _reachability;
    std::unique_ptr<RemoteConfigService> _remoteConfig;
    DeviceInfo _device;
    LinkLauncher _links;
    tj::SafeArea _safeArea;
};

}  // namespace tj
