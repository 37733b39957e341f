/*
 * Reports the running game as JSON and works out what a tap could hit. WriteState gathers screens,
 * board, buttons, texts and balances into one object, while LaunchEvents lists the analytics
 * events separately. The board rows and BottleTapPoint both draw on BottlesInPlay, so a row's
 * position in the board is also the index to tap. Nothing is kept between calls: the world is
 * searched anew each time, so an answer describes only the moment it was asked for.
 */
#include "tools/playtest/playtest_state.h"

#include <nlohmann/json.hpp>

#include "app/game.h"
#include "board/manager/bottle_manager.h"
#include "engine/input/input.h"
#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/model/bottle_settings.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "services/analytics/analytics_system.h"

namespace tj {

using Json = nlohmann::ordered_json;

namespace {

/// The bottles in play, in board order.
std::vector<BottleController*> BottlesInPlay(World& world) {
    std::vector<BottleController*> bottles;
    auto* manager = world.FindFirst<BottleManager>(false);
    // Without an initialized manager the list is empty, which gives an empty board and no tap
    // point rather than an error.
    if (manager == nullptr || !manager->IsInitialized()) {
        return bottles;
    }
    const auto all = manager->BottleControllers();
    // Bounded by both the active count and the list's size, so a count larger than the list cannot
    // read past its end.
    for (int i = 0; i < manager->ActiveBottles() && i < static_cast<int>(all.size()); ++i) {
        if (auto* bottle = all[i].Get()) {
            bottles.push_back(bottle);
        }
    }
    return bottles;
}

/// The current screen, and the popups open over it, oldest first.
void WriteScreens(World& world, Json& state) {
    // Written before the search so that the key exists even without a UI system; ShowsScreen
    // relies on finding it.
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
                // A later screen replaces an earlier one and discards the popups gathered so far,
                // as they belong to the screen beneath. States of screen A, popup B, screen C,
                // popup D give screen C and popups [D].
                state["screen"] = shown->Name();
                popups = Json::array();
            }
        }
    }
    state["popups"] = std::move(popups);
}

/// The level being played and its board: each bottle's balls top first, hidden ones by their real colour.
void WriteBoard(World& world, Json& state) {
    auto* playing = world.Assets().Find<IntVariable>("PlayingLevel");
    state["level"] = playing != nullptr ? Json(playing->Value()) : Json(nullptr);
    auto* hidden = world.FindFirst<HiddenColorsController>(false);
    auto rows = Json::array();
    int hiddenCount = 0;
    for (auto* bottle : BottlesInPlay(world)) {
        SlotCodes slots = bottle->State().Slots;
        // Counted before the real colours replace the slots below, since the hidden code is what
        // marks a ball as hidden.
        for (int code : slots) {
            hiddenCount += code == BottleSettings::INVISIBLE_COLOR_CODE ? 1 : 0;
        }
        auto* model = bottle->GetNode().GetComponent<tj::Bottle>();
        if (hidden != nullptr && model != nullptr) {
            slots = hidden->GetRealColorsInt(*model);
        }
        auto row = Json::array();
        // Slots run from the bottom up, so they are walked backwards: {1, 2, 3} is written as [3,
        // 2, 1].
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
            row.push_back(*it);
        }
        rows.push_back(std::move(row));
    }
    state["board"] = std::move(rows);
    state["hidden"] = hiddenCount;
    auto* manager = world.FindFirst<BottleManager>(false);
    state["selected"] =
        manager != nullptr && manager->IsInitialized() ? manager->GetSelectedBottleIndex() : -1;
    state["hint"] = nullptr;
    if (auto* hint = world.FindFirst<HintDisplayer>(false); hint != nullptr && hint->IsShowingHint()) {
        if (hint->IsUndoHint()) {
            // An undo hint is the word "undo" and a move is a pair of bottle indices; a hint with
            // no next move stays null.
            state["hint"] = "undo";
        } else if (auto move = hint->NextMove()) {
            state["hint"] = Json::array({move->Bottle1, move->Bottle2});
        }
    }
}

}  // namespace

bool ShowsScreen(World& world) {
    // Runs the same scan as WriteState into a scratch object, so both agree on what counts as a
    // screen.
    Json screens;
    WriteScreens(world, screens);
    return !screens["screen"].is_null();
}

Button* FindReachableButton(World& world, Input& input, const std::string& name) {
    for (auto* button : world.FindAll<Button>(false)) {
        // A covered button does not end the search, so a reachable one further on with the same
        // name is still found.
        if (button->GetNode().Name() == name && input.Reachable(*button)) {
            return button;
        }
    }
    return nullptr;
}

std::optional<glm::vec2> BottleTapPoint(World& world, int index) {
    const auto bottles = BottlesInPlay(world);
    if (index < 0 || index >= static_cast<int>(bottles.size())) {
        return std::nullopt;
    }
    auto* collider = bottles[index]->GetNode().GetComponentInChildren<BoxCollider>();
    // Aims at the middle of the collider where there is one, as the node's own position need not
    // lie at its centre.
    const glm::vec2 center =
        collider != nullptr ? collider->WorldCenter() : bottles[index]->GetNode().WorldPosition();
    return WorldToScreen(Camera::Main(world), center);
}

void WriteState(Game& game, Json& state) {
    auto& world = game.GetWorld();
    auto& input = game.GetInput();
    WriteScreens(world, state);
    WriteBoard(world, state);
    auto buttons = Json::array();
    for (auto* button : world.FindAll<Button>(false)) {
        const auto& name = button->GetNode().Name();
        // Names are listed once however many buttons share them, and the test is the one
        // FindReachableButton uses, so a listed name can be found by it while the game stands
        // still.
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
    auto balances = Json::object();
    for (const char* name : {"Coins", "Hints", "Undos", "Restarts", "ExtraBottles", "Inversions"}) {
        // A variable that is not found is left out, which keeps a missing balance distinct from
        // one of zero.
        if (auto* balance = world.Assets().Find<IntVariable>(name)) {
            balances[name] = balance->Value();
        }
    }
    state["balances"] = std::move(balances);
    state["buttons"] = std::move(buttons);
    state["texts"] = std::move(texts);
}

Json LaunchEvents(Game& game) {
    auto events = Json::array();
    for (auto* analytics : game.GetWorld().Assets().All<AnalyticsSystem>()) {
        for (const auto& event : analytics->LaunchEvents()) {
            auto parameters = Json::object();
            for (const auto& parameter : event.parameters) {
                // Visiting the variant stores each value under its own type, so a number stays a
                // number in the JSON.
                std::visit([&](const auto& value) { parameters[parameter.parameterName] = value; },
                           parameter.parameterValue);
            }
            // Each inner list is a pair that starts with a string, so the JSON library builds an
            // object here, not an array of arrays.
            events.push_back({{"name", event.name}, {"parameters", std::move(parameters)}});
        }
    }
    return events;
}

}  // namespace tj
