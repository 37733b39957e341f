#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace tj::soundgen {

/// The sample buffer that a sound is composed into. A one-shot mix has a fixed length and drops whatever
/// would sound past its end; a loop mix wraps it around to the start instead, so a note or an echo that
/// rings over the loop's end is heard at its beginning, exactly as it would be when the loop plays again.
/// That wrapping is what lets a loop join its last sample to its first without a click.
class Mix {
public:
    [[nodiscard]] static Mix OneShot(double seconds);
    [[nodiscard]] static Mix Loop(std::size_t samples);

    /// Adds to the sample at `index`, counted from the start of the mix.
    void Add(std::size_t index, double value) {
        if (index >= _samples.size()) {
            if (!_loops) {
                return;
            }
            index %= _samples.size();
        }
        _samples[index] += value;
    }

    /// Adds another mix (a bus rendered apart, say for its own echo), scaled by `gain`.
    void AddMix(const Mix& other, double gain);

    [[nodiscard]] bool Loops() const { return _loops; }
    [[nodiscard]] std::size_t Size() const { return _samples.size(); }
    [[nodiscard]] std::span<double> Samples() { return _samples; }
    [[nodiscard]] std::span<const double> Samples() const { return _samples; }

private:
    Mix(std::size_t samples, bool loops) : _samples(samples, 0.0), _loops(loops) {}

    std::vector<double> _samples;
    bool _loops;
};

/// Runs a stateful filter (a callable from one input sample to one output sample) over the mix in place. On
/// a loop it first runs over the whole loop once without writing, so that the state it starts the loop with
/// is the one the loop's own end leaves behind: an echo or reverb tail wraps around into the start, and the
/// filter's output runs on across the join as it does everywhere else.
template <typename Filter>
void Process(Mix& mix, Filter&& filter) {
    const auto samples = mix.Samples();
    if (mix.Loops()) {
        for (const double sample : samples) {
            static_cast<void>(filter(sample));
        }
    }
    for (double& sample : samples) {
        sample = filter(sample);
    }
}

}  // namespace tj::soundgen
