/*
 * Turns launch texts into name and value pairs, and works out from the executable's path which
 * asset folders to read.
 */
#include "app/launch/launch_options.h"

#include <stdexcept>

namespace tj {

std::pair<std::string, std::string> SplitAssignment(const std::string& option, const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw std::invalid_argument(option + " expects NAME=VALUE, got '" + text + "'");
    }
    // The first '=' splits, so a value may hold more of them: "a=b=c" gives "a" and "b=c", and
    // "a=" gives an empty value.
    return {text.substr(0, equals), text.substr(equals + 1)};
}

std::vector<std::filesystem::path> FindAssetRoots(const std::filesystem::path& executable) {
    std::error_code error;
    const auto bin = std::filesystem::weakly_canonical(executable, error).parent_path();
    const auto installed = bin.parent_path() / "share" / "tint-jar";
    if (std::filesystem::is_directory(installed / "data", error)) {
        return {installed};
    }
    std::vector<std::filesystem::path> roots;
    const auto generated = bin.parent_path() / "assets";
    if (std::filesystem::is_directory(generated, error)) {
        roots.push_back(generated);
    }
    // The source folder is added without a check, so a build tree's list is never empty.
    roots.emplace_back(TJ_SOURCE_ASSETS);
    return roots;
}

}  // namespace tj
