/*
 * Runs one entry of a language menu, where a toggle stands for `_lang`. The shared variable
 * `_currentLang` is the truth: a tap writes to it, and its change calls Refresh on the subscribed
 * controls, so the old language's toggle goes off without the controls knowing each other.
 */
#include "framework/shell/text/language_control.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/shell/audio/audio_data.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void LocalizationControl::Describe(Fields& fields) {
    fields.Required("currentLang", _currentLang);
    fields.Enum("lang", _lang,
                {{"English", Language::English},
                 {"German", Language::German},
                 {"French", Language::French},
                 {"Spanish", Language::Spanish},
                 {"Portuguese", Language::Portuguese},
                 {"Arabic", Language::Arabic}});
    fields("offBackground", _offBackground);
    fields("onBackground", _onBackground);
    fields("onTextColor", _onTextColor);
    fields("offTextColor", _offTextColor);
    fields("backgroundImage", _backgroundImage);
    fields("text", _text);
    fields.Required("toggle", _toggle);
    fields("selectSound", _selectSound);
}

// Uses `_toggle` and `_currentLang` without a check, so data must set both.
void LocalizationControl::OnEnable() {
    _toggle->OnValueChanged.Connect(*this, [this](bool on) { Toggled(on); });
    _currentLang->Subscribe(*this, [this] { Refresh(); });
    Refresh();
}

void LocalizationControl::OnDisable() {
    if (_toggle) {
        _toggle->OnValueChanged.DisconnectOwner(*this);
    }
    if (_currentLang) {
        _currentLang->Unsubscribe(*this);
    }
}

void LocalizationControl::Refresh() {
    const bool current = _currentLang->Value() == _lang;
    // Set without notifying, otherwise a refresh would run Toggled, play the sound and write the
    // language again.
    _toggle->SetOnWithoutNotify(current);
    ShowLook(current);
}

void LocalizationControl::Toggled(bool on) {
    ShowLook(on);
    if (!on) {
        // Tapping the language already in use would leave none selected, so Refresh turns the
        // toggle back on. When another language is current, the off look is enough.
        if (_currentLang->Value() == _lang) {
            Refresh();
        }
        return;
    }
    if (_selectSound) {
        _selectSound->Play();
    }
    _currentLang->SetValue(_lang);
}

void LocalizationControl::ShowLook(bool on) {
    if (_backgroundImage) {
        _backgroundImage->SetSprite(on ? _onBackground.Get() : _offBackground.Get());
    }
    if (_text) {
        _text->SetColor(on ? _onTextColor : _offTextColor);
    }
}

}  // namespace tj
