#include "board/tutorial/tutorial_boards.h"

#include <algorithm>

namespace tj {
namespace {

constexpr int kCapacity = 4;

/// The one colour every ball of the bottle has, or nothing (empty, or mixed).
std::optional<int> SingleColour(const ScriptBottle& bottle) {
    if (bottle.empty() || std::ranges::any_of(bottle, [&](int code) { return code != bottle.front(); })) {
        return std::nullopt;
    }
    return bottle.front();
}

/// Two bottles of one colour between them, each holding some and neither complete.
bool SharesFour(const ScriptBottle& left, const ScriptBottle& right) {
    const auto colour = SingleColour(left);
    return colour && colour == SingleColour(right) && left.size() + right.size() == kCapacity;
}

}  // namespace

bool FitsFirstTutorial(std::span<const ScriptBottle> bottles) {
    return bottles.size() == 2 && SharesFour(bottles[0], bottles[1]);
}

std::optional<SecondTutorialStart> FitsSecondTutorial(std::span<const ScriptBottle> bottles) {
    if (bottles.size() != 3) {
        return std::nullopt;
    }
    const ScriptBottle& source = bottles[0];
    const ScriptBottle& target = bottles[1];
    const ScriptBottle& partner = bottles[2];
    if (target.size() == kCapacity && SingleColour(target) && SharesFour(source, partner) &&
        SingleColour(source) != SingleColour(target)) {
        return SecondTutorialStart::SecondHalf;
    }
    const auto top = SingleColour(target);
    if (!top || target.size() != kCapacity - 1 || source.size() < 2 || source.back() != *top) {
        return std::nullopt;
    }
    // Below the one ball that completes bottle 1, bottle 0 must hold only bottle 2's colour.
    const ScriptBottle rest(source.begin(), source.end() - 1);
    if (rest.back() == *top || !SharesFour(rest, partner)) {
        return std::nullopt;
    }
    return SecondTutorialStart::FirstTap;
}

}  // namespace tj
