#include <cmath>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/instruments.h"
#include "tools/soundgen/reverb.h"
#include "tools/soundgen/swish.h"
#include "tools/soundgen/voice.h"

namespace tj::soundgen {
namespace {

constexpr Room kSmallRoom{.decay = 0.5, .damping = 0.5, .wet = 0.15};
constexpr Room kHall{.decay = 1.2, .damping = 0.45, .wet = 0.25};

// The coin's own note: high and short, so that many of them can fall together without blurring.
constexpr int kCoinStep = 13;
const Timbre& CoinGlass() {
    static const Timbre glass = Glass(0.14);
    return glass;
}

}  // namespace

// A level won: a three-note pickup into a full chord over a low root, and a glint at the end.
Piece Win(Studio&) {
    auto mix = Mix::OneShot(2.2);
    constexpr int kPickup[] = {3, 5, 7};
    for (int i = 0; i < 3; ++i) {
        Play(mix, Chime(0.5), {.at = 0.1 * i, .step = kPickup[i], .length = 0.3, .gain = 0.7});
    }
    constexpr double kChordAt = 0.32;
    constexpr int kChord[] = {5, 7, 8, 10};
    Timbre horn = Pluck(1.6);
    horn.envelope.attack = 0.03;
    for (const int step : kChord) {
        Play(mix, Chime(1.4), {.at = kChordAt, .step = step, .length = 1.5, .gain = 0.55});
        Play(mix, horn, {.at = kChordAt, .step = step - 5, .length = 1.2, .gain = 0.22});
    }
    Play(mix, Tone(1.5), {.at = kChordAt, .step = -5, .length = 1.4, .gain = 0.45});
    Play(mix, Glass(0.6), {.at = 0.5, .step = 12, .length = 0.6, .gain = 0.3});
    Play(mix, Glass(0.6), {.at = 0.58, .step = 13, .length = 0.6, .gain = 0.25});
    AddReverb(mix, kHall);
    return {std::move(mix)};
}

// One coin counted: a single short, metallic tick.
Piece Coin(Studio&) {
    auto mix = Mix::OneShot(0.3);
    Play(mix, CoinGlass(), {.at = 0.0, .step = kCoinStep, .length = 0.25, .gain = 1.0});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A handful of coins: a dozen ticks on scattered high notes, tumbling and thinning out.
Piece Coins(Studio& studio) {
    auto mix = Mix::OneShot(1.1);
    constexpr int kTicks = 12;
    for (int i = 0; i < kTicks; ++i) {
        const double at = 0.055 * i + studio.noise.Between(0.0, 0.02);
        const int step = 10 + static_cast<int>(studio.noise.Between(0.0, 5.0));
        const double gain = (1.0 - 0.045 * i) * studio.noise.Between(0.7, 1.0);
        Play(mix, CoinGlass(), {.at = at, .step = step, .length = 0.2, .gain = gain});
    }
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A chest opening: a soft thump as the lid gives, a rush of air, and a chord that spills out of it.
Piece ChestOpen(Studio& studio) {
    auto mix = Mix::OneShot(1.8);
    Play(mix, Tone(0.15),
         {.at = 0.0, .step = -10, .length = 0.2, .gain = 0.7, .bendFrom = 1.6, .bendTime = 0.05});
    AddSwish(mix, studio.noise,
             {.at = 0.05, .length = 0.6, .fromHertz = 300.0, .toHertz = 3000.0, .gain = 0.55, .peak = 0.65});
    constexpr int kSpill[] = {5, 8, 10, 12};
    for (int i = 0; i < 4; ++i) {
        Play(mix, Chime(1.0), {.at = 0.45 + 0.045 * i, .step = kSpill[i], .length = 1.0, .gain = 0.6});
    }
    Play(mix, Glass(0.6), {.at = 0.65, .step = 15, .length = 0.6, .gain = 0.25});
    AddReverb(mix, kHall);
    return {std::move(mix)};
}

// Something unlocked: the small click of a latch, then two notes opening upwards.
Piece Unlock(Studio& studio) {
    auto mix = Mix::OneShot(1.0);
    AddSwish(
        mix, studio.noise,
        {.at = 0.0, .length = 0.02, .fromHertz = 3200.0, .toHertz = 2400.0, .resonance = 2.0, .gain = 0.9});
    Play(mix, Glass(0.08), {.at = 0.0, .step = 10, .length = 0.1, .gain = 0.4});
    Play(mix, Chime(0.6), {.at = 0.12, .step = 7, .length = 0.5, .gain = 0.8});
    Play(mix, Chime(0.7), {.at = 0.24, .step = 10, .length = 0.6, .gain = 0.85});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A purchase made: two coin ticks, then a bright chord to say thank you.
Piece Purchase(Studio&) {
    auto mix = Mix::OneShot(1.4);
    Play(mix, CoinGlass(), {.at = 0.0, .step = kCoinStep, .length = 0.2, .gain = 0.8});
    Play(mix, CoinGlass(), {.at = 0.06, .step = kCoinStep + 2, .length = 0.2, .gain = 0.9});
    for (const int step : {5, 8, 10}) {
        Play(mix, Chime(1.0), {.at = 0.14, .step = step, .length = 1.0, .gain = 0.6});
    }
    Play(mix, Glass(0.5), {.at = 0.3, .step = 12, .length = 0.5, .gain = 0.3});
    AddReverb(mix, kHall);
    return {std::move(mix)};
}

// Confetti: a soft pop and a shower of tiny high pings, thick at first and thinning as the pieces fall.
Piece Confetti(Studio& studio) {
    auto mix = Mix::OneShot(1.25);
    AddSwish(
        mix, studio.noise,
        {.at = 0.0, .length = 0.035, .fromHertz = 1500.0, .toHertz = 700.0, .resonance = 0.7, .gain = 1.0});
    AddSwish(mix, studio.noise,
             {.at = 0.02, .length = 0.6, .fromHertz = 2500.0, .toHertz = 7000.0, .gain = 0.12, .peak = 0.2});
    constexpr int kPings = 22;
    const Timbre ping = Glass(0.15);
    for (int i = 0; i < kPings; ++i) {
        const double at = 0.02 + 0.85 * std::pow(studio.noise.Unit(), 1.6);
        const int step = 11 + static_cast<int>(studio.noise.Between(0.0, 7.0));
        const double gain = studio.noise.Between(0.25, 0.6) * (1.0 - at);
        Play(mix, ping, {.at = at, .step = step, .length = 0.15, .gain = gain});
    }
    AddReverb(mix, {.decay = 0.7, .damping = 0.4, .wet = 0.2});
    return {std::move(mix)};
}

}  // namespace tj::soundgen
