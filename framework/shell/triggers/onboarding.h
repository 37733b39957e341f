#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/variables/serializers.h"

namespace tj {

class BoolVariable;
class IntVariable;
class SimpleEvent;

/// A remotely set request to point the player at something once they reach a level.
struct OnboardingItem {
    bool showTutorial = false;
    int level = 0;
    std::string text;
    bool operator==(const OnboardingItem&) const = default;
};
void to_json(nlohmann::ordered_json& json, const OnboardingItem& item);
void from_json(const nlohmann::ordered_json& json, OnboardingItem& item);

/// An onboarding record, kept as JSON and set by the remote configuration (its `configName`):
/// `{"show_tutorial": true, "level": 3, "text": "onboarding_play"}`.
class OnboardingVariable final
    : public ConfigurableRecordVariable<OnboardingItem, CustomSerializer_JSON_Rich<OnboardingItem>> {};

/// What an onboarding can point at: its node's button, which a tap on the overlay presses. Its tutorial's
/// name goes to analytics when the onboarding closes.
///
/// Data: `skipPopupClear`, `tutorialName`, `variable` (the record that asks for it).
class OnboardingTarget : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Initialize() {}
    /// Presses the button on the target's node.
    virtual void Action();

    bool skipPopupClear = false;
    std::string tutorialName;
    Ref<OnboardingVariable> variable;
};

/// A target whose action is given by code (the first ad's onboarding): it runs that instead of pressing a
/// button, and does nothing until one is given.
class UI_FirstAdOnboardingTarget final : public OnboardingTarget {
public:
    void Action() override {
        if (onAction) {
            onAction();
        }
    }
    std::function<void()> onAction;
};

/// Starts an onboarding directly: a text key and the target to point at.
class GenericOnboardingEvent final : public Event_T2<std::string, Ref<OnboardingTarget>> {};

/// Looks, when the game starts, for the first onboarding record that asks for its tutorial, whose level the
/// player has reached and that was never shown, and hands it to the onboarding screen; at most one per
/// start. It is marked shown when it is picked, so a record shows once. The player's level may be named
/// (`levelVariableName`) when another part of the game owns it; until it exists, the player counts as on
/// level 1.
///
/// Data: `onGameStart`, `levelVariable` or `levelVariableName`, `onboarding` (each `{variable, displayed}`),
/// `useDelay`.
class OnboardingVariable_Checker final : public Asset {
public:
    struct OnboardingObject {
        Ref<OnboardingVariable> variable;
        Ref<BoolVariable> displayed;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Check();
    void Checking();

    Signal<const OnboardingObject&> onboardingAction;

private:
    Ref<SimpleEvent> _onGameStart;
    [[nodiscard]] int PlayerLevel();

    Ref<IntVariable> _levelVariable;
    std::string _levelVariableName;
    std::vector<OnboardingObject> _onboarding;
    bool _useDelay = true;
};

}  // namespace tj
