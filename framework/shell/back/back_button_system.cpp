/*
 * A back press arrives from the input module at Check, which taps one registered button or,
 * failing that, may ask whether to quit. Buttons enter and leave the list as their UI behaviour is
 * activated and deactivated, or through Bind and Unbind. The list says only which buttons exist;
 * whether one can be pressed is worked out afresh at each press.
 */
#include "framework/shell/back/back_button_system.h"

#include <algorithm>

#include "engine/app/application.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/shell/ui_system_field.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

void QuorvelGameConfig_BackButton::Describe(Fields& fields) {
    fields("quitPlatforms", quitPlatforms);
    fields("allowApplicationQuitForStates", allowApplicationQuitForStates);
}

// An empty platform list matches nothing, so quitting is then never offered.
bool QuorvelGameConfig_BackButton::AllowQuit() const {
    return std::find(quitPlatforms.begin(), quitPlatforms.end(), kRunningPlatform) != quitPlatforms.end();
}

void BackButtonSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    UISystemField(fields, _uiSystem);
    fields("popupOpen", _popupOpen);
    fields("popupClose", _popupClose);
    fields("productName", _productName);
}

void BackButtonSystem::Initialize() {
    QuorvelSystem::Initialize();
    // The back key comes from the input module, which the window and the playtest both feed.
    if (auto* input = GetWorld().Find<Input>()) {
        // Disconnecting first keeps a repeated Initialize from leaving two connections, which
        // would run Check twice for one press.
        input->OnBack.DisconnectOwner(*this);
        input->OnBack.Connect(*this, [this] { Check(); });
    } else {
        UILogger.Log("No input module: the back key is not heard", LogSeverity::Warning);
    }
    MarkInitialized(SystemInitializationStatus::Ok);
}

void BackButtonSystem::Reset() {
    QuorvelSystem::Reset();
    _subscribedBackButtons.clear();
    if (auto* input = GetWorld().Find<Input>()) {
        input->OnBack.DisconnectOwner(*this);
    }
}

// A button can arrive twice, once through Activated and once through a direct Bind, so it is added
// only if its address is not yet listed.
void BackButtonSystem::Register(BackButtonObject& button) {
    const bool known =
        std::any_of(_subscribedBackButtons.begin(), _subscribedBackButtons.end(),
                    [&button](const Ref<BackButtonObject>& entry) { return entry.Get() == &button; });
    if (!known) {
        _subscribedBackButtons.emplace_back(button);
    }
}

// Entries whose object is gone are swept out in the same pass.
void BackButtonSystem::Unregister(const BackButtonObject& button) {
    std::erase_if(_subscribedBackButtons,
                  [&button](const Ref<BackButtonObject>& entry) { return !entry || entry.Get() == &button; });
}

void BackButtonSystem::Check() {
    std::vector<BackButtonObject*> pressable;
    for (const auto& entry : _subscribedBackButtons) {
        if (entry && entry->CanBePressed()) {
            pressable.push_back(entry.Get());
        }
    }
    // Highest canvas first, and the stable sort keeps registration order among equals: with orders
    // 10, 30 and 30, the 30 registered first is tapped.
    std::stable_sort(pressable.begin(), pressable.end(),
                     [](const BackButtonObject* a, const BackButtonObject* b) {
                         return a->CanvasOrder() > b->CanvasOrder();
                     });
    if (!pressable.empty()) {
        // The press ends here even if the button's own condition then turns it down; it neither
        // passes to the next button nor leads to the quit question.
        pressable.front()->InvokeBackAction();
        return;
    }
    auto* config = Config();
    if (config == nullptr || !config->AllowQuit()) {
        return;
    }
    const auto& states = config->allowApplicationQuitForStates;
    // An empty list puts no limit on the screen, so the question is asked without looking at the
    // current state.
    if (states.empty()) {
        AskQuit();
        return;
    }
    UIStateBase* current = _uiSystem ? _uiSystem->CurrentState() : nullptr;
    const bool listed = std::any_of(states.begin(), states.end(), [current](const Ref<UIStateBase>& state) {
        return state.Get() == current;
    });
    UIStateBase* lastPopup = _uiSystem ? _uiSystem->GetLastPopup() : nullptr;
    // The UI system's empty popup stands for no popup, so it does not block the question. A
    // non-null `lastPopup` can only have come from `_uiSystem`, so that pointer is valid here.
    if (listed && (lastPopup == nullptr || lastPopup == _uiSystem->EmptyPopup())) {
        AskQuit();
    }
}

// Only opens the popup; quitting waits for the first button's callback. Without an open event
// nothing is asked.
void BackButtonSystem::AskQuit() {
    if (!_popupOpen) {
        return;
    }
    std::vector<GenericPopupButton> buttons;
    buttons.push_back({GenericButtonColor::Blue, "sys_generic_yes", [this] { Quit(); }});
    buttons.push_back({GenericButtonColor::Green, "sys_generic_no", [this] {
                           if (_popupClose) {
                               _popupClose->Invoke();
                           }
                       }});
    _popupOpen->Invoke(_productName, "sys_quit_game", std::move(buttons));
}

void BackButtonSystem::Quit() {
    UILogger.Log("QUITTING!", LogSeverity::Info);
    if (auto* application = GetWorld().Find<Application>()) {
        application->Quit();
    }
}

void BackButtonObject::Describe(Fields& fields) {
    fields("controller", _controller);
    // The fallback applies only while references are being bound, and only when exactly one system
    // exists. With two, the choice would be arbitrary, so the controller stays empty and Bind does
    // nothing.
    if (fields.GetMode() == Fields::Mode::Bind && !_controller) {
        const auto all = fields.GetWorld().Assets().All<BackButtonSystem>();
        if (all.size() == 1) {
            _controller.Reset(all.front());
        }
    }
}

void BackButtonObject::Activated() {
    UIBehaviour_Component::Activated();
    Bind();
}

void BackButtonObject::Deactivated() {
    UIBehaviour_Component::Deactivated();
    Unbind();
}

void BackButtonObject::Bind() {
    if (_controller) {
        _controller->Register(*this);
    }
}

void BackButtonObject::Unbind() {
    if (_controller) {
        _controller->Unregister(*this);
    }
}

Button* BackButtonObject::ThisButton() const {
    return GetNode().GetComponent<Button>();
}

// A button that is shown and interactable can still lie under something else, which is why the
// input module is asked whether it can be reached.
bool BackButtonObject::CanBePressed() const {
    const Button* button = ThisButton();
    auto* input = GetWorld().Find<Input>();
    return GetNode().ActiveInHierarchy() && button != nullptr && button->Enabled() &&
           button->IsInteractable() && input != nullptr && input->Reachable(*button);
}

// Tapping the button, rather than running an action of its own, gives the back key the same effect
// as a press on screen.
void BackButtonObject::InvokeBackAction() {
    if (ConditionSatisfied()) {
        if (Button* button = ThisButton()) {
            button->Tap();
        }
    }
}

// A missing button, rect or canvas gives 0, so such an object sorts below those on canvases with a
// positive order.
int BackButtonObject::CanvasOrder() const {
    const Button* button = ThisButton();
    Rect* rect = button != nullptr ? button->GetRect() : nullptr;
    Canvas* canvas = rect != nullptr ? rect->GetCanvas() : nullptr;
    return canvas != nullptr ? canvas->DrawingCanvas().SortingOrder() : 0;
}

}  // namespace tj
