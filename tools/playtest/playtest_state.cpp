#include "tools/playtest/playtest_state.h"

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "services/analytics/analytics_system.h"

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

namespace {

/// The current screen, and the popups open over it, oldest first.
void WriteScreens(World& world, Json& state) {
    state["screen"] = nullptr;
    auto popups = Json::array();
    if (auto* ui = UISystem::TheOnly(world)) {
        for (auto* shown : ui->States()) {
            if (shown == nullptr || shown == ui->EmptyPopup()) {
                continue;
            }
            if (shown->IsPopup() || shown->IsPassivePopup()) {
                popups.push_back(shown->Name());
            } else {
                state["screen"] = shown->Name();
                popups = Json::array();
            }
        }
    }
    state["popups"] = std::move(popups);
}

}  // namespace

void WriteState(Game& game, Json& state) {
    auto& world = game.GetWorld();
    auto& input = game.GetInput();
    WriteScreens(world, state);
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
