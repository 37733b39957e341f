/*
 * Builds the tweens for two alternating text bubbles and the character, and hands each back as a
 * Sequence for the caller to chain or wait on. State changes when a method is called, not when its
 * tweens play: SetPanelText writes the labels and flips _activeContainer while building, and the
 * hide methods reset it to 0 in the same way. Only SetPanelText stores its result in _sequence,
 * which the two combined hides kill before they build their own.
 */
#include "board/tutorial/tutorial_text_panel.h"

#include "board/tutorial/aid_tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace tj {
namespace {

constexpr float kOffscreenMargin = 10;

}  // namespace

void TutorialTextPanel::Describe(Fields& fields) {
    fields.Required("textContainer1", _textContainer1);
    fields.Required("textContainer2", _textContainer2);
    fields("textsContainer1", _textsContainer1);
    fields("textsContainer2", _textsContainer2);
    fields.Required("diceHelper", _diceHelper);
    fields("diceHelperMoveDuration", _diceHelperMoveDuration);
    fields("textPanelScaleDuration", _textPanelScaleDuration);
}

Rect* TutorialTextPanel::Container(int number) const {
    return number == 2 ? _textContainer2.Get() : _textContainer1.Get();
}

void TutorialTextPanel::SetTexts(int number, const std::string& text) {
    for (auto& label : number == 2 ? _textsContainer2 : _textsContainer1) {
        if (label) {
            label->SetText(text);
        }
    }
}

Sequence TutorialTextPanel::SetStateHelper(bool visible) {
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    if (Rect* helper = _diceHelper.Get()) {
        // The way out ends one margin past the rectangle's own width: a helper 200 wide goes to x
        // = -10 - 200 = -210. The setter reads y afresh at each step, so only x is driven.
        const float x = visible ? 0.0f : -kOffscreenMargin - helper->Width();
        sequence.Append(GetWorld().GetTweens().To(
            *helper, [helper] { return helper->AnchoredPosition().x; },
            [helper](float value) {
                helper->SetAnchoredPosition({value, helper->AnchoredPosition().y});
            },
            x, _diceHelperMoveDuration));
    }
    return sequence;
}

Sequence TutorialTextPanel::SetPanelText(const std::string& text) {
    // From 0 or 2 the text goes to bubble 1, from 1 to bubble 2, so the bubble still on screen
    // keeps its old line while it shrinks.
    const int shown = _activeContainer == 1 ? 2 : 1;
    const int other = shown == 1 ? 2 : 1;
    SetTexts(shown, text);
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    if (Rect* container = Container(shown)) {
        sequence.Append(ScaleTo(container->GetNode(), {1, 1}, _textPanelScaleDuration));
    }
    if (Rect* container = Container(other)) {
        sequence.Join(ScaleTo(container->GetNode(), {0, 0}, _textPanelScaleDuration));
    }
    _activeContainer = shown;
    _sequence = sequence;
    return sequence;
}

Sequence TutorialTextPanel::HideTextPanel() {
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    // Container maps every number but 2 to bubble 1, so 0 has to be caught here; the sequence then
    // stays empty.
    if (Rect* container = _activeContainer == 0 ? nullptr : Container(_activeContainer)) {
        sequence.Append(ScaleTo(container->GetNode(), {0, 0}, _textPanelScaleDuration));
    }
    _activeContainer = 0;
    return sequence;
}

Sequence TutorialTextPanel::HideTextBothTextPanels() {
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    for (int number : {1, 2}) {
        if (Rect* container = Container(number)) {
            sequence.Join(ScaleTo(container->GetNode(), {0, 0}, _textPanelScaleDuration));
        }
    }
    _activeContainer = 0;
    return sequence;
}

void TutorialTextPanel::ZeroBoth() {
    for (int number : {1, 2}) {
        if (Rect* container = Container(number)) {
            container->GetNode().SetLocalScale(0);
        }
    }
}

Sequence TutorialTextPanel::HideBothTextPanelsSequence() {
    // A bubble still growing would compete with the shrink for the same scale.
    _sequence.Kill();
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    sequence.Append(HideTextBothTextPanels()).Append(SetStateHelper(false)).OnComplete([this] {
        ZeroBoth();
    });
    return sequence;
}

Sequence TutorialTextPanel::HideHelper() {
    _sequence.Kill();
    auto sequence = GetWorld().GetTweens().NewSequence(*this);
    // HideTextPanel has to be built first, since HideTextBothTextPanels resets _activeContainer
    // and would leave it no bubble to shrink. With 0.25 s per scale and a bubble active, the slide
    // starts after 0.5 s, against 0.25 s in HideBothTextPanelsSequence.
    sequence.Append(HideTextPanel())
        .Append(HideTextBothTextPanels())
        .Append(SetStateHelper(false))
        .OnComplete([this] { ZeroBoth(); });
    return sequence;
}

}  // namespace tj
