#include "tools/soundgen/echo.h"
#include "tools/soundgen/effects.h"
#include "tools/soundgen/filter.h"
#include "tools/soundgen/instruments.h"
#include "tools/soundgen/reverb.h"
#include "tools/soundgen/swish.h"
#include "tools/soundgen/voice.h"

namespace tj::soundgen {
namespace {

constexpr Room kSmallRoom{.decay = 0.5, .damping = 0.5, .wet = 0.12};
constexpr Room kHall{.decay = 1.1, .damping = 0.45, .wet = 0.22};

}  // namespace

// A ball lifted from its bottle: one bright glass tap with a quiet octave above it.
Piece Tap(Studio&) {
    auto mix = Mix::OneShot(0.45);
    Play(mix, Glass(0.22), {.at = 0.0, .step = 7, .length = 0.3, .gain = 1.0});
    Play(mix, Glass(0.12), {.at = 0.0, .step = 12, .length = 0.2, .gain = 0.22});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A ball landing: a lower glass note that drops onto its pitch as the ball settles, over a soft thud.
Piece Drop(Studio&) {
    auto mix = Mix::OneShot(0.45);
    Play(mix, Glass(0.25),
         {.at = 0.0, .step = 3, .length = 0.3, .gain = 1.0, .bendFrom = 1.25, .bendTime = 0.03});
    Play(mix, Tone(0.08),
         {.at = 0.0, .step = -5, .length = 0.1, .gain = 0.35, .bendFrom = 1.5, .bendTime = 0.02});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// Balls sliding across: a rising breath of air under a glass note that glides up to its pitch.
Piece Pour(Studio& studio) {
    auto mix = Mix::OneShot(0.75);
    AddSwish(
        mix, studio.noise,
        {.at = 0.0, .length = 0.42, .fromHertz = 500.0, .toHertz = 2200.0, .resonance = 1.2, .gain = 0.9});
    Play(mix, Glass(0.3),
         {.at = 0.05, .step = 5, .length = 0.35, .gain = 0.45, .bendFrom = 0.8, .bendTime = 0.3});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A move that is not allowed: two low, rounded notes stepping down, more a shrug than a buzzer.
Piece Refuse(Studio&) {
    auto mix = Mix::OneShot(0.55);
    Play(mix, Pluck(0.22), {.at = 0.0, .step = -1, .length = 0.12, .gain = 0.9});
    Play(mix, Pluck(0.28), {.at = 0.1, .step = -3, .length = 0.2, .gain = 1.0});
    LowPass soften(1400.0);
    Process(mix, soften);
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// No move left: a soft, low knock that falls a third, so the player looks up without being scolded.
Piece Stuck(Studio&) {
    auto mix = Mix::OneShot(1.4);
    Play(mix, Bass(), {.at = 0.0, .step = -5, .length = 0.3, .gain = 0.8});
    Play(mix, Pluck(0.35), {.at = 0.0, .step = -3, .length = 0.2, .gain = 0.5});
    Play(mix, Pluck(0.45), {.at = 0.16, .step = -6, .length = 0.4, .gain = 0.6});
    LowPass soften(1100.0);
    Process(mix, soften);
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A bottle filled with one colour: a quick chime rising through the chord to the octave, with a glint on top.
Piece BottleFull(Studio&) {
    auto mix = Mix::OneShot(1.5);
    constexpr int kRise[] = {5, 7, 8, 10};
    for (int i = 0; i < 4; ++i) {
        Play(mix, Chime(0.9), {.at = 0.07 * i, .step = kRise[i], .length = 0.9, .gain = 0.55 + 0.15 * i});
    }
    Play(mix, Glass(0.6), {.at = 0.3, .step = 15, .length = 0.6, .gain = 0.25});
    AddReverb(mix, kHall);
    return {std::move(mix)};
}

// A hint: three high glass notes that sparkle and echo, asking to be looked at.
Piece Hint(Studio&) {
    auto mix = Mix::OneShot(1.1);
    constexpr int kSparkle[] = {8, 10, 12};
    for (int i = 0; i < 3; ++i) {
        Play(mix, Glass(0.45), {.at = 0.09 * i, .step = kSparkle[i], .length = 0.5, .gain = 0.8});
    }
    AddEcho(mix, {.delay = 0.16, .feedback = 0.3, .wet = 0.35, .darkenHertz = 2500.0});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A move taken back: a soft note that swoops down onto its pitch over a falling breath, time running
// backwards.
Piece Undo(Studio& studio) {
    auto mix = Mix::OneShot(0.5);
    AddSwish(mix, studio.noise,
             {.at = 0.0, .length = 0.3, .fromHertz = 1800.0, .toHertz = 500.0, .gain = 0.5, .peak = 0.3});
    Play(mix, Pluck(0.3),
         {.at = 0.0, .step = 3, .length = 0.3, .gain = 0.8, .bendFrom = 1.5, .bendTime = 0.18});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A power-up: a rising rush of air and a quick run up the scale that lands on a bell.
Piece PowerUp(Studio& studio) {
    auto mix = Mix::OneShot(1.35);
    AddSwish(mix, studio.noise,
             {.at = 0.0, .length = 0.5, .fromHertz = 300.0, .toHertz = 4000.0, .gain = 0.6, .peak = 0.7});
    constexpr int kRun[] = {0, 2, 3, 5, 7, 8};
    for (int i = 0; i < 6; ++i) {
        Play(mix, Glass(0.25), {.at = 0.05 * i, .step = kRun[i], .length = 0.2, .gain = 0.4 + 0.06 * i});
    }
    Play(mix, Chime(0.8), {.at = 0.32, .step = 10, .length = 0.8, .gain = 0.9});
    AddReverb(mix, kHall);
    return {std::move(mix)};
}

}  // namespace tj::soundgen
