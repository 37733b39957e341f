#pragma once

#include "board/liquid/liquid_events.h"
#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace tj {

class BottleController;

/// The sound of liquid running out of this bottle: it starts with the stream, swells from a start volume to
/// a running one, and stops with it.
class BottleAudio final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(BottleController* bottle);
    void Stop(BottleController* bottle);

    float _startVolume = 0.2f;
    float _stopVolume = 0.8f;
    float _transitionDuration = 0.3f;
    Ref<WaterPourAudioEvent> _onStartWaterPouringAudio;
    Ref<WaterPourAudioEvent> _onStopWaterPouringAudio;
    SoundRef _audioData;
    Ref<BottleController> _bottleController;
    SoundHandle _audioSource;
    Tween _volumeTween;
};

}  // namespace tj
