/*
 * Turns two game events, and a call by name from data, into plays of sound assets. The events are
 * subscribed to only while the component is enabled, and each path ends in PlaySound.
 */
#include "framework/shell/audio/sound_manager.h"

#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/shell/audio/audio_data.h"

namespace tj {

void SoundManager::Describe(Fields& fields) {
    fields("purchaseSucceededEvent", _purchaseSucceededEvent);
    fields("onGettingStuck", _onGettingStuck);
    fields("rewardSound", _rewardSound);
    fields("boomSound", _boomSound);
    // The name is looked up among the assets on each call; one that matches no sound is ignored.
    fields.Call("PlaySound", [this](const std::string& name) {
        if (auto* sound = GetWorld().Assets().Find<AudioData>(name)) {
            PlaySound(*sound);
        }
    });
}

void SoundManager::OnEnable() {
    if (_purchaseSucceededEvent) {
        // The event's text is not used: each purchase plays the same sound. The sound is tested
        // when the event fires, so it may be left unset.
        _purchaseSucceededEvent->Subscribe(*this, [this](const std::string&) {
            if (_rewardSound) {
                PlaySound(*_rewardSound);
            }
        });
    }
    if (_onGettingStuck) {
        _onGettingStuck->Subscribe(*this, [this] {
            if (_boomSound) {
                PlaySound(*_boomSound);
            }
        });
    }
}

void SoundManager::OnDisable() {
    if (_purchaseSucceededEvent) {
        _purchaseSucceededEvent->Unsubscribe(*this);
    }
    if (_onGettingStuck) {
        _onGettingStuck->Unsubscribe(*this);
    }
}

void SoundManager::PlaySound(AudioData& audioData) {
    audioData.Play();
}

}  // namespace tj
