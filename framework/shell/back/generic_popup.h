#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/routine/scheduler.h"
#include "framework/events/event_assets.h"
#include "framework/ui/ui_behaviour.h"

namespace tj {

class Button;
class Label;
class SimpleEvent;
class UIStateBase;

enum class GenericButtonColor { None = 0, Green = 1, Blue = 2, Red = 3 };

/// One button of a generic popup: its colour, its text key and what it does. A button does not close the
/// popup by itself; its action does.
struct GenericPopupButton {
    GenericButtonColor color = GenericButtonColor::None;
    std::string text;
    std::function<void()> action;
};

/// Asks the generic popup to open with a title, a message key and a row of buttons.
class PopupEvent final : public Event_T3<std::string, std::string, std::vector<GenericPopupButton>> {};

/// The generic popup: a title, a message and a row of coloured buttons, for any question the game asks
/// without a screen of its own (whether to quit). Each `PopupEvent` replaces the previous request's buttons.
/// The texts are keys, shown in the player's language (the buttons in capitals); without localisation they
/// show as given. It is a passive popup, so it opens over another popup without closing it, and its close
/// event goes back only while it is open.
///
/// Data: the screen fields, `popupEvent`, `popupCloseEvent`, `state`, `title`, `description`, `button` (the
/// template, kept inactive), `noneSprite`, `greenSprite`, `blueSprite`, `redSprite`.
class UIBehaviour_GenericPopup final : public UIBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Open(const std::string& title, const std::string& description,
              const std::vector<GenericPopupButton>& buttons);
    void Close();
    [[nodiscard]] const std::vector<Ref<Node>>& Buttons() const { return _buttons; }

private:
    [[nodiscard]] const Sprite* SpriteFor(GenericButtonColor color) const;
    void ClearButtons();

    Ref<PopupEvent> _popupEvent;
    Ref<SimpleEvent> _popupCloseEvent;
    Ref<UIStateBase> _state;
    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Button> _button;
    SpriteRef _noneSprite;
    SpriteRef _greenSprite;
    SpriteRef _blueSprite;
    SpriteRef _redSprite;
    std::vector<Ref<Node>> _buttons;
    TimerHandle _pendingCleanUp;
};

}  // namespace tj
