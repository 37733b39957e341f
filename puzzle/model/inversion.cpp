/*
 * Rotates the bottom run of equal codes to the top and back, in place, and refreshes the cached
 * top when given a whole bottle. For 2,2,5,7 the run is 2 and the result 5,7,2,2.
 */
#include "puzzle/model/inversion.h"

#include <utility>

namespace tj {

int InvertColors(std::span<int> colors, int numberOfColors) {
    const int n = numberOfColors;
    if (n <= 0) {
        return 0;
    }
    const int reference = colors[0];
    int run = 1;
    while (run < n && colors[static_cast<std::size_t>(run)] == reference) {
        ++run;
    }
    for (int i = 0; i < n - run; ++i) {
        colors[static_cast<std::size_t>(i)] =
            colors[static_cast<std::size_t>(i) + static_cast<std::size_t>(run)];
    }
    for (int i = n - run; i < n; ++i) {
        colors[static_cast<std::size_t>(i)] = reference;
    }
    return run;
}

void RevertColorsInversion(std::span<int> colors, int numberOfColors, int nrOfColorsToInvert) {
    if (nrOfColorsToInvert >= numberOfColors) {
        return;
    }
    // Swapping from the highest pair down carries the run back: 5,7,2,2 with run 2 becomes 5,2,2,7
    // and then 2,2,5,7.
    for (int i = numberOfColors - nrOfColorsToInvert - 1, k = numberOfColors - 1; i >= 0; --i, --k) {
        std::swap(colors[static_cast<std::size_t>(i)], colors[static_cast<std::size_t>(k)]);
    }
}

Inversion InvertColors(BottleState& bottle) {
    const int code = bottle.Slots[0];
    const int run = InvertColors(bottle.Slots, bottle.NumberOfColorsInBottle);
    bottle.UpdateTopColorValues();
    return {run, code};
}

// The recorded length is needed because the moved run can merge with equal balls: 2,5,2 inverts to
// 5,2,2, whose top run is 2 although one ball moved.
void RevertColorsInversion(BottleState& bottle, int nrOfColorsToInvert) {
    RevertColorsInversion(bottle.Slots, bottle.NumberOfColorsInBottle, nrOfColorsToInvert);
    bottle.UpdateTopColorValues();
}

}  // namespace tj
