#pragma once

#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace tj {

class Button;
class Game;
class Input;
class World;

/// What the playtest reads off the running game. Each part of the game adds its own facts here, so the
/// driver itself stays a plain command loop.
void WriteState(Game& game, nlohmann::ordered_json& state);
/// This launch's analytics events, each {"name":...,"parameters":{...}}, in order.
nlohmann::ordered_json LaunchEvents(Game& game);
/// Whether a screen (not only popups) is shown: the start-up has finished.
bool ShowsScreen(World& world);
/// The button of that node name that a tap would reach now (the first in drawing order), or null.
Button* FindReachableButton(World& world, Input& input, const std::string& name);
/// Where to tap bottle `index` (0 first), in design units from the bottom left; empty without a board.
std::optional<glm::vec2> BottleTapPoint(World& world, int index);

}  // namespace tj
