/*
 * Turns a level number into a map button's text, colour, sprite and glow, and a tap into a level
 * start. SetLevel stores the number and redraws through UpdateView, which compares it with
 * _levelVariable as it stands at that moment. Nothing here subscribes to that variable, so a
 * change to it shows only after the next SetLevel or UpdateView, whereas OnButtonClick reads it
 * afresh through Reached.
 */
#include "progression/map/ui_map_level_button.h"

#include <string>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/ui/ui_state.h"
#include "framework/variables/variable_kinds.h"
#include "progression/economy/sound_play.h"
#include "puzzle/level/level_events.h"

namespace tj {

void UI_MapLevelButton::Describe(Fields& fields) {
    fields.Required("levelVariable", _levelVariable);
    fields("gameStartSFX", _gameStartSFX);
    fields.Required("onLoadLevel", _onLoadLevel);
    fields.Required("gameplayUIState", _gameplayUIState);
    fields("texts", _texts);
    fields("buttonImage", _buttonImage);
    fields("greenShadow", _greenShadow);
    fields("grayButtonSprite", _grayButtonSprite);
    fields("normalButtonSprite", _normalButtonSprite);
    fields("textNormalColor", _textNormalColor);
    fields("textGrayColor", _textGrayColor);
}

void UI_MapLevelButton::SetLevel(int level) {
    _level = level;
    // Named by its level, so a script can tap "Level12".
    if (level >= 1) {
        GetNode().SetName("Level" + std::to_string(level));
    }
    UpdateView();
}

// With the variable at 12, levels 1 to 12 pass and 13 fails; level 0 fails the first test whatever
// the variable holds.
bool UI_MapLevelButton::Reached() const {
    return _level >= 1 && _level <= _levelVariable->Value();
}

void UI_MapLevelButton::UpdateView() {
    const int current = _levelVariable->Value();
    const std::string number = _level >= 1 ? std::to_string(_level) : "";
    for (const auto& text : _texts) {
        if (text) {
            text->SetText(number);
        }
    }
    if (_greenShadow) {
        _greenShadow->GetNode().SetActive(_level >= 1 && _level == current);
    }
    const bool ahead = _level > current;
    // Only the first label is recoloured; the others get the number and keep the colour they have.
    if (!_texts.empty() && _texts.front()) {
        _texts.front()->SetColor(ahead ? _textGrayColor : _textNormalColor);
    }
    if (_buttonImage) {
        const SpriteRef& sprite = ahead ? _grayButtonSprite : _normalButtonSprite;
        if (sprite) {
            _buttonImage->SetSprite(sprite.Get());
        }
    }
}

void UI_MapLevelButton::OnButtonClick() {
    ButtonElement::OnButtonClick();
    if (!Reached()) {
        return;
    }
    // The gameplay screen first, then the level, as the home screen's play button does.
    _gameplayUIState->Activate();
    _onLoadLevel->Invoke(_level);
    PlaySound(GetWorld(), _gameStartSFX);
}

}  // namespace tj
