#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class AudioSystem;

/// One clip a sound may play, and the range its volume is drawn from at each play.
struct ClipData {
    SoundRef clip;
    glm::vec2 volumeRange{1, 1};
    void Describe(Fields& fields) {
        fields("clip", clip);
        fields("volumeRange", volumeRange);
    }
};

/// A set of clips of one sound, one of which is picked at random at each play. A sound may hold a set per
/// language (`langKey`), for voices; set 0 is the default.
struct Sounds {
    std::string langKey = "default";
    std::vector<ClipData> clips;
    void Describe(Fields& fields) {
        fields("langKey", langKey);
        fields("clips", clips);
    }
};

/// A sound of the game as data: its clips, its mixer group, whether it loops, and how it takes a voice. A
/// pooled sound takes a fresh voice at every play, so plays overlap, and may insist on a least time between
/// plays; a sound with its own voices (`useDifferentAudioSource`, the music) keeps one voice per clip, which
/// a second play restarts and which can be stopped and faded. The audio system does the playing, so every
/// sound follows the player's music and sound switches. Buttons and events play sounds from data: `onClick:
/// [ClickSFX.Play]`.
///
/// Data: `audioSystem`, `sounds`, `mixerChannel` ("Music" or "Sounds"), `useDifferentAudioSource`, `isLoop`,
/// `useDelayBetweenSounds`, `delayBetweenSounds`.
class AudioData final : public Asset {
public:
    using SourceCallback = std::function<void(const SoundHandle&)>;

    void Describe(Fields& fields) override;

    void Play();
    /// Hears the voice used (pooled plays only); leaves the time of the last play alone.
    void Play(SourceCallback callback);
    void Play(const std::string& langKey);
    void PlayDelayed(double delay);
    void PlayDelayed(double delay, const std::string& langKey);
    /// Stops the voices of set 0 (or of the set with the key); only a sound with its own voices has any.
    void Stop();
    void StopFirst() { Stop(); }
    void Stop(const std::string& langKey);
    /// Fades the voices of set 0 to silence, then gives them up.
    void FadeOut(double seconds);

    [[nodiscard]] const std::vector<Sounds>& GetSounds() const { return _sounds; }
    [[nodiscard]] int SetIndex(const std::string& langKey) const;
    [[nodiscard]] const std::string& MixerChannel() const { return _mixerChannel; }
    [[nodiscard]] bool UsesDifferentAudioSource() const { return _useDifferentAudioSource; }
    [[nodiscard]] bool IsLoop() const { return _isLoop; }
    [[nodiscard]] bool UsesDelayBetweenSounds() const { return _useDelayBetweenSounds; }
    [[nodiscard]] double DelayBetweenSounds() const { return _delayBetweenSounds; }
    /// Real seconds since start-up at the last `Play()`, or none.
    [[nodiscard]] double LastPlayed() const { return _lastPlayed; }

private:
    void StopSet(int index, const char* message);

    Ref<AudioSystem> _audioSystem;
    std::vector<Sounds> _sounds;
    std::string _mixerChannel;
    bool _useDifferentAudioSource = false;
    bool _isLoop = false;
    bool _useDelayBetweenSounds = false;
    double _delayBetweenSounds = 0;
    double _lastPlayed = -1e9;
};

}  // namespace tj
