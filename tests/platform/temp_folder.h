#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/engine/temp_folder.h"

namespace tj::testing {

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Makes a folder read-only for the life of this object. Root ignores file modes, so under root the
/// process also takes the identity of "nobody" until then, which the modes do bind.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder) : _folder(folder) {
        ::chmod(_folder.c_str(), 0555);
        if (::geteuid() == 0) {
            _wasRoot = ::seteuid(kNobody) == 0;
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (_wasRoot && ::seteuid(0) != 0) {
            std::abort();
        }
        ::chmod(_folder.c_str(), 0700);
    }

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path _folder;
    bool _wasRoot = false;
};

}  // namespace tj::testing
