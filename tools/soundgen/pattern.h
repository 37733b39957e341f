#pragma once

#include <string_view>
#include <vector>

namespace tj::soundgen {

/// One note (or chord) read from a pattern, in steps of the pattern's grid.
struct PatternNote {
    int step = 0;    // where it starts
    int length = 1;  // how many steps it lasts
    std::vector<int> keySteps;
};

/// Reads a line of music written on a grid, one token a step, as a tracker would show it:
///
///     "7 - - 8 | 5 - . ."
///
/// A number starts a note on that step of the key, numbers joined by "+" a chord ("0+2+3"), "-" holds what
/// sounds, "." is silence and "|" marks a bar for the reader and takes no step. A malformed token throws
/// `std::invalid_argument`, naming it.
[[nodiscard]] std::vector<PatternNote> ParsePattern(std::string_view text);

/// How many steps the pattern spans.
[[nodiscard]] int PatternLength(std::string_view text);

}  // namespace tj::soundgen
