/*
 * Plays named WAV sounds through SDL_mixer, but counts the course of each playback itself and uses
 * the mixer only to make it audible. `Start` turns a loaded clip into a voice and returns a handle
 * that carries just the voice's id, so a handle looks its voice up again on each use. `Step` runs
 * in the world's late phase: it starts delayed voices, advances lengths and fades, and erases
 * finished voices. `Finish` only marks a voice done, which keeps loops over `_voices` valid until
 * that erase. `ApplyGain` is the one place where volume, fade, group and mute reach a mixer
 * channel.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "engine/scene/world.h"

namespace tj {

namespace {
constexpr int kFrequency = 48000;
// Sample frames per mixer buffer: 1024 at 48000 Hz is about 21 ms, so a smaller value reacts
// sooner but leaves less time to fill each buffer.
constexpr int kChunkSize = 1024;
}  // namespace

/// The open mixer device, when there is one.
struct Audio::Device {
    // What the mixer reports after opening, which may differ from what was asked for. `Add` needs
    // the real values to turn bytes into seconds.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;

    // A Device is made only after both the subsystem and the mixer have opened, so this undoes
    // both, in reverse order.
    ~Device() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

struct Audio::Clip {
    Sound sound;
    // Stays null when there is no device; the clip then only supplies a length.
    Mix_Chunk* chunk = nullptr;
    ~Clip() {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
};

/// One playback. Its course (delay, length, fades) is counted here on real time, whether or not a device
/// sounds it, so a silent game ends playbacks in the same frames as a sounding one.
struct Audio::Voice {
    int id = 0;
    const Clip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    AudioGroup group = AudioGroup::Sounds;
    // Seconds left to wait. `Step` counts it down and moves any overshoot into `elapsed`.
    double delay = 0;
    double elapsed = 0;
    double fadeIn = 0;
    // Zero means no fade-out has been asked for.
    double fadeOut = 0;
    double fadeOutElapsed = 0;
    // -1 while the voice holds no mixer channel: still waiting, finished, without a device, or
    // started when no channel was free.
    int channel = -1;
    bool started = false;
    bool done = false;

    // The two fades multiply. For example, 0.5 s into a 2 s fade-in gives 0.25; a fade length of
    // zero is skipped, which also avoids dividing by it.
    [[nodiscard]] float FadeFactor() const {
        float factor = 1;
        if (fadeIn > 0) {
            factor *= static_cast<float>(std::clamp(elapsed / fadeIn, 0.0, 1.0));
        }
        if (fadeOut > 0) {
            factor *= static_cast<float>(std::clamp(1 - fadeOutElapsed / fadeOut, 0.0, 1.0));
        }
        return factor;
    }
};

Audio::Audio(World& world, AudioOptions options) : _world(world), _silent(options.silent) {
    if (!_silent) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::cerr << "no sound: " << SDL_GetError() << "\n";
            _silent = true;
        } else if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkSize) != 0) {
            std::cerr << "no sound: " << Mix_GetError() << "\n";
            // No Device exists yet to do this in its destructor, so the subsystem is released by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            _silent = true;
        } else {
            _device = std::make_unique<Device>();
            Mix_QuerySpec(&_device->frequency, &_device->format, &_device->channels);
            Mix_AllocateChannels(std::max(1, options.channels));
        }
    }
    // Takes the second delta, real time, so playbacks don't follow the clamped game step.
    _world.AddStep(*this, World::Phase::Late, [this](double, double realDelta) { Step(realDelta); });
}

Audio::~Audio() {
    // Voices point into `_clips` without owning anything there, so they go first.
    _voices.clear();
    _clips.clear();  // chunks go before the device closes
    _device.reset();
}

void Audio::Load(const std::vector<std::filesystem::path>& roots) {
    for (const auto& root : roots) {
        const auto folder = root / "sound";
        if (!std::filesystem::is_directory(folder)) {
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".wav") {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no fixed order; sorting makes the loading order repeatable.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            auto name = std::filesystem::relative(file, folder).replace_extension().generic_string();
            if (!_clips.contains(name)) {  // the first root keeps a name
                Add(name, file);
            }
        }
    }
}

// Gets the clip's length as well as its data, because `Step` ends a playback by that length and
// not by asking the mixer.
const Sound& Audio::Add(const std::string& name, const std::filesystem::path& file) {
    auto clip = std::make_unique<Clip>();
    clip->sound.name = name;
    if (_device) {
        clip->chunk = Mix_LoadWAV(file.c_str());
        if (clip->chunk == nullptr) {
            throw std::runtime_error(file.string() + ": cannot read the sound (" + Mix_GetError() + ")");
        }
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(_device->format) / 8 * _device->channels;
        // The mixer has already converted the chunk to the device's format. At 48000 Hz, 16-bit
        // stereo, a frame is 4 bytes, so 192000 bytes make 1 second.
        clip->sound.seconds = static_cast<double>(clip->chunk->alen) / (bytesPerFrame * _device->frequency);
    } else {
        // Without a device the file is still decoded, in its own format, to learn its length; the
        // samples are then freed.
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) {
            throw std::runtime_error(file.string() + ": cannot read the sound (" + SDL_GetError() + ")");
        }
        const int bytesPerFrame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
        clip->sound.seconds = static_cast<double>(length) / (bytesPerFrame * spec.freq);
        SDL_FreeWAV(buffer);
    }
    auto& stored = _clips[name];
    stored = std::move(clip);
    // The clip lives on the heap, so this reference stays valid while the map grows.
    return stored->sound;
}

const Sound* Audio::Find(std::string_view name) const {
    auto found = _clips.find(name);
    return found == _clips.end() ? nullptr : &found->second->sound;
}

std::vector<std::string> Audio::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : _clips) {
        names.push_back(name);
    }
    return names;
}

SoundHandle Audio::Play(const Sound& sound, float volume, bool loop, AudioGroup group) {
    return Start(sound, volume, loop, group, 0);
}

SoundHandle Audio::Play(std::string_view name, float volume, bool loop, AudioGroup group) {
    const Sound* sound = Find(name);
    return sound != nullptr ? Start(*sound, volume, loop, group, 0) : SoundHandle();
}

SoundHandle Audio::PlayDelayed(const Sound& sound, double delay, float volume, bool loop, AudioGroup group) {
    return Start(sound, volume, loop, group, delay);
}

SoundHandle Audio::Start(const Sound& sound, float volume, bool loop, AudioGroup group, double delay) {
    auto found = _clips.find(sound.name);
    // Compares addresses as well as names: only the Sound object stored here can be played, and a
    // copy of it gets an empty handle.
    if (found == _clips.end() || &found->second->sound != &sound) {
        return {};
    }
    auto voice = std::make_unique<Voice>();
    // Ids begin at 1, which leaves 0 to mean "no voice" in handles and in `_musicId`.
    voice->id = ++_lastId;
    voice->clip = found->second.get();
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
    voice->loop = loop;
    voice->group = group;
    voice->delay = delay;
    Voice& added = *voice;
    _voices.push_back(std::move(voice));
    // An undelayed voice sounds at once instead of waiting for the next `Step`.
    if (delay <= 0) {
        added.started = true;
        if (_device && added.clip->chunk != nullptr) {
            // The first -1 asks for any free channel; a loop count of -1 repeats without end and 0
            // plays once. If no channel is free the result is -1, and the voice runs its course
            // unheard.
            added.channel = Mix_PlayChannel(-1, added.clip->chunk, loop ? -1 : 0);
        }
        ApplyGain(added);
    }
    return SoundHandle(Ref<Audio>(this), added.id);
}

void Audio::StopAll() {
    for (auto& voice : _voices) {
        Finish(*voice);
    }
    _musicId = 0;
}

SoundHandle Audio::PlayMusic(const Sound& track, float volume, double fade) {
    // A track already fading out doesn't count as current, so asking for it again starts a new
    // playback.
    if (Voice* current = FindVoice(_musicId); current != nullptr && current->fadeOut == 0) {
        if (&current->clip->sound == &track) {
            return SoundHandle(Ref<Audio>(this), current->id);
        }
        SoundHandle(Ref<Audio>(this), current->id).FadeOut(fade);
    }
    SoundHandle handle = Start(track, volume, true, AudioGroup::Music, 0);
    if (Voice* voice = FindVoice(handle.Id()); voice != nullptr && fade > 0) {
        // `Start` has already set the full level, so the gain is applied again to begin the fade
        // from silence.
        voice->fadeIn = fade;
        ApplyGain(*voice);
    }
    _musicId = handle.Id();
    return handle;
}

void Audio::StopMusic(double fade) {
    SoundHandle(Ref<Audio>(this), _musicId).FadeOut(fade);
    // Cleared at once, so `Music` returns null while the old track is still fading.
    _musicId = 0;
}

const Sound* Audio::Music() const {
    const Voice* voice = FindVoice(_musicId);
    return voice != nullptr ? &voice->clip->sound : nullptr;
}

void Audio::SetGroupDecibels(AudioGroup group, float decibels) {
    _groupDecibels[static_cast<int>(group)] = std::clamp(decibels, kMinDecibels, 0.0f);
    for (auto& voice : _voices) {
        ApplyGain(*voice);
    }
}

float Audio::GroupDecibels(AudioGroup group) const {
    return _groupDecibels[static_cast<int>(group)];
}

void Audio::SetMuted(bool muted) {
    _muted = muted;
    for (auto& voice : _voices) {
        ApplyGain(*voice);
    }
}

std::optional<AudioGroup> Audio::GroupNamed(std::string_view name) {
    if (name == "Music" || name == "MusicVolume") {
        return AudioGroup::Music;
    }
    if (name == "Sounds" || name == "Sound" || name == "SFX" || name == "SoundVolume") {
        return AudioGroup::Sounds;
    }
    return std::nullopt;
}

float Audio::DecibelsToGain(float decibels) {
    // The lowest level would work out as 0.0001, so it is cut to true silence; -20 dB gives 0.1.
    return decibels <= kMinDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

float Audio::LevelToDecibels(float level) {
    // Level 0.75 becomes -20 dB, and `DecibelsToLevel` turns that back into 0.75.
    return 80 * std::clamp(level, 0.0f, 1.0f) - 80;
}

float Audio::DecibelsToLevel(float decibels) {
    return std::clamp((decibels + 80) / 80, 0.0f, 1.0f);
}

int Audio::PlayingCount() const {
    return static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const auto& v) { return !v->done; }));
}

float Audio::EffectiveGain(const SoundHandle& handle) const {
    // Ids are unique only within one module, so a handle from another one must not be looked up
    // here.
    const Voice* voice = handle.Owner() == this ? FindVoice(handle.Id()) : nullptr;
    if (voice == nullptr || !voice->started || _muted) {
        return 0;
    }
    return voice->volume * voice->FadeFactor() * DecibelsToGain(GroupDecibels(voice->group));
}

void Audio::Step(double realDelta) {
    for (auto& voice : _voices) {
        if (voice->done) {
            continue;
        }
        if (!voice->started) {
            voice->delay -= realDelta;
            if (voice->delay > 0) {
                continue;
            }
            voice->started = true;
            // Carries the overshoot over, so the end doesn't drift with frame length: a 0.05 s
            // delay in a 0.08 s frame starts with 0.03 s elapsed.
            voice->elapsed = -voice->delay;
            if (_device && voice->clip->chunk != nullptr) {
                voice->channel = Mix_PlayChannel(-1, voice->clip->chunk, voice->loop ? -1 : 0);
            }
        } else {
            voice->elapsed += realDelta;
            if (voice->fadeOut > 0) {
                voice->fadeOutElapsed += realDelta;
            }
        }
        // A looping voice never ends by length, only by a fade or an explicit stop.
        if ((!voice->loop && voice->elapsed >= voice->clip->sound.seconds) ||
            (voice->fadeOut > 0 && voice->fadeOutElapsed >= voice->fadeOut)) {
            Finish(*voice);
            continue;
        }
        ApplyGain(*voice);
    }
    std::erase_if(_voices, [](const auto& voice) { return voice->done; });
}

void Audio::Finish(Voice& voice) {
    if (voice.done) {
        return;
    }
    voice.done = true;
    if (_device && voice.channel >= 0) {
        Mix_HaltChannel(voice.channel);
    }
    voice.channel = -1;
    // Keeps `_musicId` from naming a voice that has ended.
    if (voice.id == _musicId) {
        _musicId = 0;
    }
}

void Audio::ApplyGain(Voice& voice) {
    if (!_device || voice.channel < 0) {
        return;
    }
    const float gain =
        _muted ? 0 : voice.volume * voice.FadeFactor() * DecibelsToGain(GroupDecibels(voice.group));
    // A mixer channel keeps its volume between playbacks, so this must follow each start. A gain
    // of 0.5 gives 64 of 128.
    Mix_Volume(voice.channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

Audio::Voice* Audio::FindVoice(int id) {
    if (id == 0) {
        return nullptr;
    }
    for (auto& voice : _voices) {
        // A done voice may still be in the list until the next erase, but its handles must already
        // read as stale.
        if (voice->id == id && !voice->done) {
            return voice.get();
        }
    }
    return nullptr;
}

const Audio::Voice* Audio::FindVoice(int id) const {
    return const_cast<Audio*>(this)->FindVoice(id);
}

void SoundHandle::Stop() const {
    if (Audio* audio = Owner()) {
        if (auto* voice = audio->FindVoice(_id)) {
            audio->Finish(*voice);
        }
    }
}

void SoundHandle::FadeOut(double seconds) const {
    Audio* audio = Owner();
    auto* voice = audio != nullptr ? audio->FindVoice(_id) : nullptr;
    if (voice == nullptr) {
        return;
    }
    // A voice still waiting has no sound to lower, so it is dropped at once.
    if (seconds <= 0 || !voice->started) {
        audio->Finish(*voice);
        return;
    }
    // A running fade can only be shortened: with 2 s left, a request for 1 s replaces it and one
    // for 5 s is ignored.
    if (voice->fadeOut == 0 || seconds < voice->fadeOut - voice->fadeOutElapsed) {
        // Keep the level where it is now and lower it from there.
        const float now = voice->FadeFactor();
        voice->fadeIn = 0;
        // Halfway through a fade-in at volume 0.8, this stores 0.4 with a factor of 1, so there is
        // no jump. `Volume` reports the lowered value from then on.
        voice->volume *= now;
        voice->fadeOut = seconds;
        voice->fadeOutElapsed = 0;
    }
}

void SoundHandle::SetVolume(float volume) const {
    if (Audio* audio = Owner()) {
        if (auto* voice = audio->FindVoice(_id)) {
            voice->volume = std::clamp(volume, 0.0f, 1.0f);
            audio->ApplyGain(*voice);
        }
    }
}

float SoundHandle::Volume() const {
    Audio* audio = Owner();
    const auto* voice = audio != nullptr ? audio->FindVoice(_id) : nullptr;
    return voice != nullptr ? voice->volume : 0;
}

bool SoundHandle::IsPlaying() const {
    Audio* audio = Owner();
    return audio != nullptr && audio->FindVoice(_id) != nullptr;
}

void FieldCodec<SoundRef>::Read(const DataNode& data, SoundRef& value, Fields& fields) {
    // Reset first, so null or empty data clears an earlier sound.
    value = SoundRef();
    if (data.IsNull() || data.Text().empty()) {
        return;
    }
    value._name = data.Text();
    if (const auto* audio = fields.GetWorld().Find<Audio>()) {
        value._sound = audio->Find(value._name);
        if (value._sound == nullptr) {
            throw data.Error("no sound '" + value._name + "'");
        }
    }
}

}  // namespace tj
