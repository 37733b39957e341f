#pragma once

#include <filesystem>

namespace tj {

/// Keeps a second copy of the game off a data folder that one copy is using: two copies writing the same
/// saves would each undo the other's progress. It holds an advisory lock (flock) on a lock file in the
/// folder for as long as it lives; the system drops the lock when the process ends, however it ends, so a
/// crash never leaves the folder locked.
class InstanceLock {
public:
    /// Throws StorageError when the folder is held by another copy or the lock file cannot be made.
    explicit InstanceLock(const std::filesystem::path& dataFolder);
    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

private:
    int _descriptor = -1;
};

}  // namespace tj
