#include "platform/device/device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <random>
#include <thread>

namespace tj {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) {
        line.pop_back();
    }
    return line;
}

/// The value of `key` in a file of "key<separator>value" lines, without quotes.
std::string Field(const char* path, std::string_view key, char separator) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(separator);
        if (at == std::string::npos) {
            continue;
        }
        std::string_view name = std::string_view(line).substr(0, at);
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) {
            name.remove_suffix(1);
        }
        if (name != key) {
            continue;
        }
        const auto start = line.find_first_not_of(" \t", at + 1);
        std::string value = start == std::string::npos ? std::string() : line.substr(start);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        return value;
    }
    return {};
}

std::string MakeInstallId() {
    std::random_device entropy;
    std::array<unsigned char, 16> bytes{};
    for (auto& byte : bytes) {
        byte = static_cast<unsigned char>(entropy() & 0xff);
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4: random
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the standard variant
    constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            id += '-';
        }
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0f];
    }
    return id;
}

}  // namespace

DeviceInfo::DeviceInfo(PreferenceStore& plainStore, std::string_view language)
    : _locale(language.empty() ? EnvironmentLocale() : ParseLocale(language)) {
    utsname system{};
    uname(&system);
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    _model = vendor.empty() && product.empty()               ? std::string(system.machine) + " computer"
             : vendor.empty() || product.starts_with(vendor) ? product
             : product.empty()                               ? vendor
                                                             : vendor + " " + product;
    std::string distribution = Field("/etc/os-release", "PRETTY_NAME", '=');
    _operatingSystem = (distribution.empty() ? "" : distribution + ", ") + system.sysname + " " +
                       system.release + " " + system.machine;

    _processorType = Field("/proc/cpuinfo", "model name", ':');
    if (_processorType.empty()) {
        _processorType = system.machine;
    }
    _processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0) {
        _memoryMegabytes = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024LL * 1024));
    }

    if (auto stored = plainStore.Text(kInstallIdKey); stored && !stored->empty()) {
        _installId = *stored;
    } else {
        _installId = MakeInstallId();
        plainStore.SetText(kInstallIdKey, _installId);
        // Should this fail, the id is still this run's, and the store writes it at its next flush.
        (void)plainStore.Flush();
    }
}

std::string_view DeviceInfo::AppVersion() const {
    return TJ_APP_VERSION;
}

}  // namespace tj
