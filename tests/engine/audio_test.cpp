/*
 * Checks playback, fades, groups, music and scene lookup on an Audio that is told to be silent,
 * then repeats the basic timing on SDL's dummy device. Time passes only through World::Update, so
 * the tests step the world and then ask handles whether they still play and how loud they are. The
 * fixture writes short WAV files to a temporary folder and loads them before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "tests/engine/render_fixtures.h"

namespace tj {
namespace {

/// A component with a sound field, as the game's sound assets and buttons have.
class Chime final : public Component {
public:
    void Describe(Fields& fields) override { fields("sound", sound); }
    SoundRef sound;
};

// The constructor runs during static initialisation, so scene data can name TestChime before the
// first test body starts.
struct Registered {
    Registered() { Types::Global().Component<Chime>("TestChime"); }
} registered;

// Members are built in the order folder, world, audio and destroyed in reverse, so the world
// outlives the audio that was constructed from it.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name used later is the path below sound/ without its extension: this file becomes
        // ui/click.
        testing::WriteWav(folder.Path() / "sound/ui/click.wav", 0.25);
        testing::WriteWav(folder.Path() / "sound/music/theme.wav", 2.0);
        testing::WriteWav(folder.Path() / "sound/music/other.wav", 2.0);
        audio.Load({folder.Path()});
    }
    // Advances the world in steps of 0.01 s. Rounding matters: 0.29 * 100 is slightly below 29 in
    // floating point, and a plain cast would lose a step.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) {
            world.Update(0.01);
        }
    }
    testing::TempFolder folder;
    World world{WorldOptions{}};
    Audio audio{world, AudioOptions{.silent = true}};
};

TEST_F(AudioTest, ASilentGameStillPlaysSoundsForTheirLength) {
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(audio.Names(), (std::vector<std::string>{"music/other", "music/theme", "ui/click"}));
    const Sound* click = audio.Find("ui/click");
    ASSERT_NE(click, nullptr);
    // The file holds 5512 whole frames at 22050 Hz, which is 0.24998 s, hence the tolerance.
    EXPECT_NEAR(click->seconds, 0.25, 1e-3);

    SoundHandle handle = audio.Play(*click, 0.5f);
    EXPECT_TRUE(handle.IsPlaying());
    EXPECT_FLOAT_EQ(handle.Volume(), 0.5f);
    Run(0.2);
    EXPECT_TRUE(handle.IsPlaying());
    // Brings the total to 0.3 s, past the 0.25 s length.
    Run(0.1);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_EQ(audio.PlayingCount(), 0);
    handle.Stop();  // stale: harmless

    // An unknown name yields a handle that is not playing instead of an error, unlike a name in
    // scene data.
    EXPECT_FALSE(audio.Play("ui/nothing").IsPlaying());
}

TEST_F(AudioTest, LoopsRunUntilStoppedAndFadesEndThem) {
    SoundHandle loop = audio.Play("ui/click", 1, true);
    // Four times the sound's length, so a play that did not loop would have ended.
    Run(1.0);
    EXPECT_TRUE(loop.IsPlaying());
    loop.FadeOut(0.5);
    // Half of the 0.5 s fade, so the gain is near 0.5; the next 0.3 s goes beyond its end, where
    // the loop must stop and not merely fall silent.
    Run(0.25);
    EXPECT_NEAR(audio.EffectiveGain(loop), 0.5f, 0.05f);
    Run(0.3);
    EXPECT_FALSE(loop.IsPlaying());

    SoundHandle other = audio.Play("ui/click", 1, true);
    other.Stop();
    EXPECT_FALSE(other.IsPlaying());
}

TEST_F(AudioTest, ADelayedPlayWaitsAndCanBeStoppedBeforeItStarts) {
    SoundHandle later = audio.PlayDelayed(*audio.Find("ui/click"), 0.5);
    // A waiting play already counts as playing, but its gain is 0 until the delay is over. It
    // sounds from 0.5 to 0.75 s, so the checks at 0.6 and 0.8 s fall on either side of the end.
    EXPECT_TRUE(later.IsPlaying());
    EXPECT_EQ(audio.EffectiveGain(later), 0);
    Run(0.6);
    EXPECT_GT(audio.EffectiveGain(later), 0);
    Run(0.2);
    EXPECT_FALSE(later.IsPlaying()) << "it ran its 0.25 s after the delay";

    SoundHandle cancelled = audio.PlayDelayed(*audio.Find("ui/click"), 0.5);
    cancelled.Stop();
    // Runs past the planned start to show that a stopped play does not begin later.
    Run(0.6);
    EXPECT_EQ(audio.PlayingCount(), 0);
}

TEST_F(AudioTest, GroupsAreSetInDecibelsOnTheGamesLevelScale) {
    struct Case {
        float level;
        float decibels;
    };
    // The cases fit a line of -80 + 80 * level with the level held to 0..1: 0.5 gives -40, while
    // 1.5 and -1 land on the ends.
    for (auto [level, decibels] : {Case{0, -80}, Case{1, 0}, Case{0.5f, -40}, Case{1.5f, 0}, Case{-1, -80}}) {
        EXPECT_FLOAT_EQ(Audio::LevelToDecibels(level), decibels) << level;
    }
    EXPECT_FLOAT_EQ(Audio::DecibelsToLevel(-40), 0.5f);
    EXPECT_FLOAT_EQ(Audio::DecibelsToGain(0), 1);
    EXPECT_NEAR(Audio::DecibelsToGain(-20), 0.1f, 1e-6);
    // The usual formula 10^(dB / 20) would leave 0.0001 here; the bottom of the scale has to be
    // exactly silent.
    EXPECT_EQ(Audio::DecibelsToGain(-80), 0);
    EXPECT_EQ(Audio::GroupNamed("Music"), AudioGroup::Music);
    EXPECT_EQ(Audio::GroupNamed("SoundVolume"), AudioGroup::Sounds);
    EXPECT_FALSE(Audio::GroupNamed("Voices"));

    SoundHandle sound = audio.Play("ui/click", 1, true, AudioGroup::Sounds);
    SoundHandle music = audio.Play("music/theme", 1, true, AudioGroup::Music);
    // Group volume reaches playbacks that have already started, and the music group keeps its full
    // gain.
    audio.SetGroupDecibels(AudioGroup::Sounds, Audio::LevelToDecibels(0));
    EXPECT_EQ(audio.EffectiveGain(sound), 0);
    EXPECT_EQ(audio.EffectiveGain(music), 1);
    audio.SetGroupDecibels(AudioGroup::Sounds, -20);
    EXPECT_NEAR(audio.EffectiveGain(sound), 0.1f, 1e-6);
    audio.SetMuted(true);
    EXPECT_EQ(audio.EffectiveGain(music), 0);
    EXPECT_TRUE(music.IsPlaying()) << "muting keeps playbacks running";
}

TEST_F(AudioTest, MusicPlaysOneTrackAndCrossFadesToTheNext) {
    SoundHandle theme = audio.PlayMusic(*audio.Find("music/theme"));
    EXPECT_EQ(audio.PlayMusic(*audio.Find("music/theme")), theme) << "the playing track goes on";
    Run(3.0);
    EXPECT_TRUE(theme.IsPlaying()) << "music loops";
    // The third argument is the cross-fade in seconds. After 0.5 s both tracks are near half gain;
    // after 1.1 s the old one has ended and the new one is at full gain. Music() names the new
    // track from the start of the fade.
    SoundHandle other = audio.PlayMusic(*audio.Find("music/other"), 1, 1.0);
    EXPECT_EQ(audio.Music(), audio.Find("music/other"));
    Run(0.5);
    EXPECT_NEAR(audio.EffectiveGain(theme), 0.5f, 0.05f);
    EXPECT_NEAR(audio.EffectiveGain(other), 0.5f, 0.05f);
    Run(0.6);
    EXPECT_FALSE(theme.IsPlaying());
    EXPECT_NEAR(audio.EffectiveGain(other), 1, 1e-6);
    audio.StopMusic();
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(audio.Music(), nullptr);
}

TEST_F(AudioTest, SceneDataNamesSoundsAndAnUnknownOneIsAnErrorWithFileAndLine) {
    // The audio has to be a module of the world before loading, because the sound names in the
    // data are looked up during the load.
    world.Provide(audio);
    Node& scene = world.LoadScene(
        ReadDataText("nodes: [{name: A, components: [{type: TestChime, sound: ui/click}]}]", "good.yaml"),
        "Good");
    EXPECT_EQ(scene.Find("A")->GetComponent<Chime>()->sound.Get(), audio.Find("ui/click"));
    try {
        // The bad name stands on the third line of this text, which the error must report as
        // bad.yaml:3.
        world.LoadScene(
            ReadDataText("nodes:\n  - name: A\n    components: [{type: TestChime, sound: ui/boom}]\n",
                         "bad.yaml"),
            "Bad");
        FAIL() << "an unknown sound loaded";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.yaml:3"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("no sound 'ui/boom'"), std::string::npos) << error.what();
    }
}

TEST(AudioDeviceTest, TheDummyDeviceRunsTheMixerWithTheSameTiming) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::TempFolder folder;
    testing::WriteWav(folder.Path() / "sound/ping.wav", 0.1);
    World world{WorldOptions{}};
    Audio audio{world};
    audio.Load({folder.Path()});
    // Checked first, because a fall back to silent mode could meet the timing below without
    // running the mixer.
    ASSERT_FALSE(audio.IsSilent());
    EXPECT_NEAR(audio.Find("ping")->seconds, 0.1, 1e-3);
    SoundHandle ping = audio.Play("ping");
    EXPECT_TRUE(ping.IsPlaying());
    // Twelve steps make 0.12 s of world time, just past the 0.1 s sound, with no real waiting.
    for (int i = 0; i < 12; ++i) {
        world.Update(0.01);
    }
    EXPECT_FALSE(ping.IsPlaying());
}

}  // namespace
}  // namespace tj
