#include "tools/soundgen/music.h"

#include "tools/soundgen/echo.h"
#include "tools/soundgen/instruments.h"
#include "tools/soundgen/reverb.h"
#include "tools/soundgen/score.h"

namespace tj::soundgen {
namespace {

// Both loops walk the same four chords of the key, written as steps: D (A D F# A), B minor (B D F# A),
// an open E (B D E A) and an open A (A B E A), and turn once through a bridge that adds D over F# (F# D F#
// A). Each is built only from the five notes of the key. A loop lasts over a minute and comes back to its
// opening quietly, so a player hears a piece that breathes rather than a phrase on repeat.

constexpr int kHomeBars = 24;
constexpr int kHomeTempo = 80;  // a beat of exactly 33075 samples; 24 bars last 72 s

// Four bars to a line; the fifth line is the bridge, which the loop passes through once.
constexpr std::string_view kHomeChords =
    "-2+0+2+3 | -1+0+2+3 | -1+0+1+3 | -2+-1+1+3 "
    "-2+0+2+3 | -1+0+2+3 | -1+0+1+3 | -2+-1+1+3 "
    "-2+0+2+3 | -1+0+2+3 | -1+0+1+3 | -2+-1+1+3 "
    "-2+0+2+3 | -1+0+2+3 | -1+0+1+3 | -2+-1+1+3 "
    "-1+0+2+3 | -2+-1+1+3 | -3+0+2+3 | -1+0+1+3 "
    "-2+0+2+3 | -1+0+2+3 | -1+0+1+3 | -2+-1+1+3";
constexpr std::string_view kHomeBass =
    "-10 -7 | -6 -8 | -9 -6 | -7 -9 "
    "-10 -7 | -6 -8 | -9 -6 | -7 -9 "
    "-10 -7 | -6 -8 | -9 -6 | -7 -9 "
    "-10 -7 | -6 -8 | -9 -6 | -7 -9 "
    "-6 -8 | -7 -4 | -8 -5 | -9 -6 "
    "-10 -7 | -6 -8 | -9 -6 | -7 -9";
constexpr std::string_view kHomeArpeggio =
    "0 . . . 5 . . . | -1 . . . 4 . . . | 1 . . . 6 . . . | -2 . . . 4 . . . "
    "0 . 3 . 5 . 3 . | -1 . 2 . 4 . 2 . | 1 . 3 . 6 . 3 . | -2 . 1 . 4 . 1 . "
    "0 . 3 . 5 . 3 . | -1 . 2 . 4 . 2 . | 1 . 3 . 6 . 3 . | -2 . 1 . 4 . 1 . "
    "0 . 3 . 5 . 3 . | -1 . 2 . 4 . 2 . | 1 . 3 . 6 . 3 . | -2 . 1 . 4 . 1 . "
    "-1 . 2 . 4 . 2 . | -2 . 1 . 3 . 1 . | -3 . 2 . 5 . 2 . | -1 . 1 . 4 . 1 . "
    "0 . . . 5 . . . | -1 . . . 4 . . . | 1 . . . 6 . . . | -2 . . . 4 . . .";
// Three phrases, a lower answer, the bridge's own tune, and four bars of rest before the loop begins again.
constexpr std::string_view kHomeMelody =
    "7 - - - 8 - 7 - | 5 - - - - - . . | 6 - - - 7 - 6 - | 3 - - - - - . . "
    "7 - - - 8 - 9 - | 10 - - - 9 - 7 - | 8 - - - 7 - 6 - | 4 - - - - - . . "
    ". . 5 - 6 - 7 - | 7 - - - 6 - 5 - | 6 - - - 4 - 3 - | 4 - - - - - - - "
    ". . . . 3 - 4 - | 5 - - - 4 - 3 - | 4 - - - 3 - 1 - | 3 - - - - - . . "
    "9 - - - 7 - 5 - | 6 - - - 8 - 6 - | 7 - - - 5 - 3 - | 4 - - - - - . . "
    ". . . . . . . . | . . . . . . . . | . . . . . . . . | . . . . . . . .";

constexpr int kGameBars = 24;
constexpr int kGameTempo = 72;  // a beat of exactly 36750 samples; 24 bars last 80 s

// Each chord holds for two bars; the second half leaves through the bridge and returns home on the open A.
constexpr std::string_view kGameChords =
    "-2+0+2+3 - | -1+0+2+3 - | -1+0+1+3 - | -2+0+2+3 - | -1+0+2+3 - | -2+-1+1+3 - "
    "-1+0+2+3 - | -2+-1+1+3 - | -3+0+2+3 - | -1+0+1+3 - | -2+0+2+3 - | -2+-1+1+3 -";
constexpr std::string_view kGameBass =
    "-10 -10 | -6 -6 | -9 -9 | -10 -10 | -6 -6 | -7 -7 "
    "-6 -6 | -7 -7 | -8 -8 | -9 -9 | -10 -10 | -7 -7";
constexpr std::string_view kGameDrops =
    "7 . . 5 | . . 8 . | 6 . . . | . 4 . . | 7 . 8 . | 10 . . . "
    "9 . . 7 | . . 6 . | 5 . . . | . 7 . . | 8 . . 6 | 4 . . . "
    "9 . . . | 7 . 6 . | 8 . . 6 | . . 4 . | 7 . . 5 | . 3 . . "
    "6 . . 4 | . . . . | 5 . 7 . | . . 8 . | 6 . . . | . . . .";

}  // namespace

Piece MusicHome(Studio& studio) {
    const Score score(kHomeTempo, 4, studio.bars.value_or(kHomeBars));
    auto mix = score.NewLoop();
    score.Play(mix, Pad(), {.pattern = kHomeChords, .stepBeats = 4.0, .gain = 0.16});
    score.Play(mix, Bass(), {.pattern = kHomeBass, .stepBeats = 2.0, .gain = 0.4, .hold = 0.9});

    // The bells and the arpeggio share an echo of three eighths, which keeps them floating off the beat.
    auto bells = score.NewLoop();
    score.Play(bells, Pluck(0.6), {.pattern = kHomeArpeggio, .stepBeats = 0.5, .gain = 0.16});
    score.Play(bells, Glass(2.0), {.pattern = kHomeMelody, .stepBeats = 0.5, .gain = 0.38});
    AddEcho(bells, {.delay = 1.5 * 60.0 / kHomeTempo, .feedback = 0.3, .wet = 0.28, .darkenHertz = 2500.0});
    mix.AddMix(bells, 1.0);

    AddReverb(mix, {.decay = 2.5, .damping = 0.5, .wet = 0.3});
    return {std::move(mix), score.BarSamples()};
}

Piece MusicGame(Studio& studio) {
    const Score score(kGameTempo, 4, studio.bars.value_or(kGameBars));
    auto mix = score.NewLoop();
    score.Play(mix, Pad(), {.pattern = kGameChords, .stepBeats = 4.0, .gain = 0.15});
    score.Play(mix, Bass(), {.pattern = kGameBass, .stepBeats = 4.0, .gain = 0.32, .hold = 0.95});

    auto drops = score.NewLoop();
    score.Play(drops, Glass(1.6), {.pattern = kGameDrops, .stepBeats = 1.0, .gain = 0.36});
    AddEcho(drops, {.delay = 1.5 * 60.0 / kGameTempo, .feedback = 0.35, .wet = 0.3, .darkenHertz = 2200.0});
    mix.AddMix(drops, 1.0);

    AddReverb(mix, {.decay = 3.0, .damping = 0.5, .wet = 0.35});
    return {std::move(mix), score.BarSamples()};
}

}  // namespace tj::soundgen
