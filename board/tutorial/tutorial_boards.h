#pragma once

#include <optional>
#include <span>
#include <vector>

namespace tj {

/// One bottle in play as the scripted tutorials read it: its real codes, bottom first.
using ScriptBottle = std::vector<int>;

/// The scripts of the first levels were written for particular boards; run on another board (an override,
/// another reshuffle) they would block every bottle. These tell whether a board is one a script fits,
/// whatever its colours.
///
/// Level 1: two bottles sharing four balls of one colour, neither empty.
[[nodiscard]] bool FitsFirstTutorial(std::span<const ScriptBottle> bottles);

/// Where the level 2 script starts on a board: from its first tap (bottle 0 tops one ball of the colour
/// that bottle 1 holds three of, over balls of the colour bottle 2 holds, four of that colour in all), or
/// from its second half once that ball is in (bottle 1 complete, bottles 0 and 2 sharing the other four).
enum class SecondTutorialStart { FirstTap, SecondHalf };
[[nodiscard]] std::optional<SecondTutorialStart> FitsSecondTutorial(std::span<const ScriptBottle> bottles);

}  // namespace tj
