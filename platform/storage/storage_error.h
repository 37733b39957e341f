#pragma once

#include <stdexcept>

namespace tj {

/// The data folder or a save file cannot be used: the folder cannot be made or written, the disk is full,
/// or another copy of the game holds the folder. The message is one line naming the path and the reason.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tj
