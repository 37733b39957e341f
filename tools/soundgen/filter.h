#pragma once

namespace tj::soundgen {

/// A gentle one-pole low-pass: takes the edge off a sound without colouring it.
class LowPass {
public:
    explicit LowPass(double cutoffHertz);
    [[nodiscard]] double operator()(double input) {
        _state += _coefficient * (input - _state);
        return _state;
    }

private:
    double _coefficient;
    double _state = 0.0;
};

/// A state-variable band-pass whose centre may move every sample without blowing up (the trapezoidal form),
/// which is what a whoosh needs: noise through a band that sweeps up or down. Its peak gain is one.
class BandPass {
public:
    explicit BandPass(double resonance) : _damping(1.0 / resonance) {}
    [[nodiscard]] double operator()(double input, double centreHertz);

private:
    double _damping;
    double _band = 0.0;
    double _low = 0.0;
};

}  // namespace tj::soundgen
