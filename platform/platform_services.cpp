/*
 * Builds the platform services in one constructor and reports what the stores had to recover. The
 * data folder is prepared and locked first, then come the two stores inside it, then the HTTP
 * client, then the services that borrow the client or the plain store.
 */
#include "platform/platform_services.h"

#include "platform/remote/local_remote_config.h"
#include "platform/settings/service_mode.h"
#include "platform/storage/data_folder.h"

namespace tj {

// Members are built in the order the class declares them, and this list relies on it: `_lock`
// needs `_dataPath`, and `_reachability` and `_remoteConfig` dereference `_http`. If a step
// throws, the members already built are destroyed. Neither mode list contains `Refuse`, so
// "refuse" as `net.mode` or `remote.mode` throws SettingsError.
PlatformServices::PlatformServices(const Settings& settings,
                                   const std::optional<std::filesystem::path>& dataFolder, MainQueue& queue)
    : _dataPath(DataFolder::Prepare(dataFolder)),
      _lock(_dataPath),
      _plainStore(PreferenceStore::Open(_dataPath / kPlainStoreFile, PreferenceStore::Kind::Plain)),
      _saveStore(PreferenceStore::Open(_dataPath / kSaveStoreFile, PreferenceStore::Kind::Obfuscated,
                                       settings.Text("storage.obfuscationKey"))),
      _http(std::make_unique<HttpClient>(
          queue, ReadServiceMode(settings, "net.mode",
                                 {ServiceMode::Normal, ServiceMode::Fail, ServiceMode::Stall}))),
      _reachability(
          std::make_unique<Reachability>(*_http, settings.Text("net.probeAddress"),
                                         std::chrono::milliseconds(settings.Int("net.probeTimeoutMs")))),
      _remoteConfig(std::make_unique<LocalRemoteConfig>(
          queue, *_http, _plainStore,
          LocalRemoteConfig::Options{
              settings.Text("remote.source"),
              ReadServiceMode(settings, "remote.mode",
                              {ServiceMode::Normal, ServiceMode::Fail, ServiceMode::Stall}),
              std::chrono::milliseconds(settings.Int("remote.timeoutMs"))})),
      _device(_plainStore, settings.Text("device.language")),
      _links(settings.Text("device.linkOpener")),
      _safeArea(SafeAreaInsets{settings.Int("device.safeAreaLeft"), settings.Int("device.safeAreaRight"),
                               settings.Int("device.safeAreaTop"), settings.Int("device.safeAreaBottom")}) {}

// Destruction runs in reverse, so the remote configuration and the reachability go before the
// client they refer to, and the lock goes after both stores.
PlatformServices::~PlatformServices() = default;

// The plain store's note comes first; the list is empty when neither store has one.
std::vector<std::string> PlatformServices::StartupNotes() const {
    std::vector<std::string> notes;
    for (const PreferenceStore* store : {&_plainStore, &_saveStore}) {
        if (store->RecoveryNote()) {
            notes.push_back(*store->RecoveryNote());
        }
    }
    return notes;
}

}  // namespace tj
