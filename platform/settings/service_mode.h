#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/settings/settings.h"

namespace tj {

/// How a local stand-in for an outside service behaves, so that a player or a test can see what the game
/// does when the service misbehaves. `Fail` answers every call with a failure, `Stall` never answers
/// (or only at a caller's time-out), `Refuse` answers as a service that declines (a permission or a
/// purchase turned down). Each service says which of these it honours.
enum class ServiceMode { Normal, Fail, Stall, Refuse };

[[nodiscard]] std::string_view ServiceModeName(ServiceMode mode);

/// Reads a text setting whose value names one of `allowed` ("normal", "fail", "stall", "refuse"). Any
/// other value throws SettingsError naming where it was set.
[[nodiscard]] ServiceMode ReadServiceMode(const Settings& settings, std::string_view name,
                                          std::initializer_list<ServiceMode> allowed);

}  // namespace tj
