#pragma once

#include <array>

#include "board/selection/selection_algorithm.h"
#include "engine/tween/tween.h"

namespace tj {

class BottleClickEvent;
class BottleModifiedEvent;
class CanvasGroup;
class HiddenColorsController;

/// The inversion power-up's policy: one tap turns the tapped bottle upside down. While it is active the
/// bottles that cannot be inverted and the HUD's button rows are dimmed. A tap while any pour is in flight
/// is ignored and costs nothing, since a bottle whose balls still fly cannot be inverted safely.
class InversionBottleSelection final : public SelectionAlgorithm {
public:
    void Describe(Fields& fields) override;

    void Select(BottleController& bottleController) override;
    void OnAlgorithmSelected() override;
    void OnAlgorithmDeselected() override;

private:
    void FadeGroups(float alpha);

    float _uiFadeValue = 0.75f;
    float _contentFadeValue = 0.8f;
    float _marginFadeValue = 0.5f;
    float _fadeDuration = 0.2f;
    Ref<BoolVariable> _isInversionSelected;
    Ref<SimpleEvent> _onColorsInverted;
    Ref<BottleModifiedEvent> _onBottleModified;
    Ref<BottleClickEvent> _onUnhighlightBottleInstant;
    Ref<CanvasGroup> _topButtons;
    Ref<CanvasGroup> _bottomButtons;
    Ref<HiddenColorsController> _hiddenColorsController;
    std::array<Tween, 2> _groupTweens;
};

}  // namespace tj
