/*
 * Turns onboarding records into at most one emitted onboarding per check. The game-start event
 * calls `Check`, which runs `Checking` directly or through the scheduler. `Checking` takes the
 * first entry that qualifies, marks it displayed and emits `onboardingAction` from a scheduled
 * callback. The JSON functions convert the records those entries read, and a target's `Action`
 * presses the button on its node.
 */
#include "framework/shell/triggers/onboarding.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/variables/serializers_json.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void to_json(nlohmann::ordered_json& json, const OnboardingItem& item) {
    json = {{"show_tutorial", item.showTutorial}, {"level", item.level}, {"text", item.text}};
}

// A missing key falls back to its default, so `{"level": 3}` alone reads as a record that asks for
// nothing. A key present with the wrong type throws.
void from_json(const nlohmann::ordered_json& json, OnboardingItem& item) {
    item.showTutorial = json.value("show_tutorial", false);
    item.level = json.value("level", 0);
    item.text = json.value("text", std::string());
}

template struct CustomSerializer_JSON_Rich<OnboardingItem>;

void OnboardingTarget::Describe(Fields& fields) {
    fields("skipPopupClear", skipPopupClear);
    fields("tutorialName", tutorialName);
    fields("variable", variable);
}

void OnboardingTarget::Action() {
    if (auto* button = GetNode().GetComponent<Button>()) {
        button->Tap();
    }
}

void OnboardingVariable_Checker::OnboardingObject::Describe(Fields& fields) {
    fields.Required("variable", variable);
    fields.Required("displayed", displayed);
}

void OnboardingVariable_Checker::Describe(Fields& fields) {
    fields("onGameStart", _onGameStart);
    fields("levelVariable", _levelVariable);
    fields("levelVariableName", _levelVariableName);
    fields("onboarding", _onboarding);
    fields("useDelay", _useDelay);
}

void OnboardingVariable_Checker::OnEnable() {
    if (_onGameStart) {
        _onGameStart->Subscribe(*this, [this] { Check(); });
    }
}

void OnboardingVariable_Checker::OnDisable() {
    if (_onGameStart) {
        _onGameStart->Unsubscribe(*this);
    }
}

void OnboardingVariable_Checker::Check() {
    if (_useDelay) {
        GetWorld().GetScheduler().After(*this, 0, [this] { Checking(); });
    } else {
        Checking();
    }
}

// A lookup by name is kept once it succeeds and repeated while it fails, so a variable that
// appears later is still found.
int OnboardingVariable_Checker::PlayerLevel() {
    if (!_levelVariable && !_levelVariableName.empty()) {
        _levelVariable.Reset(GetWorld().Assets().Find<IntVariable>(_levelVariableName));
    }
    return _levelVariable ? _levelVariable->Value() : 1;
}

// Order in the list decides, not level: for a player on level 3, entries asking for levels 5, 2
// and 1 give the second.
void OnboardingVariable_Checker::Checking() {
    for (std::size_t i = 0; i < _onboarding.size(); ++i) {
        const auto& entry = _onboarding[i];
        if (!entry.variable || !entry.displayed) {
            continue;
        }
        const OnboardingItem& item = entry.variable->Value();
        if (item.showTutorial && item.level <= PlayerLevel() && !entry.displayed->Value()) {
            // Marked before the emission is scheduled, so another check that runs in between
            // passes over this entry.
            entry.displayed->SetValue(true);
            GetWorld().GetScheduler().After(*this, 0, [this, i] { onboardingAction.Emit(_onboarding[i]); });
            return;
        }
    }
}

}  // namespace tj
