#pragma once

#include "engine/core/color.h"
#include "engine/render/sprites.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "framework/localization/language.h"

namespace tj {

class AudioData;
class Image;
class Label;
class LanguageVariable;
class Toggle;

/// One language's switch in the settings: it shows whether its language is the current one and, turned on,
/// makes it current, with a click. The chosen language stays chosen: turning its own switch off only puts
/// the switch back.
///
/// Data: `currentLang`, `lang`, `offBackground`, `onBackground`, `onTextColor`, `offTextColor`,
/// `backgroundImage`, `text`, `toggle`, `selectSound`.
class LocalizationControl final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Language Lang() const { return _lang; }

private:
    void Refresh();
    void Toggled(bool on);
    void ShowLook(bool on);

    Ref<LanguageVariable> _currentLang;
    Language _lang = Language::English;
    SpriteRef _offBackground;
    SpriteRef _onBackground;
    Color _onTextColor = Color::White();
    Color _offTextColor = Color::Rgb(0x4B2E83);
    Ref<Image> _backgroundImage;
    Ref<Label> _text;
    Ref<Toggle> _toggle;
    Ref<AudioData> _selectSound;
};

}  // namespace tj
