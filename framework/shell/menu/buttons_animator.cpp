/*
 * Keeps a row of tabs in step with the UI system's current state. Awake resolves each tab's state
 * by name, wires its tap and puts it into the unselected look; Start then hides tabs that no
 * screen answers to. From OnEnable on, state changes run through ToggleStates, which selects the
 * matching tab and deselects the others, and Animate turns each real change into one sequence of
 * tweens. A tap only activates the state; the tab itself changes when the system reports that
 * state back.
 */
#include "framework/shell/menu/buttons_animator.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_behaviour.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

void ButtonsAnimator::ButtonData::Describe(Fields& fields) {
    fields.Required("rect", rect);
    fields("image", image);
    fields("glassImage", glassImage);
    fields("text", text);
    fields("activeState", activeState);
}

void ButtonsAnimator::Describe(Fields& fields) {
    UISystemField(fields, _uiSystem);
    fields("increaseDelta", _increaseDelta);
    fields("normalDelta", _normalDelta);
    fields("fadeDuration", _fadeDuration);
    fields("scaleDuration", _scaleDuration);
    fields("buttonsData", _buttonsData);
}

void ButtonsAnimator::Awake() {
    // A script waiting for the game to settle waits for the tabs to finish growing.
    GetWorld().AddBusyProbe(*this, [this] {
        return std::any_of(_buttonsData.begin(), _buttonsData.end(),
                           [](const ButtonData& data) { return data.selectSequence.IsPlaying(); });
    });
    for (auto& data : _buttonsData) {
        // The state is looked up before the rect is checked, so an entry without a rect can still
        // be selected and fade its graphics.
        data.state.Reset(GetWorld().Assets().Find<UIStateBase>(data.activeState));
        if (!data.rect) {
            continue;
        }
        Node& tab = data.rect->GetNode();
        tab.SetActive(static_cast<bool>(data.state));
        if (auto* button = tab.GetComponent<Button>(); button != nullptr && data.state) {
            // The handler captures its own Ref to the state, not the vector element, so it does
            // not depend on where the entry is stored.
            Ref<UIStateBase> state = data.state;
            button->OnClick.Connect(*this, [state] {
                if (state) {
                    state->Activate();
                }
            });
        }
        // Nothing is chosen until the first screen opens.
        data.rect->SetSizeDelta(_normalDelta);
        for (Image* image : {data.image.Get(), data.glassImage.Get()}) {
            if (image != nullptr) {
                image->SetAlpha(0);
            }
        }
        if (data.text) {
            data.text->SetAlpha(0);
        }
    }
}

void ButtonsAnimator::Start() {
    // A state alone is not a screen: a tab also needs a screen that shows for its state, which the whole
    // scene has made by now.
    const auto screens = GetWorld().FindAll<UIBehaviour>();
    for (auto& data : _buttonsData) {
        // Screens are matched by the identity of the state object, not by name. One screen listing
        // the state among its active states is enough.
        const bool shown =
            data.state && std::any_of(screens.begin(), screens.end(), [&data](UIBehaviour* screen) {
                const auto& states = screen->GetActiveStates();
                return std::any_of(states.begin(), states.end(), [&data](const Ref<UIStateBase>& state) {
                    return state.Get() == data.state.Get();
                });
            });
        // This step only hides: a tab switched off in Awake for want of a state is not switched on
        // again here.
        if (data.rect && !shown) {
            data.rect->GetNode().SetActive(false);
        }
    }
}

void ButtonsAnimator::OnEnable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.Connect(
            *this, [this](UIStateBase* state, bool popup) { ToggleStates(state, popup); });
        // The signal tells only of later changes, so the state already current is applied by hand.
        // This also brings the tabs up to date after a time spent disabled.
        if (_uiSystem->CurrentState() != nullptr) {
            ToggleStates(_uiSystem->CurrentState(), _uiSystem->CurrentState()->IsPopup());
        }
    }
}

void ButtonsAnimator::OnDisable() {
    if (_uiSystem) {
        _uiSystem->onStateChanged.DisconnectOwner(*this);
    }
}

void ButtonsAnimator::ToggleStates(UIStateBase* newState, bool isPopup) {
    // Returning before the loop keeps the tab of the screen beneath the popup selected.
    if (isPopup) {
        return;
    }
    // Every entry is visited, so a state that belongs to no tab deselects them all, and entries
    // that share a state are selected together.
    for (std::size_t i = 0; i < _buttonsData.size(); ++i) {
        if (_buttonsData[i].state && _buttonsData[i].state.Get() == newState) {
            SelectButton(i);
        } else {
            DeselectButton(i);
        }
    }
}

void ButtonsAnimator::SelectButton(std::size_t index) {
    auto& data = _buttonsData.at(index);
    // A repeated report of the same state ends here; without this check it would kill and restart
    // the tab's animation.
    if (data.isSelected) {
        return;
    }
    data.isSelected = true;
    Animate(data, 1, _increaseDelta);
}

void ButtonsAnimator::DeselectButton(std::size_t index) {
    auto& data = _buttonsData.at(index);
    // All tabs begin unselected and already at the normal size, so the first report animates only
    // the matching tab.
    if (!data.isSelected) {
        return;
    }
    data.isSelected = false;
    Animate(data, 0, _normalDelta);
}

void ButtonsAnimator::Animate(ButtonData& data, float alpha, glm::vec2 size) {
    // The previous sequence must go first, or two sets of tweens would write the same alpha and
    // size. The getters below supply the present values, so a tab caught at 220 by 165 on its way
    // from 200 by 150 to 240 by 180 turns back from there, without a jump.
    data.selectSequence.Kill();
    auto& tweens = GetWorld().GetTweens();
    Sequence sequence = tweens.NewSequence(*this);
    // The images and the label light up while the tab grows; a missing one is simply left out.
    const auto fade = [&](auto* graphic) {
        if (graphic != nullptr) {
            // The lambda serves both Image and Label: stripping the pointer from the argument's
            // type gives the class that Ref needs. The tween holds this Ref and tests it at each
            // read and write.
            Ref<std::remove_pointer_t<decltype(graphic)>> target(graphic);
            sequence.Join(tweens.To(
                *this, [target] { return target ? target->Alpha() : 0.0f; },
                [target](float value) {
                    if (target) {
                        target->SetAlpha(value);
                    }
                },
                alpha, _fadeDuration));
        }
    };
    fade(data.image.Get());
    fade(data.glassImage.Get());
    fade(data.text.Get());
    if (data.rect) {
        Ref<Rect> rect = data.rect;
        sequence.Join(tweens.To(
            *this, [rect] { return rect ? rect->SizeDelta() : glm::vec2(0); },
            [rect](glm::vec2 value) {
                if (rect) {
                    rect->SetSizeDelta(value);
                }
            },
            size, _scaleDuration));
    }
    // Kept so that the next change can kill it and the busy probe can see whether it is still
    // playing.
    data.selectSequence = sequence;
}

}  // namespace tj
