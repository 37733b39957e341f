#include "tools/playtest/playtest_state.h"

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace tj {

using Json = nlohmann::ordered_json;

Button* FindReachableButton(World& world, Input& input, const std::string& name) {
    for (auto* button : world.FindAll<Button>(false)) {
        if (button->GetNode().Name() == name && input.Reachable(*button)) {
            return button;
        }
    }
    return nullptr;
}

std::optional<glm::vec2> BottleTapPoint(World&, int) {
    return std::nullopt;
}

void WriteState(Game& game, Json& state) {
    auto& world = game.GetWorld();
    auto& input = game.GetInput();
    auto buttons = Json::array();
    for (auto* button : world.FindAll<Button>(false)) {
        const auto& name = button->GetNode().Name();
        if (input.Reachable(*button) && std::find(buttons.begin(), buttons.end(), name) == buttons.end()) {
            buttons.push_back(name);
        }
    }
    auto texts = Json::array();
    for (auto* label : world.FindAll<Label>(false)) {
        if (label->IsShown() && !label->PlainText().empty()) {
            texts.push_back(label->PlainText());
        }
    }
    state["buttons"] = std::move(buttons);
    state["texts"] = std::move(texts);
}

Json LaunchEvents(Game&) {
    return Json::array();
}

}  // namespace tj
