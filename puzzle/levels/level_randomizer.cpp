/*
 * Reorders a level's bottles and permutes its colours in place, in a way fixed by the level number
 * and the seed factor. One generator serves both parts: first a draw for each bottle that holds a
 * ball, then a ranged draw for each collected colour. Adding, dropping or swapping a draw
 * therefore changes the board a level number yields. The board is then rebuilt from the new order
 * and the colour map, and hidden marks follow through an old-to-new index table.
 */
#include "puzzle/levels/level_randomizer.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "puzzle/levels/subtractive_random.h"

namespace tj {

namespace {

bool IsEmptyBottle(const BottlesModel& bottle) {
    return std::all_of(bottle.Colors.begin(), bottle.Colors.end(), [](int code) { return code == 0; });
}

int CountBalls(const BottlesModel& bottle) {
    return static_cast<int>(
        std::count_if(bottle.Colors.begin(), bottle.Colors.end(), [](int c) { return c != 0; }));
}

}  // namespace

void LevelRandomizer::RandomizeLevel(DeserializedLevelData& levelData) const {
    // The product is taken on unsigned values, so a large level number wraps around instead of
    // overflowing a signed int.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(levelData.LevelNumber) *
                                                static_cast<std::uint32_t>(SeedFactor()));
    SubtractiveRandom random(seed);

    struct Keyed {
        int key;
        int oldIndex;
    };
    const auto& bottles = levelData.LevelModel.Bottles;
    std::vector<Keyed> filled;
    std::vector<int> empty;
    for (int i = 0; i < static_cast<int>(bottles.size()); ++i) {
        if (IsEmptyBottle(bottles[static_cast<std::size_t>(i)])) {
            // Empty bottles take no draw; they are put behind the filled ones later, in their old
            // order.
            empty.push_back(i);
        } else {
            filled.push_back({random.Next(), i});
        }
    }
    // Equal keys keep board order, which an unstable sort would not promise on every platform.
    std::stable_sort(filled.begin(), filled.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    std::vector<int> order;
    for (const Keyed& entry : filled) {
        order.push_back(entry.oldIndex);
    }

    // Colours in the order first met, reading the reordered bottles top first; single balls name no colour.
    std::vector<int> collected;
    for (const int index : order) {
        const auto& bottle = bottles[static_cast<std::size_t>(index)];
        if (CountBalls(bottle) < 2) {
            continue;
        }
        for (const int code : bottle.Colors) {
            if (code != 0 && std::find(collected.begin(), collected.end(), code) == collected.end()) {
                collected.push_back(code);
            }
        }
    }
    std::vector<int> remaining = collected;
    std::map<int, int> mapping;
    for (const int code : collected) {
        // Drawing without putting back makes the map one to one, so two colours never merge. With
        // 3, 5, 7 collected and picks 1, 1, 0, the map is 3 to 5, 5 to 7 and 7 to 3.
        const auto pick = random.Next(0, static_cast<std::int32_t>(remaining.size()));
        mapping[code] = remaining[static_cast<std::size_t>(pick)];
        remaining.erase(remaining.begin() + pick);
    }

    order.insert(order.end(), empty.begin(), empty.end());
    std::vector<BottlesModel> reshuffled;
    std::vector<int> newIndexOf(bottles.size(), 0);
    for (int newIndex = 0; newIndex < static_cast<int>(order.size()); ++newIndex) {
        const int oldIndex = order[static_cast<std::size_t>(newIndex)];
        // If bottles 0 and 2 draw the keys 900 and 200 and bottle 1 is empty, order is 2, 0, 1 and
        // newIndexOf is 1, 2, 0.
        newIndexOf[static_cast<std::size_t>(oldIndex)] = newIndex;
        BottlesModel bottle = bottles[static_cast<std::size_t>(oldIndex)];
        for (int& code : bottle.Colors) {
            if (const auto found = mapping.find(code); code != 0 && found != mapping.end()) {
                code = found->second;
            }
        }
        reshuffled.push_back(std::move(bottle));
    }
    levelData.LevelModel.Bottles = std::move(reshuffled);
    // Slots within a bottle do not move, so only the bottle index changes.
    for (ColorPosition& position : levelData.HiddenColors) {
        if (position.BottleIndex >= 0 && position.BottleIndex < static_cast<int>(newIndexOf.size())) {
            position.BottleIndex = newIndexOf[static_cast<std::size_t>(position.BottleIndex)];
        }
    }
}

}  // namespace tj
