/*
 * Turns an optional folder choice into a directory that exists on disk, or throws StorageError
 * with one line to show.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include "platform/storage/storage_error.h"

namespace tj {

std::filesystem::path DataFolder::Default() {
    // An empty variable counts as unset, because the path would otherwise become the relative
    // "tint-jar" in the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        return std::filesystem::path(data) / "tint-jar";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "tint-jar";
    }
    throw StorageError("cannot find a data folder: neither XDG_DATA_HOME nor HOME is set (use --data DIR)");
}

std::filesystem::path DataFolder::Prepare(const std::optional<std::filesystem::path>& given) {
    const std::filesystem::path folder = given ? *given : Default();
    // create_directories returns false for a folder that already exists, so the error code and the
    // directory check decide here, not its result.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder)) {
        throw StorageError("cannot make the data folder " + folder.string() + ": " +
                           (error ? error.message() : std::string("a file of that name is in the way")));
    }
    return folder;
}

}  // namespace tj
