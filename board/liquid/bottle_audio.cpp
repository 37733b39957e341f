/*
 * Two pouring events drive the sound. Both carry the bottle that pours, and this component reacts
 * only if that is the controller found above its own node. A start event launches the sound and a
 * volume tween; a stop event ends both through the handle and tween kept from the latest Play.
 */
#include "board/liquid/bottle_audio.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

void BottleAudio::Describe(Fields& fields) {
    fields("startVolume", _startVolume);
    fields("stopVolume", _stopVolume);
    fields("transitionDuration", _transitionDuration);
    fields("onStartWaterPouringAudio", _onStartWaterPouringAudio);
    fields("onStopWaterPouringAudio", _onStopWaterPouringAudio);
    fields("audioData", _audioData);
}

void BottleAudio::OnEnable() {
    _bottleController.Reset(GetNode().GetComponentInParent<BottleController>());
    if (_onStartWaterPouringAudio) {
        _onStartWaterPouringAudio->Subscribe(*this, [this](BottleController* bottle) { Play(bottle); });
    }
    if (_onStopWaterPouringAudio) {
        _onStopWaterPouringAudio->Subscribe(*this, [this](BottleController* bottle) { Stop(bottle); });
    }
}

void BottleAudio::OnDisable() {
    if (_onStartWaterPouringAudio) {
        _onStartWaterPouringAudio->Unsubscribe(*this);
    }
    if (_onStopWaterPouringAudio) {
        _onStopWaterPouringAudio->Unsubscribe(*this);
    }
}

void BottleAudio::Play(BottleController* bottle) {
    auto* audio = GetWorld().Find<Audio>();
    if (bottle != _bottleController.Get() || audio == nullptr || !_audioData) {
        return;
    }
    _audioSource = audio->Play(*_audioData.Get(), _startVolume);
    // The tween's callback holds its own copy of the handle, so a later Play that replaces
    // _audioSource can't redirect it.
    const SoundHandle source = _audioSource;
    _volumeTween.Kill();
    // Starts at the volume the sound was launched with, so nothing jumps. By default it goes from
    // 0.2 to 0.8 in 0.3 seconds; _stopVolume is the level it settles at, not a fade-out.
    _volumeTween = GetWorld()
                       .GetTweens()
                       .Value(*this, _startVolume, _stopVolume, _transitionDuration,
                              [source](float volume) { source.SetVolume(volume); })
                       .SetEase(Ease::InOutSine);
}

void BottleAudio::Stop(BottleController* bottle) {
    if (bottle != _bottleController.Get()) {
        return;
    }
    _volumeTween.Kill();
    _audioSource.Stop();
}

}  // namespace tj
