/*
 * Fills one reusable popup from a request and shows it through the UI state system. A request
 * arrives by event or by a direct `Open`, which sets the texts, clones the template button once
 * per entry and then moves the system to the popup's state. `Close` goes back in that system and
 * leaves the clones in place until the transition is over. `Open` and `Close` share the list of
 * clones and the timer that clears them, so a new request must stop that timer first.
 */
#include "framework/shell/back/generic_popup.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/shell/text/bus_localization.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

// The two events and the sprites are optional, which is why `OnEnable` and `OnDisable` test the
// events before use; the state, labels and template button are used untested.
void UIBehaviour_GenericPopup::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("popupEvent", _popupEvent);
    fields("popupCloseEvent", _popupCloseEvent);
    fields.Required("state", _state);
    fields.Required("title", _title);
    fields.Required("description", _description);
    fields.Required("button", _button);
    fields("noneSprite", _noneSprite);
    fields("greenSprite", _greenSprite);
    fields("blueSprite", _blueSprite);
    fields("redSprite", _redSprite);
    fields.Call("Close", [this] { Close(); });
}

void UIBehaviour_GenericPopup::OnEnable() {
    UIBehaviour::OnEnable();
    if (_popupEvent) {
        _popupEvent->Subscribe(
            *this, [this](std::string title, std::string description,
                          std::vector<GenericPopupButton> buttons) { Open(title, description, buttons); });
    }
    if (_popupCloseEvent) {
        _popupCloseEvent->Subscribe(*this, [this] { Close(); });
    }
}

void UIBehaviour_GenericPopup::OnDisable() {
    UIBehaviour::OnDisable();
    if (_popupEvent) {
        _popupEvent->Unsubscribe(*this);
    }
    if (_popupCloseEvent) {
        _popupCloseEvent->Unsubscribe(*this);
    }
}

void UIBehaviour_GenericPopup::Open(const std::string& title, const std::string& description,
                                    const std::vector<GenericPopupButton>& buttons) {
    // A close just before this may still have its clean-up waiting; left running, it would destroy
    // the buttons made below.
    _pendingCleanUp.Stop();
    ClearButtons();
    auto& world = GetWorld();
    const bool localized = LocalizationEnabled(world);
    _title->SetText(localized ? LocalizeOnBus(world, title) : title);
    _description->SetText(localized ? LocalizeOnBus(world, description) : description);
    // Clones go beside the template, so the template needs a parent node.
    Node& row = *_button->GetNode().Parent();
    for (const auto& entry : buttons) {
        Node& made = world.Clone(_button->GetNode(), row);
        made.SetName(entry.text);
        // The template is kept inactive, so its clone has to be switched on.
        made.SetActive(true);
        if (auto* label = made.GetComponentInChildren<Label>(true)) {
            label->SetText(localized ? LocalizeOnBus(world, entry.text, TextCase::UPPERCASE) : entry.text);
        }
        if (auto* image = made.GetComponent<Image>()) {
            image->SetSprite(SpriteFor(entry.color));
        }
        if (auto* button = made.GetComponent<Button>()) {
            // The action is captured by copy, because `buttons` is only borrowed for this call
            // while a click comes later. An empty action is skipped, since calling an empty
            // `std::function` throws.
            button->OnClick.Connect(*this, [action = entry.action] {
                if (action) {
                    action();
                }
            });
        }
        _buttons.emplace_back(made);
    }
    // Runs last, so the popup appears with its new content. If its state is already current, the
    // content is simply replaced in place.
    if (UISystem* system = _state->System(); system != nullptr && system->CurrentState() != _state.Get()) {
        system->ChangeState(_state.Get());
    }
}

void UIBehaviour_GenericPopup::Close() {
    // A close while the popup is not open would go back from the popup beneath it.
    if (!IsOpen()) {
        return;
    }
    UISystem* system = _state->System();
    if (system == nullptr) {
        return;
    }
    system->OnBack();
    const auto& states = GetActiveStates();
    const bool passive = !states.empty() && states.front() && states.front()->IsPassivePopup();
    // Going back can land on another passive popup while this one still counts as open; its
    // content is then deactivated and `OnClosed` called by hand.
    if (passive && IsOpen() && system->CurrentState() != nullptr &&
        system->CurrentState()->IsPassivePopup()) {
        DeactivateContent();
        OnClosed();
    }
    // The buttons stay visible while the popup animates out, and go once the transition time has
    // passed.
    _pendingCleanUp =
        GetWorld().GetScheduler().After(*this, TransitionDuration(), [this] { ClearButtons(); });
}

const Sprite* UIBehaviour_GenericPopup::SpriteFor(GenericButtonColor color) const {
    switch (color) {
        case GenericButtonColor::Green:
            return _greenSprite.Get();
        case GenericButtonColor::Blue:
            return _blueSprite.Get();
        case GenericButtonColor::Red:
            return _redSprite.Get();
        // `None`, and a value outside the enum, both end at the plain sprite.
        case GenericButtonColor::None:
            break;
    }
    return _noneSprite.Get();
}

void UIBehaviour_GenericPopup::ClearButtons() {
    for (auto& made : _buttons) {
        if (made) {
            made->Destroy();
        }
    }
    _buttons.clear();
}

}  // namespace tj
