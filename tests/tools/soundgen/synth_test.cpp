/*
 * Checks the synthesiser from single pitches up to looped scores and reverb by measuring the mixed
 * samples. Notes are played with a plain sine at known times, then slices of the mix are tested
 * for silence, level or pitch. The loop tests look for sound at the start that can only have come
 * from a note or tail running past the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "tools/soundgen/audio_format.h"
#include "tools/soundgen/key.h"
#include "tools/soundgen/reverb.h"
#include "tools/soundgen/score.h"
#include "tools/soundgen/voice.h"

namespace tj::soundgen {
namespace {

// A plain held sine: it sounds for exactly its length and release, which makes silences easy to find.
const Timbre kHeldSine{.envelope = {.attack = 0.004, .decay = 0.0, .release = 0.05}};

// Turns both times into sample positions before subtracting, so neighbouring slices meet without a
// gap. The end must not lie before the start, or the unsigned length would wrap.
std::span<const double> Slice(const Mix& mix, double from, double to) {
    const std::size_t begin = SecondsToSamples(from);
    return mix.Samples().subspan(begin, SecondsToSamples(to) - begin);
}

double Loudest(std::span<const double> samples) {
    double loudest = 0.0;
    for (const double sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

// A sine rises through zero once a cycle, so the count divided by the slice's seconds gives its
// frequency.
int RisingCrossings(std::span<const double> samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        crossings += samples[i - 1] < 0.0 && samples[i] >= 0.0 ? 1 : 0;
    }
    return crossings;
}

TEST(Key, StepsWalkThePentatonicScaleOfDAcrossOctaves) {
    const struct {
        int step;
        double hertz;
    } cases[] = {{0, 293.66},  {1, 329.63},  {2, 369.99},  {3, 440.00},  {4, 493.88},  {5, 587.33},
                 {-1, 246.94}, {-4, 164.81}, {-5, 146.83}, {-6, 123.47}, {-10, 73.42}, {13, 1760.00}};
    // Five steps make an octave, so step 5 is twice step 0. Step 13 is step 3 two octaves up: 440
    // Hz times four is 1760 Hz.
    for (const auto& c : cases) {
        EXPECT_NEAR(Key::Frequency(c.step), c.hertz, 0.01) << c.step;
    }
}

TEST(Voice, GlidesOntoItsStepAndStartsAndEndsAtRest) {
    auto mix = Mix::OneShot(1.2);
    // Held from 0.1 s to 0.9 s and released by 0.95 s, with the glide over at 0.2 s. The slices
    // below keep clear of those edges.
    Play(mix, kHeldSine,
         {.at = 0.1, .step = 3, .length = 0.8, .gain = 0.5, .bendFrom = 1.5, .bendTime = 0.1});

    EXPECT_EQ(Loudest(Slice(mix, 0.0, 0.1)), 0.0);
    EXPECT_LT(std::abs(mix.Samples()[SecondsToSamples(0.1) + 1]), 1e-3);
    EXPECT_NEAR(Loudest(Slice(mix, 0.3, 0.8)), 0.5, 1e-3);
    // 440 Hz once the glide is over, higher while it lasts.
    EXPECT_NEAR(RisingCrossings(Slice(mix, 0.3, 0.8)), 220, 1);
    // A steady 440 Hz would cross about nine times in these 20 ms, so more than eleven shows the
    // higher start of the glide.
    EXPECT_GT(RisingCrossings(Slice(mix, 0.1, 0.12)), 11);
    EXPECT_EQ(Loudest(Slice(mix, 0.95, 1.2)), 0.0);
}

TEST(Score, RepeatsALineShorterThanTheLoop) {
    const Score score(120, 4, 2);  // a beat of 0.5 s, a loop of 4 s
    auto loop = score.NewLoop();
    ASSERT_EQ(loop.Size(), SecondsToSamples(4.0));
    // Four steps of one beat fill 2 s, half the loop, so the note must sound at 0 s and again at 2
    // s.
    score.Play(loop, kHeldSine, {.pattern = "0 . . .", .stepBeats = 1.0});

    EXPECT_GT(Loudest(Slice(loop, 0.1, 0.4)), 0.5);
    EXPECT_EQ(Loudest(Slice(loop, 0.6, 1.9)), 0.0);
    EXPECT_GT(Loudest(Slice(loop, 2.1, 2.4)), 0.5);
}

TEST(Score, WrapsANoteRingingPastTheEndIntoTheStart) {
    const Score score(120, 4, 1);  // a loop of 2 s
    auto loop = score.NewLoop();
    // Each step lasts 1 s, and the hold stretches the note to 1.5 s. The half second beyond the
    // loop's end lands at its start, and the release is over by 0.55 s, before the silent slice.
    score.Play(loop, kHeldSine,
               {.pattern = ". 0", .stepBeats = 2.0, .hold = 1.5});  // sounds from 1 s to 2.5 s

    EXPECT_GT(Loudest(Slice(loop, 0.1, 0.4)), 0.5);
    EXPECT_EQ(Loudest(Slice(loop, 0.6, 0.9)), 0.0);
    EXPECT_GT(Loudest(Slice(loop, 1.1, 1.9)), 0.5);
}

TEST(Score, RefusesATempoWhoseBeatIsNotWholeSamplesAndAnEmptyLoop) {
    // At 44,100 samples a second a beat at 77 is about 34,363.6 samples, while 80 gives 33,075 and
    // 84 gives 31,500. The second case is thus refused for its zero bars alone.
    EXPECT_THROW(Score(77, 4, 1), std::invalid_argument);
    EXPECT_THROW(Score(80, 4, 0), std::invalid_argument);
    EXPECT_NO_THROW(Score(84, 4, 1));
}

TEST(Reverb, OnALoopItsTailRingsOnIntoTheStart) {
    auto loop = Mix::Loop(SecondsToSamples(1.0));
    auto once = Mix::OneShot(1.0);
    // The one-shot gets the same note and reverb as a control: its silence before 0.5 s shows that
    // early sound in the loop is wrapped tail.
    for (Mix* mix : {&loop, &once}) {
        Play(*mix, kHeldSine, {.at = 0.5, .step = 0, .length = 0.3});
        AddReverb(*mix, {.decay = 2.0, .wet = 0.5});
    }

    EXPECT_EQ(Loudest(Slice(once, 0.0, 0.4)), 0.0);
    EXPECT_GT(Loudest(Slice(loop, 0.0, 0.4)), 0.01);
    // Past the first repeat the two agree: the tail is added to the loop, not moved.
    EXPECT_NEAR(Loudest(Slice(loop, 0.6, 0.8)), Loudest(Slice(once, 0.6, 0.8)), 0.02);
}

}  // namespace
}  // namespace tj::soundgen
