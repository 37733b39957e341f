#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace tj::testing {

/// A fresh folder for one test, removed with everything in it afterwards. Its name is made unique by the
/// system, since tests run in parallel processes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tint-jar-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        _path = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // A test may have left the folder read-only; its owner may always give the rights back.
        std::error_code ignored;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(_path, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    [[nodiscard]] std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace tj::testing
