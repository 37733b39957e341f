/*
 * Adds a reverb tail to a mix one sample at a time. The dry sample feeds every comb, their average
 * runs through the all-passes in turn, and the result is added to the dry sound. Each filter keeps
 * its own delay line between samples, and all are built anew for each call.
 */
#include "tools/soundgen/reverb.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/soundgen/audio_format.h"

namespace tj::soundgen {
namespace {

// Delay lengths in samples, all prime so that their echoes rarely coincide and the tail stays smooth.
constexpr std::array<std::size_t, 4> kCombDelays = {1423, 1559, 1693, 1801};
constexpr std::array<std::size_t, 2> kAllPassDelays = {337, 113};
constexpr double kAllPassGain = 0.6;

class Comb {
public:
    // Each trip round the line must lose its share of 60 dB, a factor of 1000, hence the -3: at
    // 44100 samples a second, a delay of 1423 and a decay of 1 s give a feedback of about 0.80.
    Comb(std::size_t delay, double decaySeconds, double damping)
        : _line(delay, 0.0),
          _feedback(std::pow(10.0, -3.0 * static_cast<double>(delay) / (decaySeconds * kSampleRate))),
          _damping(damping) {}

    double operator()(double input) {
        const double delayed = _line[_index];
        // A low-pass inside the loop, so high tones lose more on every trip while the lowest keep
        // the full decay time.
        _filtered = delayed * (1.0 - _damping) + _filtered * _damping;
        _line[_index] = input + _filtered * _feedback;
        _index = _index + 1 == _line.size() ? 0 : _index + 1;
        return delayed;
    }

private:
    std::vector<double> _line;
    double _feedback;
    double _damping;
    double _filtered = 0.0;
    std::size_t _index = 0;
};

class AllPass {
public:
    explicit AllPass(std::size_t delay) : _line(delay, 0.0) {}

    double operator()(double input) {
        const double delayed = _line[_index];
        const double fed = input + kAllPassGain * delayed;
        _line[_index] = fed;
        _index = _index + 1 == _line.size() ? 0 : _index + 1;
        // Works out to -0.6 times the input plus 0.64 times the delayed value, which spreads
        // echoes in time but leaves the level of every frequency unchanged.
        return delayed - kAllPassGain * fed;
    }

private:
    std::vector<double> _line;
    std::size_t _index = 0;
};

}  // namespace

void AddReverb(Mix& mix, const Room& room) {
    std::vector<Comb> combs;
    for (const std::size_t delay : kCombDelays) {
        combs.emplace_back(delay, room.decay, room.damping);
    }
    std::vector<AllPass> allPasses;
    for (const std::size_t delay : kAllPassDelays) {
        allPasses.emplace_back(delay);
    }
    Process(mix, [&](double dry) {
        double tail = 0.0;
        for (Comb& comb : combs) {
            tail += comb(dry);
        }
        tail /= static_cast<double>(combs.size());
        for (AllPass& allPass : allPasses) {
            tail = allPass(tail);
        }
        return dry + room.wet * tail;
    });
}

}  // namespace tj::soundgen
