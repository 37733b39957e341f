#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/bus/command.h"

namespace tj {

/// What the game-state commands carry: the state's name and what to tell when the request has ended.
struct GameStateRequest {
    std::string name;
    std::function<void(bool)> onDone;
};

/// The storage system's handler. `GetCommitHash` answers a string and `GetCurrentLevel` an int; the state
/// commands (developer tools, on a QA device only) take a GameStateRequest.
struct StorageCommands {
    static constexpr std::string_view kGroup = "StorageCommands";
    static inline const Command GetCommitHash{kGroup, "GetCommitHash"};
    static inline const Command GetCurrentLevel{kGroup, "GetCurrentLevel"};
    static inline const Command SaveState{kGroup, "SaveState"};
    static inline const Command LoadState{kGroup, "LoadState"};
    static inline const Command DeleteState{kGroup, "DeleteState"};
};

}  // namespace tj
