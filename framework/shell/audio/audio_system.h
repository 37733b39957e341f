#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/audio.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "framework/shell/audio/audio_data.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class BoolVariable;

/// The mixer's level scale: level v in 0..1 is written as 80 v - 80 decibels, so 0 is silent and 1 is full.
void SetMixerVolume(Audio& audio, AudioGroup group, float level);
[[nodiscard]] float GetMixerVolume(const Audio& audio, AudioGroup group);

/// Plays every sound of the game and applies the player's two switches. It starts each play as a routine:
/// a pooled play takes a voice a frame later and lets it go when the clip has ended; a sound with its own
/// voices keeps one per clip and restarts it. The switches set the levels of the two mixer groups, fading
/// when the player flips one, and each flip is sent to analytics ("music_changed", "sound_changed").
/// Before the system is up, sounds are skipped with a log line.
///
/// Data: `musicVariable`, `soundVariable` (BoolVariables), `fadeDuration`, and the system fields.
class AudioSystem final : public QuorvelSystem {
public:
    static constexpr float kVolumeBoundLower = 0;
    static constexpr float kVolumeBoundUpper = 1;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Reset() override;

    void PlayAudioData(AudioData& audioData, int element, AudioData::SourceCallback callback);
    void StopAudioData(AudioData& audioData, int element);
    void FadeOutAudioData(AudioData& audioData, double seconds, int element);

    [[nodiscard]] float SoundVolume() const;
    [[nodiscard]] float MusicVolume() const;
    /// The group a sound is routed to: "Music", or the sounds' group for anything else.
    [[nodiscard]] static AudioGroup GroupOf(const std::string& channel);

    /// Whether a clip of a pooled play sounds now.
    [[nodiscard]] bool IsPlaying(const Sound& clip) const { return _playingClips.contains(clip.name); }
    /// The voice a sound with its own voices keeps for a clip (empty when it keeps none).
    [[nodiscard]] SoundHandle KeptSource(const Sound& clip) const;

private:
    struct KeptVoice {
        SoundHandle handle;
        int generation = 0;
        Tween fade;
    };
    Routine PlayRoutine(Ref<AudioData> audioData, int element, AudioData::SourceCallback callback);
    void ApplySwitches();
    void UpdateSwitch(AudioGroup group, Tween& tween, bool on, const char* eventName);
    [[nodiscard]] Audio* Mixer() const;

    Ref<BoolVariable> _musicVariable;
    Ref<BoolVariable> _soundVariable;
    float _fadeDuration = 0.5;
    std::map<std::string, KeptVoice> _audioSources;
    std::multiset<std::string> _playingClips;
    Tween _musicTween;
    Tween _soundTween;
    int _lastGeneration = 0;
};

}  // namespace tj
