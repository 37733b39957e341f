/*
 * Each play runs as a coroutine that picks a clip and a volume, waits a frame and then takes one
 * of two paths. A pooled play starts a voice, hands it to the callback and counts the clip's name
 * in `_playingClips` for the clip's length. A kept voice lives in `_audioSources` under its clip's
 * name, and stopping and fading work through that same map. Because a stop can fall inside the
 * frame of waiting, each entry carries a generation number that the routine compares on waking.
 * Separately, the two switches drive the mixer groups' levels through tweens.
 */
#include "framework/shell/audio/audio_system.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/logging/log.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void SetMixerVolume(Audio& audio, AudioGroup group, float level) {
    audio.SetGroupDecibels(group, Audio::LevelToDecibels(std::clamp(level, 0.0f, 1.0f)));
}

float GetMixerVolume(const Audio& audio, AudioGroup group) {
    return std::clamp(Audio::DecibelsToLevel(audio.GroupDecibels(group)), 0.0f, 1.0f);
}

void AudioSystem::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("musicVariable", _musicVariable);
    fields("soundVariable", _soundVariable);
    fields("fadeDuration", _fadeDuration);
}

void AudioSystem::Initialize() {
    QuorvelSystem::Initialize();
    MarkInitialized(SystemInitializationStatus::Ok);
    // The switches' stored values have loaded by the next frame.
    GetWorld().GetScheduler().After(*this, 0, [this] { ApplySwitches(); });
}

// Undoes the subscriptions made in ApplySwitches, so a later flip no longer starts a fade or logs
// an event.
void AudioSystem::Reset() {
    QuorvelSystem::Reset();
    if (_musicVariable) {
        _musicVariable->Unsubscribe(*this);
    }
    if (_soundVariable) {
        _soundVariable->Unsubscribe(*this);
    }
}

void AudioSystem::ApplySwitches() {
    // The stored values are written straight to the mixer rather than through UpdateSwitch, which
    // would fade them in and log a change the player did not make.
    if (auto* audio = Mixer()) {
        SetMixerVolume(*audio, AudioGroup::Sounds, SoundVolume());
        SetMixerVolume(*audio, AudioGroup::Music, MusicVolume());
    }
    if (_soundVariable) {
        _soundVariable->Subscribe(*this, [this] {
            UpdateSwitch(AudioGroup::Sounds, _soundTween, _soundVariable->Value(), "sound_changed");
        });
    }
    if (_musicVariable) {
        _musicVariable->Subscribe(*this, [this] {
            UpdateSwitch(AudioGroup::Music, _musicTween, _musicVariable->Value(), "music_changed");
        });
    }
}

void AudioSystem::UpdateSwitch(AudioGroup group, Tween& tween, bool on, const char* eventName) {
    // Only one tween per switch may write the group's level. The new one starts from whatever
    // level the getter reads, so flipping back when a fade has reached 0.5 carries on from 0.5
    // without a jump.
    tween.Kill();
    if (auto* audio = Mixer()) {
        tween = GetWorld().GetTweens().To(
            *this, [audio, group] { return GetMixerVolume(*audio, group); },
            [audio, group](float level) { SetMixerVolume(*audio, group, level); }, on ? 1.0f : 0.0f,
            _fadeDuration);
    }
    // Logged even when there is no mixer to fade.
    CustomAnalyticsShortcuts::LogEvent(GetWorld(), eventName, {{"is_on", on ? "True" : "False"}});
}

// A missing variable counts as switched on; only a variable that holds false gives silence.
float AudioSystem::SoundVolume() const {
    return _soundVariable && !_soundVariable->Value() ? kVolumeBoundLower : kVolumeBoundUpper;
}

float AudioSystem::MusicVolume() const {
    return _musicVariable && !_musicVariable->Value() ? kVolumeBoundLower : kVolumeBoundUpper;
}

AudioGroup AudioSystem::GroupOf(const std::string& channel) {
    return Audio::GroupNamed(channel).value_or(AudioGroup::Sounds);
}

// Between a clip's first play and the next frame the entry exists but its handle is still the
// default one.
SoundHandle AudioSystem::KeptSource(const Sound& clip) const {
    auto found = _audioSources.find(clip.name);
    return found == _audioSources.end() ? SoundHandle() : found->second.handle;
}

void AudioSystem::PlayAudioData(AudioData& audioData, int element, AudioData::SourceCallback callback) {
    if (!Initialized()) {
        AudioLogger.Log("AudioSystem not initialized, cannot play audio data.", LogSeverity::Warning);
        return;
    }
    (void)PlayRoutine(Ref<AudioData>(audioData), element, std::move(callback));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference to a caller's temporary would dangle after the first wait.
Routine AudioSystem::PlayRoutine(Ref<AudioData> audioData, int element, AudioData::SourceCallback callback) {
    const auto& sets = audioData->GetSounds();
    if (element < 0 || element >= static_cast<int>(sets.size()) || sets[element].clips.empty()) {
        co_return;
    }
    const auto& clips = sets[element].clips;
    auto& random = GetWorld().GetRandom();
    const ClipData& picked =
        clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size()) - 1))];
    const Sound* clip = picked.clip.Get();
    auto* audio = Mixer();
    if (clip == nullptr || audio == nullptr) {
        co_return;
    }
    // The two ends may be given in either order. Equal ends, such as the default (1, 1), skip the
    // draw and use that value.
    const float low = std::min(picked.volumeRange.x, picked.volumeRange.y);
    const float high = std::max(picked.volumeRange.x, picked.volumeRange.y);
    const float volume = low < high ? random.Range(low, high) : low;
    const AudioGroup group = GroupOf(audioData->MixerChannel());
    const bool loop = audioData->IsLoop();

    if (!audioData->UsesDifferentAudioSource()) {
        // With a delay of 0.2 and a last play at 10.0, a play at 10.1 is dropped and one at 10.3
        // goes on. The initial -1e9 lets the first play through.
        if (audioData->UsesDelayBetweenSounds() &&
            GetWorld().RealTime() - audioData->LastPlayed() < audioData->DelayBetweenSounds()) {
            co_return;
        }
        auto frame = NextFrame();
        co_await frame;
        const SoundHandle handle = audio->Play(*clip, volume, loop, group);
        if (callback) {
            callback(handle);
        }
        // Copied because it is needed after a wait as long as the clip, when `clip` itself is no
        // longer read.
        const std::string name = clip->name;
        _playingClips.insert(name);
        auto length = RealSeconds(clip->seconds);
        co_await length;
        // Erasing by iterator removes a single entry. Erasing by name would drop every overlapping
        // play: with two running, the first to end must leave one, so that IsPlaying stays true.
        if (auto found = _playingClips.find(name); found != _playingClips.end()) {
            _playingClips.erase(found);
        }
        co_return;
    }

    auto kept = _audioSources.find(clip->name);
    // The entry is made before the wait so that a stop in the same frame has something to remove.
    // A second play finds the entry and keeps its generation.
    if (kept == _audioSources.end()) {
        kept = _audioSources.emplace(clip->name, KeptVoice{}).first;
        kept->second.generation = ++_lastGeneration;
    }
    // Say a play gets generation 1, is stopped, and is played again in the same frame as
    // generation 2. The first routine wakes, finds 2 instead of 1 and ends; only the second starts
    // a voice.
    const int generation = kept->second.generation;
    const std::string name = clip->name;
    auto frame = NextFrame();
    co_await frame;
    // A voice stopped or faded out during that frame has left the map; it must not start again.
    auto found = _audioSources.find(name);
    if (found == _audioSources.end() || found->second.generation != generation) {
        co_return;
    }
    // A running fade holds this same generation, so if it were left alive its completion would
    // stop the restarted voice and erase the entry.
    found->second.fade.Kill();
    found->second.handle.Stop();
    found->second.handle = audio->Play(*clip, volume, loop, group);
}

void AudioSystem::StopAudioData(AudioData& audioData, int element) {
    const auto& sets = audioData.GetSounds();
    if (element < 0 || element >= static_cast<int>(sets.size())) {
        return;
    }
    // Which clip was picked is not recorded, so the whole set is walked. Voices are found by clip
    // name alone, so sounds that list the same clip share one voice.
    for (const auto& clip : sets[element].clips) {
        if (!clip.clip) {
            continue;
        }
        if (auto found = _audioSources.find(clip.clip->name); found != _audioSources.end()) {
            found->second.fade.Kill();
            found->second.handle.Stop();
            _audioSources.erase(found);
        }
    }
}

void AudioSystem::FadeOutAudioData(AudioData& audioData, double seconds, int element) {
    const auto& sets = audioData.GetSounds();
    if (element < 0 || element >= static_cast<int>(sets.size())) {
        return;
    }
    for (const auto& clip : sets[element].clips) {
        if (!clip.clip) {
            continue;
        }
        auto found = _audioSources.find(clip.clip->name);
        if (found == _audioSources.end()) {
            continue;
        }
        // The completion below runs much later, so it gets copies of the name and generation
        // instead of an iterator that an erase would invalidate. The entry stays in the map during
        // the fade, where a stop or a new play can still find it.
        const std::string name = found->first;
        const int generation = found->second.generation;
        const SoundHandle handle = found->second.handle;
        found->second.fade.Kill();
        found->second.fade =
            GetWorld()
                .GetTweens()
                .To(
                    *this, [handle] { return handle.Volume(); },
                    [handle](float volume) { handle.SetVolume(volume); }, 0.0f, static_cast<float>(seconds))
                .SetEase(Ease::Linear)
                .OnComplete([this, name, generation] {
                    if (auto faded = _audioSources.find(name);
                        faded != _audioSources.end() && faded->second.generation == generation) {
                        faded->second.handle.Stop();
                        _audioSources.erase(faded);
                    }
                });
    }
}

Audio* AudioSystem::Mixer() const {
    return GetWorld().Find<Audio>();
}

}  // namespace tj
