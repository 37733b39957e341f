#pragma once

#include <cstddef>
#include <string_view>

#include "tools/soundgen/mix.h"
#include "tools/soundgen/timbre.h"

namespace tj::soundgen {

/// One instrument's part of a music loop: a pattern (see `ParsePattern`) and how to play it.
struct Line {
    std::string_view pattern;
    double stepBeats = 0.5;  // length of one step of the pattern, in beats
    double gain = 1.0;
    int transpose = 0;  // steps of the key added to every note
    double hold = 1.0;  // fraction of its written length a note is held before its release
};

/// The grid a music loop is written on: a tempo whose beat is a whole number of samples and a whole number of
/// bars, so the loop ends exactly on a bar line and any bar count can be rendered. A line shorter than the
/// loop repeats until the loop is full; notes that ring past its end wrap into its start.
class Score {
public:
    /// Throws `std::invalid_argument` when a beat at this tempo is not a whole number of samples, or when
    /// there would be no bar at all.
    Score(int beatsPerMinute, int beatsPerBar, int bars);

    [[nodiscard]] Mix NewLoop() const { return Mix::Loop(BarSamples() * static_cast<std::size_t>(_bars)); }
    [[nodiscard]] std::size_t BarSamples() const {
        return _beatSamples * static_cast<std::size_t>(_beatsPerBar);
    }

    void Play(Mix& mix, const Timbre& timbre, const Line& line) const;

private:
    std::size_t _beatSamples;
    int _beatsPerBar;
    int _bars;
};

}  // namespace tj::soundgen
