/*
 * Every change of music level goes through FadeTo, which owns the single tween on the music group
 * and runs an optional callback when the level is reached. Starting plays the current track with
 * the group at silence and fades up; changing track fades down, swaps tracks in the callback and
 * fades up again. The music switch is read at the start of each fade.
 */
#include "framework/shell/audio/music_handler.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/shell/audio/audio_data.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/systems/conditions.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void MusicHandler::Describe(Fields& fields) {
    fields("whenToStart", _whenToStart);
    fields("tracks", _tracks);
    fields("isFirstGame", _isFirstGame);
    fields("musicDefaultValueVariable", _musicDefaultValueVariable);
    fields("musicVariable", _musicVariable);
    fields("currentTrack", _currentTrack);
    fields("fadeDuration", _fadeDuration);
    fields("fadeOutVolume", _fadeOutVolume);
    fields("musicSwapfadeOutVolume", _musicSwapfadeOutVolume);
    fields("musicSwapFadeDuration", _musicSwapFadeDuration);
    fields.Call("NextTrack", [this] { NextTrack(); });
    fields.Call("FadeIn", [this] { FadeIn(); });
    fields.Call("FadeOut", [this] { FadeOut(false); });
    fields.Call("Mute", [this] { FadeOut(true); });
}

void MusicHandler::OnEnable() {
    if (_whenToStart) {
        _whenToStart->Subscribe(*this, [this] { Initialize(); });
    }
}

void MusicHandler::OnDisable() {
    if (_whenToStart) {
        _whenToStart->Unsubscribe(*this);
    }
}

void MusicHandler::Initialize() {
    // This has to come before FadeIn, which reads the switch to choose its target.
    if (_isFirstGame && _isFirstGame->IsValid() && _musicVariable && _musicDefaultValueVariable) {
        _musicVariable->SetValue(_musicDefaultValueVariable->Value());
    }
    if (_tracks.empty()) {
        return;
    }
    if (auto& track = _tracks[static_cast<std::size_t>(CurrentTrack())]) {
        track->Play();
    }
    if (auto* audio = GetWorld().Find<Audio>()) {
        // The audio system starts a voice one frame after the play, so the level is already at
        // silence when the track is first heard.
        SetMixerVolume(*audio, AudioGroup::Music, 0);
    }
    FadeIn();
}

void MusicHandler::FadeIn() {
    FadeTo(MusicOn() ? 1.0f : 0.0f, _fadeDuration, {});
}

void MusicHandler::NextTrack() {
    // The swap waits for the end of the fade, so the old track is stopped only once it has reached
    // the swap level.
    FadeTo(_musicSwapfadeOutVolume, _musicSwapFadeDuration, [this] {
        if (_tracks.empty()) {
            return;
        }
        const int playing = CurrentTrack();
        if (auto& track = _tracks[static_cast<std::size_t>(playing)]) {
            track->Stop();
        }
        // Wraps round at the end: with three tracks, 2 is followed by (2 + 1) % 3 = 0.
        const int next = (playing + 1) % static_cast<int>(_tracks.size());
        if (_currentTrack) {
            _currentTrack->SetValue(next);
        }
        if (auto& track = _tracks[static_cast<std::size_t>(next)]) {
            track->Play();
        }
        FadeIn();
    });
}

void MusicHandler::FadeOut(bool mute, std::function<void()> onComplete) {
    FadeTo(mute ? 0.0f : _fadeOutVolume, _fadeDuration, std::move(onComplete));
}

// The argument's type picks the overload: `FadeOut(true)` mutes, while `FadeOut(0.3f)` fades to
// that level.
void MusicHandler::FadeOut(float value) {
    FadeTo(value, _fadeDuration, {});
}

// An empty track list also gives 0, which is not a valid index then, so callers test for an empty
// list before indexing.
int MusicHandler::CurrentTrack() const {
    const int stored = _currentTrack ? _currentTrack->Value() : 0;
    return stored >= 0 && stored < static_cast<int>(_tracks.size()) ? stored : 0;
}

void MusicHandler::FadeTo(float level, float duration, std::function<void()> onComplete) {
    _musicTween.Kill();
    // With the music switched off, no fade may bring it back: every level is silence.
    const float target = MusicOn() ? level : 0.0f;
    auto* audio = GetWorld().Find<Audio>();
    // Without a mixer there is nothing to fade, but the callback still runs at once, so NextTrack
    // changes track all the same.
    if (audio == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    _musicTween =
        GetWorld()
            .GetTweens()
            .To(
                *this, [audio] { return GetMixerVolume(*audio, AudioGroup::Music); },
                [audio](float value) { SetMixerVolume(*audio, AudioGroup::Music, value); }, target, duration)
            .SetEase(Ease::Linear)
            .OnComplete([onComplete = std::move(onComplete)] {
                // Most fades pass no callback, and calling an empty `std::function` throws.
                if (onComplete) {
                    onComplete();
                }
            });
}

// Without a switch variable the music counts as on.
bool MusicHandler::MusicOn() const {
    return !_musicVariable || _musicVariable->Value();
}

}  // namespace tj
