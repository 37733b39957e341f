/*
 * Both components connect a sound to the click of the button on their node while enabled, and
 * differ only in where the sound comes from: a fixed asset name or a data field.
 */
#include "framework/shell/audio/click_sound_buttons.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "framework/shell/audio/audio_data.h"

namespace tj {
namespace {

// The sound reference is captured by value and tested at each click, so an unset sound makes the
// click silent. The connection is made under `owner`, which is what OnDisable disconnects by.
void PlayOnClick(Component& owner, Ref<Button>& button, Ref<AudioData> sound) {
    button.Reset(owner.GetNode().GetComponent<Button>());
    if (button) {
        button->OnClick.Connect(owner, [sound] {
            if (sound) {
                sound->Play();
            }
        });
    }
}

}  // namespace

void UIButton_PlayClickSound::Awake() {
    _click.Reset(GetWorld().Assets().Find<AudioData>(kClickSound));
}

void UIButton_PlayClickSound::OnEnable() {
    PlayOnClick(*this, _button, _click);
}

void UIButton_PlayClickSound::OnDisable() {
    if (_button) {
        _button->OnClick.DisconnectOwner(*this);
    }
}

void UIButton_PlaySound::Describe(Fields& fields) {
    fields.Required("audioData", _audioData);
}

void UIButton_PlaySound::OnEnable() {
    PlayOnClick(*this, _button, _audioData);
}

void UIButton_PlaySound::OnDisable() {
    if (_button) {
        _button->OnClick.DisconnectOwner(*this);
    }
}

}  // namespace tj
