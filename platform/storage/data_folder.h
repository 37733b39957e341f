#pragma once

#include <filesystem>
#include <optional>

namespace tj {

/// Where the game keeps its saves: the folder given (`--data DIR`), or $XDG_DATA_HOME/tint-jar, or
/// ~/.local/share/tint-jar. `Prepare` makes it when absent; a folder that cannot be made throws
/// StorageError, so the game stops with one line instead of running without saves.
class DataFolder {
public:
    [[nodiscard]] static std::filesystem::path Default();
    [[nodiscard]] static std::filesystem::path Prepare(const std::optional<std::filesystem::path>& given);
};

}  // namespace tj
