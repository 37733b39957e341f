#pragma once

#include <string>
#include <string_view>

#include "platform/device/locale.h"
#include "platform/storage/preference_store.h"

namespace tj {

/// Facts about the device and this copy of the game, as feedback, analytics and the language choice need
/// them. They are read once, at construction. The install id is made on first start and kept in the plain
/// store, so it stays the same from run to run and changes only with a new data folder.
class DeviceInfo {
public:
    static constexpr std::string_view kAppId = "tint-jar";
    static constexpr std::string_view kInstallIdKey = "Device.InstallId";

    /// `language` (a setting) overrides the system's locale when it is not empty.
    DeviceInfo(PreferenceStore& plainStore, std::string_view language);

    /// Maker and product, as the firmware names them, or the machine's architecture.
    [[nodiscard]] const std::string& Model() const { return _model; }
    /// The distribution's name and the kernel: "Debian GNU/Linux 12 (bookworm), Linux 6.1.0 x86_64".
    [[nodiscard]] const std::string& OperatingSystem() const { return _operatingSystem; }
    [[nodiscard]] const Locale& UserLocale() const { return _locale; }
    [[nodiscard]] const std::string& InstallId() const { return _installId; }
    [[nodiscard]] std::string_view AppVersion() const;
    [[nodiscard]] std::string_view AppId() const { return kAppId; }
    [[nodiscard]] const std::string& ProcessorType() const { return _processorType; }
    [[nodiscard]] int ProcessorCount() const { return _processorCount; }
    [[nodiscard]] int MemoryMegabytes() const { return _memoryMegabytes; }

private:
    std::string _model;
    std::string _operatingSystem;
    Locale _locale;
    std::string _installId;
    std::string _processorType;
    int _processorCount = 1;
    int _memoryMegabytes = 0;
};

}  // namespace tj
