/*
 * Lifts requested objects above a dimming veil and later restores them from records taken at the
 * time of the lift. A request runs through HighlightObject to SetHighlight, which lifts the
 * objects, sets the veil and cuts the holes. DeactivateHighLight fades the veil and leaves the
 * restoring to ClearHighlight, which runs as that fade's kill callback. Lift records and masks in
 * use pile up over requests until ClearHighlight empties both lists, so calling it again straight
 * away changes nothing.
 */
#include "board/tutorial/ui_highlighter.h"

#include "board/tutorial/aid_tweens.h"
#include "board/tutorial/tutorial_requests.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

constexpr int kInitialMasks = 4;

}  // namespace

void UI_Highlighter::Describe(Fields& fields) {
    fields("onHighlightObject", _onHighlightObject);
    fields("onDeactivateHighlight", _onDeactivateHighlight);
    fields.Required("canvas", _canvas);
    fields.Required("mainFader", _mainFader);
    fields("faderButton", _faderButton);
    fields.Required("masksParent", _masksParent);
    fields("faderOpacity", _faderOpacity);
    fields("fadeDuration", _fadeDuration);
    fields.Call("OnFaderClicked", [this] { OnFaderClicked(); });
}

void UI_Highlighter::Start() {
    for (int i = 0; i < kInitialMasks; ++i) {
        _pool.emplace_back(&NewMask());
    }
    if (_mainFader) {
        _mainFader->SetAlpha(0);
        _mainFader->SetRaycastTarget(false);
    }
}

void UI_Highlighter::OnEnable() {
    if (_onHighlightObject) {
        _onHighlightObject->Subscribe(*this, [this](const HighlightData& data) { HighlightObject(data); });
    }
    if (_onDeactivateHighlight) {
        _onDeactivateHighlight->Subscribe(*this, [this] { DeactivateHighLight(); });
    }
    if (_faderButton) {
        _faderButton->OnClick.Connect(*this, [this] { OnFaderClicked(); });
    }
}

void UI_Highlighter::OnDisable() {
    if (_onHighlightObject) {
        _onHighlightObject->Unsubscribe(*this);
    }
    if (_onDeactivateHighlight) {
        _onDeactivateHighlight->Unsubscribe(*this);
    }
    if (_faderButton) {
        _faderButton->OnClick.DisconnectOwner(*this);
    }
}

void UI_Highlighter::HighlightObject(const HighlightData& data) {
    if (!data.overrideOldHighlight) {
        SetHighlight(data);
        return;
    }
    // The veil's alpha is not touched by this, so the screen stays dark between the old highlight
    // and the new one. The request is copied below because the reference may be gone by the time
    // the scheduled call runs.
    ClearHighlight();
    // The lifts just undone take effect at the end of this frame; the new ones follow in the next.
    GetWorld().GetScheduler().After(*this, 0, [this, copy = data] { SetHighlight(copy); });
}

void UI_Highlighter::SetHighlight(const HighlightData& data) {
    // A fade-out still running carries ClearHighlight as its kill callback, so it has to end
    // before the first lift; killed any later, it would undo the objects and holes of this very
    // request.
    _faderTween.Kill();
    for (const auto& object : data.objectsToHighlight) {
        if (object) {
            Lift(*object, data.addGraphicRaycaster);
        }
    }
    _mainFader->SetRaycastTarget(data.addGraphicRaycasterFader);
    const float alpha = data.opacity.value_or(_faderOpacity);
    if (data.instant) {
        _mainFader->SetAlpha(alpha);
    } else {
        _faderTween = FadeGraphic(*_mainFader, alpha, _fadeDuration);
    }
    // This replaces the previous callback even when the request brings none, so a tap on the veil
    // answers to the latest request only.
    _onFaderClicked = data.onFaderClicked;
    ApplyMasks(data);
}

// Puts one object just above the veil and records how to undo it. With the highlighter at order
// 50, a canvas at order 3 goes to 51 and its record keeps 3; a second lift records 51, so undoing
// the two in reverse gives 51, then 3. An object whose canvas was added by the first lift has
// canvasAdded set only in that first record.
void UI_Highlighter::Lift(Node& object, bool addGraphicRaycaster) {
    ObjectHighlightedData record;
    Canvas* canvas = object.GetComponent<Canvas>();
    if (canvas == nullptr) {
        canvas = &object.AddComponent<Canvas>();
        record.canvasAdded = true;
    }
    record.objectToHighlightCanvas.Reset(canvas);
    record.oldOverrideSorting = canvas->OverrideSorting();
    record.oldSorting = canvas->SortingOrder();
    record.oldTakesTaps = canvas->TakesTaps();
    if (addGraphicRaycaster && !canvas->TakesTaps()) {
        canvas->SetTakesTaps(true);
        record.graphicRaycastAdded = true;
    }
    canvas->SetOverrideSorting(true);
    canvas->SetOrder(_canvas->SortingOrder() + 1);
    _highlightedObjects.push_back(record);
}

void UI_Highlighter::ApplyMasks(const HighlightData& data) {
    if (!data.highlightMasks) {
        _mainFader->ClearHoles();
        _holeMaskActive = false;
        return;
    }
    // Holes are added to those already cut, so a request without the override flag can widen an
    // earlier one.
    _holeMaskActive = true;
    for (const auto& description : *data.highlightMasks) {
        Rect& mask = TakeMask();
        mask.GetNode().SetWorldPosition(MaskPosition(description));
        mask.SetSize(MaskSize(description));
        _mainFader->AddHole(mask);
    }
}

// Hands out a pooled mask, or a new one when the pool runs dry. With the 4 masks made in Start, a
// request for 5 holes creates one more, and ReturnMasks then leaves 5 in the pool. Entries whose
// rectangle no longer exists resolve to null and are dropped on the way.
Rect& UI_Highlighter::TakeMask() {
    Rect* mask = nullptr;
    while (!_pool.empty() && mask == nullptr) {
        mask = _pool.back().Get();
        _pool.pop_back();
    }
    if (mask == nullptr) {
        mask = &NewMask();
    }
    mask->GetNode().SetActive(true);
    _masks.emplace_back(mask);
    return *mask;
}

// The new mask starts inactive and belongs to neither list; the caller has to file it in _pool or
// _masks.
Rect& UI_Highlighter::NewMask() {
    Node& node = _masksParent->GetNode().AddChild("Mask");
    node.SetActive(false);
    return node.AddComponent<Rect>();
}

void UI_Highlighter::ReturnMasks() {
    for (auto& mask : _masks) {
        if (Rect* rect = mask.Get()) {
            rect->GetNode().SetActive(false);
            _pool.emplace_back(rect);
        }
    }
    _masks.clear();
}

void UI_Highlighter::OnFaderClicked() {
    // The callback is taken out before it runs, so it fires once per request, and a new highlight
    // it starts can store its own callback without losing it here. The explicit null is needed
    // because a moved-from std::function has no specified content.
    auto callback = std::move(_onFaderClicked);
    _onFaderClicked = nullptr;
    if (callback) {
        callback();
    }
}

void UI_Highlighter::DeactivateHighLight() {
    _faderTween.Kill();
    // The veil lets taps through as soon as the fade begins, while the objects stay lifted until
    // it ends.
    _mainFader->SetRaycastTarget(false);
    _faderTween = FadeGraphic(*_mainFader, 0, _fadeDuration).OnKill([this] { ClearHighlight(); });
}

void UI_Highlighter::ClearHighlight() {
    // Newest first: a second lift of the same object remembered the first lift's sorting as its own.
    for (auto it = _highlightedObjects.rbegin(); it != _highlightedObjects.rend(); ++it) {
        auto& record = *it;
        Canvas* canvas = record.objectToHighlightCanvas.Get();
        // The canvas may have been destroyed while lifted; there is nothing left to restore then.
        if (canvas == nullptr) {
            continue;
        }
        if (record.canvasAdded) {
            canvas->SetOverrideSorting(false);
            canvas->Destroy();
            continue;
        }
        canvas->SetOverrideSorting(record.oldOverrideSorting);
        canvas->SetOrder(record.oldSorting);
        if (record.graphicRaycastAdded) {
            canvas->SetTakesTaps(record.oldTakesTaps);
        }
    }
    _highlightedObjects.clear();
    if (_mainFader) {
        _mainFader->ClearHoles();
    }
    _holeMaskActive = false;
    ReturnMasks();
}

}  // namespace tj
