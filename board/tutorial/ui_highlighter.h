#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class Button;
class Canvas;
class Dimmer;
class HighlightObjectEvent;
class Rect;
class SimpleEvent;
struct HighlightData;

/// What lifting one object changed, so that it can be put back exactly: whether its canvas was added, and
/// else the sorting it had, and whether it caught taps before.
struct ObjectHighlightedData {
    Ref<Canvas> objectToHighlightCanvas;
    bool canvasAdded = false;
    bool oldOverrideSorting = false;
    int oldSorting = 0;
    bool graphicRaycastAdded = false;
    bool oldTakesTaps = true;
};

/// The screens' highlighter: a veil darkens the whole screen and the objects a request names are lifted
/// above it, each drawn on a canvas of its own just over the highlighter's. Holes can be cut into the veil
/// so that chosen areas show and take taps. A request without the override flag adds to what is already
/// lifted; deactivating fades the veil out and puts every object back, newest lift first, so an object
/// lifted twice ends as it began; the hole masks go back to their pool every time.
///
/// Data: `onHighlightObject`, `onDeactivateHighlight`, `canvas` (the highlighter's), `mainFader` (the veil, a
/// dimmer whose holes are the masks), `faderButton` (hears taps on the veil), `masksParent`,
/// `faderOpacity`, `fadeDuration`.
class UI_Highlighter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void HighlightObject(const HighlightData& data);
    void DeactivateHighLight();
    void ClearHighlight();
    void OnFaderClicked();

    [[nodiscard]] int LiftedCount() const { return static_cast<int>(_highlightedObjects.size()); }
    [[nodiscard]] int MasksInUse() const { return static_cast<int>(_masks.size()); }
    [[nodiscard]] int MasksInPool() const { return static_cast<int>(_pool.size()); }

private:
    void SetHighlight(const HighlightData& data);
    void Lift(Node& object, bool addGraphicRaycaster);
    void ApplyMasks(const HighlightData& data);
    [[nodiscard]] Rect& TakeMask();
    [[nodiscard]] Rect& NewMask();
    void ReturnMasks();

    Ref<HighlightObjectEvent> _onHighlightObject;
    Ref<SimpleEvent> _onDeactivateHighlight;
    Ref<Canvas> _canvas;
    Ref<Dimmer> _mainFader;
    Ref<Button> _faderButton;
    Ref<Rect> _masksParent;
    float _faderOpacity = 0.75f;
    float _fadeDuration = 0.25f;

    std::function<void()> _onFaderClicked;
    std::vector<ObjectHighlightedData> _highlightedObjects;
    bool _holeMaskActive = false;
    std::vector<Ref<Rect>> _masks;
    std::vector<Ref<Rect>> _pool;
    Tween _faderTween;
};

}  // namespace tj
