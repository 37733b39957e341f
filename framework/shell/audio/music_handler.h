#pragma once

#include <functional>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"

namespace tj {

class AudioData;
class BoolVariable;
class Condition;
class IntVariable;
class SimpleEvent;

/// The game's music: it starts the current track when its start event fires, fading in, moves on to the
/// next track when asked (the chest opening does), and fades out on request. The track index is stored, so
/// a later launch begins where the last change left it. On a first game the music switch takes its remotely
/// tuned default before anything plays. With the music switched off every fade ends at silence.
///
/// Data: `whenToStart`, `tracks`, `isFirstGame`, `musicDefaultValueVariable`, `musicVariable`,
/// `currentTrack`, `fadeDuration`, `fadeOutVolume`, `musicSwapfadeOutVolume`, `musicSwapFadeDuration`.
class MusicHandler final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Initialize();
    void FadeIn();
    void NextTrack();
    void FadeOut(bool mute, std::function<void()> onComplete = {});
    void FadeOut(float value);

    /// The index the next play uses: the stored one, or 0 when it lies outside the track list.
    [[nodiscard]] int CurrentTrack() const;

private:
    void FadeTo(float level, float duration, std::function<void()> onComplete);
    [[nodiscard]] bool MusicOn() const;

    Ref<SimpleEvent> _whenToStart;
    std::vector<Ref<AudioData>> _tracks;
    Ref<Condition> _isFirstGame;
    Ref<BoolVariable> _musicDefaultValueVariable;
    Ref<BoolVariable> _musicVariable;
    Ref<IntVariable> _currentTrack;
    float _fadeDuration = 1;
    float _fadeOutVolume = 0.4f;
    float _musicSwapfadeOutVolume = 0;
    float _musicSwapFadeDuration = 1;
    Tween _musicTween;
};

}  // namespace tj
