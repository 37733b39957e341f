/*
 * Renders the whole sound catalogue and measures the samples against limits for loudness, length,
 * clean edges and seamless looping. Most tests walk the catalogue and use the loops flag to pick
 * either the one-shots or the music. They share full renders through a cache, while the
 * repeatability test also renders afresh. Failures carry the recipe's name, since one test covers
 * many sounds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

#include "tools/soundgen/audio_format.h"
#include "tools/soundgen/catalogue.h"
#include "tools/soundgen/render.h"
#include "tools/soundgen/wav.h"

namespace tj::soundgen {
namespace {

// The names the game's data plays.
constexpr std::string_view kGameSounds[] = {
    "tap",        "drop",     "pour",       "refuse",     "bottle_full", "win",    "coin", "coins",
    "chest_open", "unlock",   "button",     "popup_open", "popup_close", "hint",   "undo", "powerup",
    "purchase",   "confetti", "music_home", "music_game", "stuck",       "toggle",
};

// Rendering is the slow part, so each sound is rendered once per test program and shared.
const RenderedSound& Rendered(const Recipe& recipe) {
    // References into a std::map stay valid as it grows, so callers may keep the returned sound.
    // The keys are views of the recipes' names, so the recipes must live as long as the cache.
    static std::map<std::string_view, RenderedSound> cache;
    auto found = cache.find(recipe.name);
    if (found == cache.end()) {
        found = cache.emplace(recipe.name, Render(recipe)).first;
    }
    return found->second;
}

// Works in int, where the lowest sample, -32768, has the positive counterpart 32768 that 16 bits
// cannot hold.
int Peak(std::span<const std::int16_t> samples) {
    int peak = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    return peak;
}

// Full scale, 32768, is 0 dB. The -3 dB limit is therefore a peak of about 23,198 and the -20 dB
// floor one of about 3,277.
double Decibels(int level) {
    return GainToDecibels(level / 32768.0);
}

// Needs at least one sample, as the sum is divided by the count.
double Rms(std::span<const std::int16_t> samples) {
    double energy = 0.0;
    for (const std::int16_t sample : samples) {
        energy += static_cast<double>(sample) * sample;
    }
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

int Step(std::int16_t from, std::int16_t to) {
    return std::abs(static_cast<int>(to) - static_cast<int>(from));
}

TEST(SoundCatalogue, HoldsExactlyTheSoundsTheGamePlays) {
    for (const std::string_view name : kGameSounds) {
        EXPECT_NE(FindRecipe(name), nullptr) << name;
    }
    // Each listed name was found above, so equal counts also rule out a recipe that the list does
    // not mention.
    EXPECT_EQ(Catalogue().size(), std::size(kGameSounds));
    EXPECT_EQ(FindRecipe("no_such_sound"), nullptr);
}

TEST(RenderedSounds, PeaksStayBelowMinusThreeDecibelsAndAreHeard) {
    for (const Recipe& recipe : Catalogue()) {
        const double peak = Decibels(Peak(Rendered(recipe).samples));
        EXPECT_LT(peak, -3.0) << recipe.name;
        EXPECT_GT(peak, -20.0) << recipe.name;
    }
}

TEST(RenderedSounds, OneShotsAreShortAndRiseFromAndFallToSilence) {
    for (const Recipe& recipe : Catalogue()) {
        const RenderedSound& sound = Rendered(recipe);
        if (sound.loops) {
            continue;
        }
        const std::span<const std::int16_t> samples = sound.samples;
        EXPECT_LE(samples.size(), SecondsToSamples(2.5)) << recipe.name;
        EXPECT_LE(std::abs(samples.front()), 8) << recipe.name;
        EXPECT_LE(std::abs(samples.back()), 8) << recipe.name;
        // Rung out before the end, rather than cut off by the closing fade.
        const double tail = Decibels(Peak(samples.last(SecondsToSamples(0.02))));
        // Compares the last 20 ms with the sound's own peak: 40 dB lower means under a hundredth
        // of it, so quiet and loud sounds are held to the same standard.
        EXPECT_LT(tail - Decibels(Peak(samples)), -40.0) << recipe.name;
    }
}

TEST(RenderedSounds, MusicLoopsAreWholeBarsLastingOneToTwoMinutes) {
    int loops = 0;
    for (const Recipe& recipe : Catalogue()) {
        const RenderedSound& sound = Rendered(recipe);
        if (!sound.loops) {
            continue;
        }
        ++loops;
        const double seconds = static_cast<double>(sound.samples.size()) / kSampleRate;
        EXPECT_GE(seconds, 60.0) << recipe.name;
        EXPECT_LE(seconds, 120.0) << recipe.name;
        // An assertion, because the remainder below would divide by zero for a loop without a bar
        // length.
        ASSERT_GT(sound.barSamples, 0u) << recipe.name;
        EXPECT_EQ(sound.samples.size() % sound.barSamples, 0u) << recipe.name;
    }
    // Without this count the test would pass with no loops in the catalogue at all.
    EXPECT_EQ(loops, 2);
}

// Played again and again, the last sample runs straight into the first: that step must be no larger than the
// steps around it, and the start must carry the tail of the end rather than begin from silence.
TEST(RenderedSounds, MusicLoopsJoinWithoutAClick) {
    for (const Recipe& recipe : Catalogue()) {
        const RenderedSound& sound = Rendered(recipe);
        if (!sound.loops) {
            continue;
        }
        const std::span<const std::int16_t> samples = sound.samples;
        const std::size_t around = SecondsToSamples(0.01);
        int largestNearby = 0;
        // Walks inwards from both ends for 10 ms, 441 samples. The first round takes the first
        // pair and the last pair; the seam between last and first is left out, as it is what gets
        // judged.
        for (std::size_t i = 1; i < around; ++i) {
            largestNearby = std::max(largestNearby, Step(samples[i - 1], samples[i]));
            const std::size_t end = samples.size() - i;
            largestNearby = std::max(largestNearby, Step(samples[end - 1], samples[end]));
        }
        EXPECT_LE(Step(samples.back(), samples.front()), largestNearby) << recipe.name;

        const std::size_t window = SecondsToSamples(0.05);
        // The first 50 ms must hold more than half the level of the last 50 ms, which a start from
        // silence would not.
        EXPECT_GT(Rms(samples.first(window)), 0.5 * Rms(samples.last(window))) << recipe.name;
    }
}

TEST(RenderedSounds, RenderingAgainGivesTheSameBytes) {
    for (const Recipe& recipe : Catalogue()) {
        if (Rendered(recipe).loops) {
            // Two bars play every part of the music's code; the full loops are left to the other tests.
            const RenderOptions shortLoop{.bars = 2};
            // Both sides are rendered anew, since the cached loop has its full length. Comparing
            // inside EXPECT_TRUE keeps a failure from printing whole files of bytes.
            EXPECT_TRUE(EncodeWav(Render(recipe, shortLoop).samples) ==
                        EncodeWav(Render(recipe, shortLoop).samples))
                << recipe.name;
        } else {
            EXPECT_TRUE(EncodeWav(Render(recipe).samples) == EncodeWav(Rendered(recipe).samples))
                << recipe.name;
        }
    }
}

}  // namespace
}  // namespace tj::soundgen
