/*
 * Opens a lock file in the data folder and takes an exclusive flock on it, which lasts as long as
 * the descriptor stays open. A descriptor of -1 means that the object holds nothing.
 */
#include "platform/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "platform/storage/storage_error.h"

namespace tj {

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "tint-jar.lock";
    // O_CLOEXEC keeps a program started through exec from inheriting the descriptor and with it
    // the lock.
    _descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        throw StorageError("cannot use the data folder " + dataFolder.string() + ": " + std::strerror(errno));
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other
    // copy to end.
    if (::flock(_descriptor, LOCK_EX | LOCK_NB) != 0) {
        // close may overwrite errno, so it is kept first. The destructor does not run when a
        // constructor throws, so the descriptor is closed by hand.
        const int error = errno;
        ::close(_descriptor);
        _descriptor = -1;
        if (error == EWOULDBLOCK) {
            throw StorageError("another copy of Tint Jar is already running on the data folder " +
                               dataFolder.string());
        }
        throw StorageError("cannot lock the data folder " + dataFolder.string() + ": " +
                           std::strerror(error));
    }
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : _descriptor(std::exchange(other._descriptor, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

InstanceLock::~InstanceLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

}  // namespace tj
