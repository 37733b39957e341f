#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class Button;
class Image;
class Label;
class Rect;
class UIStateBase;
class UISystem;

/// The bottom tab bar: the tab of the current screen grows and lights up, the others shrink back; popups
/// leave it as it is. A tap on a tab opens its screen. A tab whose screen the game does not have (yet) is
/// hidden, so no tab leads nowhere: its state must exist and a screen must show for it.
///
/// Data: `uiSystem`, `increaseDelta` (the chosen tab's size), `normalDelta`, `fadeDuration`, `scaleDuration`,
/// `buttonsData`: each `{rect, image, glassImage, text, activeState}`, the state given by name.
class ButtonsAnimator final : public Component {
public:
    struct ButtonData {
        Ref<Rect> rect;
        Ref<Image> image;
        Ref<Image> glassImage;
        Ref<Label> text;
        std::string activeState;
        bool isSelected = false;
        Tween selectSequence;
        Ref<UIStateBase> state;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void ToggleStates(UIStateBase* newState, bool isPopup);
    void SelectButton(std::size_t index);
    void DeselectButton(std::size_t index);
    [[nodiscard]] const std::vector<ButtonData>& Buttons() const { return _buttonsData; }

private:
    void Animate(ButtonData& data, float alpha, glm::vec2 size);

    Ref<UISystem> _uiSystem;
    glm::vec2 _increaseDelta{240, 180};
    glm::vec2 _normalDelta{200, 150};
    float _fadeDuration = 0.2f;
    float _scaleDuration = 0.2f;
    std::vector<ButtonData> _buttonsData;
};

}  // namespace tj
