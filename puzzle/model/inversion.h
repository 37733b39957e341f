#pragma once

#include <span>

#include "puzzle/model/bottle_state.h"

namespace tj {

/// Inversion turns a bottle upside down in the puzzle's sense: the run of equal balls at the bottom moves to
/// the top and every ball above it slides down. Arrays are bottom first, as the slots are.

/// Inverts the first `numberOfColors` codes in place and answers the length of the bottom run that moved.
int InvertColors(std::span<int> colors, int numberOfColors);

/// Undoes an inversion whose run had length `nrOfColorsToInvert`; a run as long as the bottle changes
/// nothing.
void RevertColorsInversion(std::span<int> colors, int numberOfColors, int nrOfColorsToInvert);

/// The same on a bottle's slots; the result is the run length and its code, the record an undo needs.
struct Inversion {
    int Count = 0;
    int Code = 0;
};
Inversion InvertColors(BottleState& bottle);
void RevertColorsInversion(BottleState& bottle, int nrOfColorsToInvert);

}  // namespace tj
