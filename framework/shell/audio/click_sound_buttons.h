#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class AudioData;
class Button;

/// Plays the game's click ("ClickSFX") when the button on its node is pressed, after the button's own calls.
class UIButton_PlayClickSound final : public Component {
public:
    static constexpr const char* kClickSound = "ClickSFX";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioData> _click;
    Ref<Button> _button;
};

/// Plays its sound when the button on its node is pressed.
///
/// Data: `audioData`.
class UIButton_PlaySound final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioData> _audioData;
    Ref<Button> _button;
};

}  // namespace tj
