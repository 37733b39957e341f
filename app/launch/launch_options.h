#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tj {

/// What a launch is told on its command line; the game and the playtest driver share these options.
struct LaunchOptions {
    std::optional<std::filesystem::path> dataDir;
    std::vector<std::pair<std::string, std::string>> settings;  // --set NAME=VALUE
    std::vector<std::pair<std::string, std::string>> remote;    // --remote NAME=TEXT
    std::vector<std::pair<std::string, std::string>> store;     // --store KEY=TEXT
    std::optional<std::uint64_t> seed;
    std::optional<double> now;  // the date, as Unix seconds
};

/// Splits "NAME=VALUE"; throws std::invalid_argument naming the option when there is no '=' or no name.
std::pair<std::string, std::string> SplitAssignment(const std::string& option, const std::string& text);

/// The folders the game's files are read from: generated art and sound first, then the hand-written data.
/// An installed game keeps both in one folder beside its binary (`../share/tint-jar`); a build tree finds
/// them in `build/<preset>/assets` and the source `assets/` folder.
std::vector<std::filesystem::path> FindAssetRoots(const std::filesystem::path& executable);

}  // namespace tj
