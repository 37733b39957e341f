#include "tools/soundgen/effects.h"
#include "tools/soundgen/filter.h"
#include "tools/soundgen/instruments.h"
#include "tools/soundgen/reverb.h"
#include "tools/soundgen/swish.h"
#include "tools/soundgen/voice.h"

namespace tj::soundgen {
namespace {

constexpr Room kSmallRoom{.decay = 0.4, .damping = 0.5, .wet = 0.1};

}  // namespace

// A button pressed: a tiny rounded tick that drops onto its note at once, with a breath of a click.
Piece Button(Studio& studio) {
    auto mix = Mix::OneShot(0.2);
    Play(mix, Tone(0.06),
         {.at = 0.0, .step = 5, .length = 0.1, .gain = 1.0, .bendFrom = 1.5, .bendTime = 0.008});
    AddSwish(mix, studio.noise,
             {.at = 0.0, .length = 0.012, .fromHertz = 2500.0, .toHertz = 1800.0, .gain = 0.3, .peak = 0.3});
    LowPass soften(5000.0);
    Process(mix, soften);
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A popup opening: a short upward breath and a note that swings up onto its pitch.
Piece PopupOpen(Studio& studio) {
    auto mix = Mix::OneShot(0.4);
    AddSwish(mix, studio.noise,
             {.at = 0.0, .length = 0.22, .fromHertz = 400.0, .toHertz = 1600.0, .gain = 0.45, .peak = 0.6});
    Play(mix, Tone(0.25),
         {.at = 0.0, .step = 5, .length = 0.25, .gain = 0.7, .bendFrom = 0.75, .bendTime = 0.15});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A popup closing: the opening turned round, falling breath and a note that sinks onto a lower pitch.
Piece PopupClose(Studio& studio) {
    auto mix = Mix::OneShot(0.35);
    AddSwish(mix, studio.noise,
             {.at = 0.0, .length = 0.2, .fromHertz = 1600.0, .toHertz = 400.0, .gain = 0.45, .peak = 0.4});
    Play(mix, Tone(0.2),
         {.at = 0.0, .step = 3, .length = 0.2, .gain = 0.7, .bendFrom = 1.33, .bendTime = 0.12});
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

// A switch flipped in the settings: two quick glass notes a fourth apart, lighter than a button.
Piece Toggle(Studio&) {
    auto mix = Mix::OneShot(0.35);
    Play(mix, Glass(0.12), {.at = 0.0, .step = 5, .length = 0.08, .gain = 0.75});
    Play(mix, Glass(0.16), {.at = 0.045, .step = 8, .length = 0.12, .gain = 0.6});
    LowPass soften(6000.0);
    Process(mix, soften);
    AddReverb(mix, kSmallRoom);
    return {std::move(mix)};
}

}  // namespace tj::soundgen
