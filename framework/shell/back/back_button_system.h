#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "framework/systems/quorvel_system.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class BackButtonObject;
class Button;
class PopupEvent;
class SimpleEvent;
class UIStateBase;
class UISystem;

/// Where the back key may offer to quit (`GameConfig_BackButton`): the platforms that allow quitting and the
/// screens the question is asked on (none listed: any).
///
/// Data: `quitPlatforms` (platform names: "Linux", "Android"), `allowApplicationQuitForStates`.
class QuorvelGameConfig_BackButton final : public Asset {
public:
    /// The platform this build runs on, as the quit list names it.
    static constexpr const char* kRunningPlatform = "Linux";

    void Describe(Fields& fields) override;
    [[nodiscard]] bool AllowQuit() const;

    std::vector<std::string> quitPlatforms;
    std::vector<Ref<UIStateBase>> allowApplicationQuitForStates;
};

/// Turns the back key (Escape) into a tap on the back button of the screen on top: of the registered back
/// buttons that a tap could reach now, the one whose canvas is drawn highest. With none, on a screen where
/// quitting is allowed and no popup stands open, it asks whether to quit through the generic popup.
///
/// Data: `uiSystem`, `popupOpen` (PopupEvent), `popupClose` (SimpleEvent), `productName` (the question's
/// title), and the system fields.
class BackButtonSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_BackButton> {
public:
    BackButtonSystem() : QuorvelSystem_Configurable("GameConfig_BackButton") {}
    void Describe(Fields& fields) override;
    void Initialize() override;
    void Reset() override;

    void Check();
    void AskQuit();
    void Register(BackButtonObject& button);
    void Unregister(const BackButtonObject& button);
    [[nodiscard]] const std::vector<Ref<BackButtonObject>>& SubscribedBackButtons() const {
        return _subscribedBackButtons;
    }

private:
    void Quit();

    Ref<UISystem> _uiSystem;
    Ref<PopupEvent> _popupOpen;
    Ref<SimpleEvent> _popupClose;
    std::string _productName = "Tint Jar";
    std::vector<Ref<BackButtonObject>> _subscribedBackButtons;
};

/// Marks a button (on the same node) as its screen's back button: the back key presses it while the screen
/// is open and nothing covers it.
///
/// Data: `controller` (the back-button system; the world's only one when left out).
class BackButtonObject final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Activated() override;
    void Deactivated() override;

    /// Whether a tap at the button's centre would press it now.
    [[nodiscard]] virtual bool CanBePressed() const;
    [[nodiscard]] virtual bool ConditionSatisfied() const { return IsActive(); }
    void InvokeBackAction();
    /// Registers and unregisters from code, for groups of buttons that come and go without their screen.
    void Bind();
    void Unbind();
    /// The sorting order of the canvas its button is drawn in.
    [[nodiscard]] int CanvasOrder() const;

private:
    [[nodiscard]] Button* ThisButton() const;

    Ref<BackButtonSystem> _controller;
};

}  // namespace tj
