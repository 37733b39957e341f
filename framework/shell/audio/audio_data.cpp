/*
 * Plays and stops the sound sets of one component by passing itself and a set's index to the audio
 * system. Calls without a language key use set 0, and the others look the index up through
 * `SetIndex`. Without an audio system, no sound is requested.
 */
#include "framework/shell/audio/audio_data.h"

#include "engine/scene/world.h"
#include "framework/logging/game_log.h"
#include "framework/logging/log.h"
#include "framework/shell/audio/audio_system.h"

namespace tj {

void AudioData::Describe(Fields& fields) {
    fields("audioSystem", _audioSystem);
    fields("sounds", _sounds);
    fields("mixerChannel", _mixerChannel);
    fields("useDifferentAudioSource", _useDifferentAudioSource);
    fields("isLoop", _isLoop);
    fields("useDelayBetweenSounds", _useDelayBetweenSounds);
    fields("delayBetweenSounds", _delayBetweenSounds);
    fields.Call("Play", [this] { Play(); });
    fields.Call("Stop", [this] { Stop(); });
}

void AudioData::Play() {
    if (_audioSystem) {
        _audioSystem->PlayAudioData(*this, 0, nullptr);
    }
    // Stamped whether or not there is an audio system.
    _lastPlayed = GetWorld().RealTime();
}

void AudioData::Play(SourceCallback callback) {
    if (_audioSystem) {
        _audioSystem->PlayAudioData(*this, 0, std::move(callback));
    }
}

void AudioData::Play(const std::string& langKey) {
    const int index = SetIndex(langKey);
    // Has to come before the request, so that the -1 for an unknown key is never passed on as an
    // index.
    if (index < 0) {
        AudioLogger.Log("The sound with lang key " + langKey + " does not exist");
        return;
    }
    if (_audioSystem) {
        _audioSystem->PlayAudioData(*this, index, nullptr);
    }
}

void AudioData::PlayDelayed(double delay) {
    GetWorld().GetScheduler().After(*this, delay, [this] { Play(); });
}

void AudioData::PlayDelayed(double delay, const std::string& langKey) {
    // The key is captured by copy because the caller's string may be gone when the delay ends. The
    // lookup also happens then, against the sets present at that time.
    GetWorld().GetScheduler().After(*this, delay, [this, langKey] { Play(langKey); });
}

void AudioData::Stop() {
    StopSet(0, "You are trying to stop a sound that does not using a different audio source every time");
}

void AudioData::Stop(const std::string& langKey) {
    StopSet(SetIndex(langKey),
            "You are trying to stop a sound that does not using a different audio source every time");
}

void AudioData::FadeOut(double seconds) {
    if (!_useDifferentAudioSource) {
        Log::Error("You are trying to stop a sound that is not using a different audio source every time");
    }
    if (_audioSystem) {
        _audioSystem->FadeOutAudioData(*this, seconds, 0);
    }
}

// The first match wins: with keys `en`, `de`, `de`, asking for `de` gives 1 and asking for `fr`
// gives -1.
int AudioData::SetIndex(const std::string& langKey) const {
    for (std::size_t i = 0; i < _sounds.size(); ++i) {
        if (_sounds[i].langKey == langKey) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void AudioData::StopSet(int index, const char* message) {
    if (!_useDifferentAudioSource) {
        AudioLogger.Log(message, LogSeverity::Error);
    }
    // An unknown key arrives here as -1 and makes no request.
    if (_audioSystem && index >= 0) {
        _audioSystem->StopAudioData(*this, index);
    }
}

}  // namespace tj
