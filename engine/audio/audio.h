#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/scene/fields.h"

namespace tj {

class World;
class Audio;

/// The two mixer groups: every playing sound is in one, and each group has its own volume.
enum class AudioGroup { Music, Sounds };

/// A loaded sound: its name ("ui/click" for sound/ui/click.wav) and length.
struct Sound {
    std::string name;
    double seconds = 0;
};

/// A weak handle to one playback. Stale handles (the sound has ended, or the module is gone) are harmless:
/// they read as not playing and ignore requests.
class SoundHandle {
public:
    SoundHandle() = default;
    void Stop() const;
    /// Lowers the volume to silence over `seconds` (real time), then stops.
    void FadeOut(double seconds) const;
    void SetVolume(float volume) const;
    [[nodiscard]] float Volume() const;
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] int Id() const { return _id; }
    bool operator==(const SoundHandle&) const = default;

private:
    friend class Audio;
    SoundHandle(Ref<Audio> audio, int id) : _audio(audio), _id(id) {}
    [[nodiscard]] Audio* Owner() const { return _audio.Get(); }
    Ref<Audio> _audio;
    int _id = 0;
};

struct AudioOptions {
    /// Plays nothing, though every playback still runs its course (handles, lengths, fades), so the game
    /// behaves the same. Also taken when no audio device can be opened.
    bool silent = false;
    int channels = 32;
};

/// The sound module of a world, over SDL_mixer. Sounds are the `.wav` files under `<root>/sound/`, known by
/// their path without the extension. Each playback takes a channel from a pool, has a volume, may loop and
/// may be faded out; it belongs to a group ("Music" or "Sounds") whose volume is set in decibels. One music
/// track plays at a time, looping; a new track cross-fades with the old one. Timing runs on the world's
/// real time, so a silent game and a sounding one end their playbacks in the same frames.
class Audio final : public Trackable {
public:
    static constexpr float kMinDecibels = -80;

    Audio(World& world, AudioOptions options = {});
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Loads every `.wav` under `<root>/sound/` of each root (the first root that has a name wins).
    void Load(const std::vector<std::filesystem::path>& roots);
    /// Adds one sound file under a name. Throws std::runtime_error when it cannot be read.
    const Sound& Add(const std::string& name, const std::filesystem::path& file);
    [[nodiscard]] const Sound* Find(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> Names() const;
    [[nodiscard]] bool IsSilent() const { return _silent; }

    SoundHandle Play(const Sound& sound, float volume = 1, bool loop = false,
                     AudioGroup group = AudioGroup::Sounds);
    /// Plays a sound by name; an unknown name plays nothing and returns an empty handle.
    SoundHandle Play(std::string_view name, float volume = 1, bool loop = false,
                     AudioGroup group = AudioGroup::Sounds);
    /// Plays after `delay` seconds of real time; the handle is valid (and stoppable) from now on.
    SoundHandle PlayDelayed(const Sound& sound, double delay, float volume = 1, bool loop = false,
                            AudioGroup group = AudioGroup::Sounds);
    void StopAll();

    /// Starts a looping music track in the Music group, cross-fading from the current one over `fade`
    /// seconds (0: switch at once). Playing the track that already plays changes nothing.
    SoundHandle PlayMusic(const Sound& track, float volume = 1, double fade = 0);
    void StopMusic(double fade = 0);
    [[nodiscard]] const Sound* Music() const;

    /// Group volumes in decibels, from kMinDecibels (silent) to 0 (full), as the game's mixer writes them.
    void SetGroupDecibels(AudioGroup group, float decibels);
    [[nodiscard]] float GroupDecibels(AudioGroup group) const;
    /// Silences everything without changing any volume (the game going to the background).
    void SetMuted(bool muted);
    [[nodiscard]] bool Muted() const { return _muted; }

    /// A group by its name in data ("Music", "Sounds"; "Sound" and "SFX" read as Sounds).
    [[nodiscard]] static std::optional<AudioGroup> GroupNamed(std::string_view name);
    /// The gain of a decibel level: 0 dB is 1, kMinDecibels and below are 0.
    [[nodiscard]] static float DecibelsToGain(float decibels);
    /// The game's level scale: level v in 0..1 is 80 v - 80 dB (clamped).
    [[nodiscard]] static float LevelToDecibels(float level);
    [[nodiscard]] static float DecibelsToLevel(float decibels);

    /// Playbacks now running (delayed ones waiting count too).
    [[nodiscard]] int PlayingCount() const;
    /// The volume a playback sounds at now: its own volume, fade, group and mute together (0 when done).
    [[nodiscard]] float EffectiveGain(const SoundHandle& handle) const;

private:
    friend class SoundHandle;
    struct Clip;
    struct Voice;
    struct Device;
    void Step(double realDelta);
    Voice* FindVoice(int id);
    [[nodiscard]] const Voice* FindVoice(int id) const;
    SoundHandle Start(const Sound& sound, float volume, bool loop, AudioGroup group, double delay);
    void Finish(Voice& voice);
    void ApplyGain(Voice& voice);

    World& _world;
    bool _silent;
    bool _muted = false;
    std::unique_ptr<Device> _device;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> _clips;
    std::vector<std::unique_ptr<Voice>> _voices;
    float _groupDecibels[2] = {0, 0};
    int _lastId = 0;
    int _musicId = 0;
};

/// A field that names a sound. Reading checks the name against the world's `Audio` module (an unknown name
/// is a loading error with file and line); empty or null means none. Without an `Audio` module the name is
/// kept unchecked.
class SoundRef {
public:
    SoundRef() = default;
    SoundRef(const Sound* sound) : _sound(sound), _name(sound != nullptr ? sound->name : "") {}
    [[nodiscard]] const Sound* Get() const { return _sound; }
    [[nodiscard]] const std::string& Name() const { return _name; }
    explicit operator bool() const { return _sound != nullptr; }
    const Sound* operator->() const { return _sound; }
    bool operator==(const SoundRef& other) const { return _sound == other._sound && _name == other._name; }

private:
    friend struct FieldCodec<SoundRef>;
    const Sound* _sound = nullptr;
    std::string _name;
};

template <>
struct FieldCodec<SoundRef> {
    static void Read(const DataNode& data, SoundRef& value, Fields& fields);
};

}  // namespace tj
