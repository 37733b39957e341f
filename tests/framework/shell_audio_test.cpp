/*
 * Runs the audio assets against a silent Audio and checks voices, mixer levels and analytics
 * events over time. The constructor writes WAV files of silence, registers them as clips, provides
 * Audio to the world and loads the assets that refer to those clips by name. Tests then call
 * StartAudio before they play anything, except the one that checks what happens without it. Music
 * tests go on to invoke GameStart, which makes the MusicHandler take its default setting and begin
 * the first track.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analytics_probe.h"
#include "engine/audio/audio.h"
#include "framework/events/event_assets.h"
#include "framework/shell/audio/audio_data.h"
#include "framework/shell/audio/audio_system.h"
#include "framework/shell/audio/music_handler.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"
#include "shell_fixture.h"

namespace tj {
namespace {

/// Writes a silent mono 16-bit WAV of that length.
void WriteSilence(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 44100;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    // One channel with two bytes per sample: 10 s is 441000 samples and 882000 bytes.
    const std::uint32_t bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&out](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    const auto u16 = [&out](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format block, 8 for
    // the head of the data block, then the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    const std::vector<char> silence(bytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

class AudioTest : public ShellTest {
protected:
    AudioTest() {
        // The clips are long on purpose: none runs out during a test, so a voice that has gone
        // quiet was stopped and did not simply end.
        for (const auto& [name, seconds] :
             {std::pair{"tap", 10.0}, std::pair{"track_a", 60.0}, std::pair{"track_b", 60.0}}) {
            const auto file = folder.Path() / (std::string(name) + ".wav");
            WriteSilence(file, seconds);
            audio.Add(name, file);
        }
        world->Provide<Audio>(audio);
        // The probe's event list is reached without an instance and outlives a test, so events of
        // an earlier test have to be cleared first.
        AnalyticsProbe::Events().clear();
        Bus().AddSystem<AnalyticsProbe>();
        LoadAssets(R"y(
- {type: BoolVariable, name: MusicOn, default: true}
- {type: BoolVariable, name: SoundOn, default: true}
- {type: AudioSystem, name: AudioSystem, musicVariable: MusicOn, soundVariable: SoundOn, fadeDuration: 0.5}
- type: AudioData
  name: Tap
  sounds: [{clips: [{clip: tap, volumeRange: [0.8, 1]}]}]
  useDelayBetweenSounds: true
  delayBetweenSounds: 0.5
- {type: AudioData, name: TrackA, sounds: [{clips: [{clip: track_a}]}], mixerChannel: Music,
   useDifferentAudioSource: true, isLoop: true}
- {type: AudioData, name: TrackB, sounds: [{clips: [{clip: track_b}]}], mixerChannel: Music,
   useDifferentAudioSource: true, isLoop: true}
- {type: IntVariable, name: CurrentTrack}
- {type: BoolVariable, name: MusicDefault, default: false}
- {type: Condition_IsFirstGame, name: IsFirstGame}
- {type: SimpleEvent, name: GameStart}
- type: MusicHandler
  name: Music
  whenToStart: GameStart
  tracks: [TrackA, TrackB]
  isFirstGame: IsFirstGame
  musicDefaultValueVariable: MusicDefault
  musicVariable: MusicOn
  currentTrack: CurrentTrack
  fadeDuration: 1
  fadeOutVolume: 0.4
  musicSwapfadeOutVolume: 0.2
  musicSwapFadeDuration: 0.5
)y");
    }
    // Kept out of the constructor so that a test can play a sound, or change MusicDefault, before
    // the system is up.
    void StartAudio() {
        Asset<AudioSystem>("AudioSystem").Initialize();
        Step(0.1);
        Step(0.1);
    }
    AudioData& Sound(const std::string& name) { return Asset<AudioData>(name); }
    const ::tj::Sound& Clip(const std::string& name) { return *audio.Find(name); }
    float MusicLevel() const { return GetMixerVolume(audio, AudioGroup::Music); }

    // Declared before audio and so destroyed after it: the WAV files stay in place for as long as
    // audio exists.
    TempFolder folder;
    Audio audio{*world, AudioOptions{.silent = true}};
};

TEST_F(AudioTest, ASoundAskedForBeforeTheSystemIsUpIsSkipped) {
    Sound("Tap").Play();
    Step();
    EXPECT_EQ(audio.PlayingCount(), 0);
    EXPECT_TRUE(Logged("AudioSystem not initialized, cannot play audio data."));
}

// Every play, a skipped one too, restarts the quiet time a repeated sound waits for.
TEST_F(AudioTest, ARepeatedSoundWaitsForItsQuietTime) {
    StartAudio();
    // Plays come 0.3 s apart, less than the 0.5 s delay, so each of the nine later ones is refused
    // and starts the wait again. If refused plays did not count, the third, 0.6 s after the first,
    // would sound.
    for (int i = 0; i < 10; ++i) {
        Sound("Tap").Play();
        Run(0.3);
    }
    EXPECT_EQ(audio.PlayingCount(), 1);
    // With the 0.3 s at the end of the loop, 0.8 s have passed since the last request, so this
    // play is heard beside the first tap, which is still sounding.
    Run(0.5);
    Sound("Tap").Play();
    Step();
    EXPECT_EQ(audio.PlayingCount(), 2);
}

TEST_F(AudioTest, ASoundWithItsOwnVoiceRestartsItAndNeverStartsOnceStopped) {
    StartAudio();
    Sound("TrackA").Play();
    Step();
    // Holds on to the first voice, so the test can see it end when the sound is played again.
    const SoundHandle first = Asset<AudioSystem>("AudioSystem").KeptSource(Clip("track_a"));
    ASSERT_TRUE(first.IsPlaying());
    Sound("TrackA").Play();
    Step();
    const SoundHandle second = Asset<AudioSystem>("AudioSystem").KeptSource(Clip("track_a"));
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 1);

    Sound("TrackA").Stop();
    EXPECT_EQ(audio.PlayingCount(), 0);
    // Asked for and stopped before its voice could start: it stays silent.
    Sound("TrackA").Play();
    Sound("TrackA").Stop();
    Run(0.5);
    EXPECT_EQ(audio.PlayingCount(), 0);
    EXPECT_FALSE(Asset<AudioSystem>("AudioSystem").KeptSource(Clip("track_a")).IsPlaying());
}

TEST_F(AudioTest, AFadeOutSilencesTheVoiceAndGivesItUp) {
    StartAudio();
    Sound("TrackB").Play();
    Step();
    const SoundHandle voice = Asset<AudioSystem>("AudioSystem").KeptSource(Clip("track_b"));
    Sound("TrackB").FadeOut(1);
    // Halfway through a fade of 1 s the voice is quieter but still held; at 1.1 s it has been
    // stopped, not just turned down to zero.
    Run(0.5);
    EXPECT_LT(voice.Volume(), 1.0f);
    EXPECT_TRUE(voice.IsPlaying());
    Run(0.6);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, SwitchingMusicOffFadesItsGroupAndTellsAnalytics) {
    StartAudio();
    ASSERT_EQ(MusicLevel(), 1.0f);
    Asset<BoolVariable>("MusicOn").SetValue(false);
    // Half of the system's 0.5 s fade, so the level must lie strictly between full and silent.
    Step(0.25);
    EXPECT_GT(MusicLevel(), 0.0f);
    EXPECT_LT(MusicLevel(), 1.0f);
    Run(0.5);
    EXPECT_EQ(MusicLevel(), 0.0f);
    // A level of 0 has no finite value in decibels, so the group ends at the lowest one Audio
    // uses.
    EXPECT_EQ(audio.GroupDecibels(AudioGroup::Music), Audio::kMinDecibels);
    const auto* event = AnalyticsProbe::Find("music_changed");
    ASSERT_NE(event, nullptr);
    ASSERT_NE(AnalyticsProbe::ParameterOf(*event, "is_on"), nullptr);
    EXPECT_EQ(AnalyticsProbe::ParameterOf(*event, "is_on")->ValueText(), "False");
    // Only the music switch was touched, so no event may be sent for the sound switch.
    EXPECT_EQ(AnalyticsProbe::Find("sound_changed"), nullptr);
}

TEST_F(AudioTest, OnAFirstGameTheMusicTakesItsTunedDefaultBeforeItPlays) {
    StartAudio();
    Asset<SimpleEvent>("GameStart").Invoke();
    // MusicDefault is false and is copied into MusicOn during the Invoke itself, before any step
    // has run.
    EXPECT_FALSE(Asset<BoolVariable>("MusicOn").Value());
    Run(2);
    EXPECT_EQ(MusicLevel(), 0.0f);
}

TEST_F(AudioTest, TheTracksFollowOneAnotherAndComeRoundAgain) {
    // Has to be set before GameStart, which copies this default into MusicOn; left at false, the
    // music would stay silent here.
    Asset<BoolVariable>("MusicDefault").SetValue(true);
    StartAudio();
    Asset<SimpleEvent>("GameStart").Invoke();
    Run(1.5);
    EXPECT_EQ(MusicLevel(), 1.0f);
    auto& system = Asset<AudioSystem>("AudioSystem");
    EXPECT_TRUE(system.KeptSource(Clip("track_a")).IsPlaying());

    auto& music = Asset<MusicHandler>("Music");
    music.NextTrack();
    // The swap takes 0.5 s, so by 0.6 s the old track has stopped and the new one holds its own
    // voice.
    Run(0.6);
    EXPECT_EQ(music.CurrentTrack(), 1);
    EXPECT_FALSE(system.KeptSource(Clip("track_a")).IsPlaying());
    EXPECT_TRUE(system.KeptSource(Clip("track_b")).IsPlaying());
    // There are two tracks, so the one after index 1 is index 0 again.
    music.NextTrack();
    Run(0.6);
    EXPECT_EQ(music.CurrentTrack(), 0);
    EXPECT_TRUE(system.KeptSource(Clip("track_a")).IsPlaying());

    // A stored index beyond the list (the list got shorter) plays the first track.
    Asset<IntVariable>("CurrentTrack").SetValue(7);
    EXPECT_EQ(music.CurrentTrack(), 0);
}

TEST_F(AudioTest, WithTheMusicOffNoFadeBringsItBack) {
    StartAudio();
    // MusicDefault keeps its false here, so GameStart turns the music off, and each later fade has
    // to respect that.
    Asset<SimpleEvent>("GameStart").Invoke();
    Run(2);
    auto& music = Asset<MusicHandler>("Music");
    music.NextTrack();
    // Falls inside the 0.5 s swap, where a fade aimed at a fixed volume would already be heard;
    // the 2 s that follow go well past its end.
    Run(0.3);
    EXPECT_EQ(MusicLevel(), 0.0f);
    Run(2);
    EXPECT_EQ(MusicLevel(), 0.0f);
    music.FadeOut(false);
    Run(0.5);
    EXPECT_EQ(MusicLevel(), 0.0f);
    music.FadeOut(0.7f);
    // Longer than the handler's 1 s fade, so a rise towards 0.7 would have shown by now.
    Run(1.1);
    EXPECT_EQ(MusicLevel(), 0.0f);
}

}  // namespace
}  // namespace tj
