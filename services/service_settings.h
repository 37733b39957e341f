#pragma once

#include <string>
#include <string_view>

namespace tj {

class World;

/// The game's settings as the services read them: from the `Settings` module the game provides, or the
/// given fallback when there is none (a test world) or the name is not declared.
struct ServiceSettings {
    [[nodiscard]] static std::string Text(const World& world, std::string_view name,
                                          std::string fallback = {});
    [[nodiscard]] static bool Flag(const World& world, std::string_view name, bool fallback = false);
    [[nodiscard]] static double Number(const World& world, std::string_view name, double fallback = 0);
};

}  // namespace tj
