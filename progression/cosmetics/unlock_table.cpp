/*
 * Turns unlock records into one uniform list of entries and answers lookups, sorting and selection
 * questions on it. The three factories differ only in how they form the address and which fields
 * they have. All of them pass through `TryAdd`, which fills in the number and keeps addresses
 * unique. The lookups then scan in table order, so the position of a record decides which of
 * several matches is returned.
 */
#include "progression/cosmetics/unlock_table.h"

#include <algorithm>

#include "progression/economy/economy_log.h"

namespace tj {

void UnlockTable::TryAdd(UnlockEntry entry, const char* table) {
    auto number = AddressNumber(entry.address);
    if (!number) {
        InventoryLogger.Log(std::string(table) + ": skipped '" + entry.address + "', which has no number",
                            LogSeverity::Error);
        return;
    }
    // Uniqueness goes by the text and not the number: "Backgrounds/3" and "Backgrounds/03" would
    // both stay, each with number 3.
    if (Find(entry.address) != nullptr) {
        InventoryLogger.Log(std::string(table) + ": skipped a second '" + entry.address + "'",
                            LogSeverity::Error);
        return;
    }
    // The factories pass 0 as a placeholder; the parsed number replaces it here.
    entry.number = *number;
    _entries.push_back(std::move(entry));
}

UnlockTable UnlockTable::FromBackgrounds(const BackgroundsData& data) {
    UnlockTable table;
    for (const auto& item : data.d) {
        UnlockEntry entry{"Backgrounds/" + item.id, 0, item.l, item.c, false, Color::Rgb(0x000000)};
        // A colour text that does not parse leaves the board black and keeps the entry.
        if (auto color = Color::Parse(item.col)) {
            entry.boardColor = *color;
        }
        table.TryAdd(std::move(entry), "backgrounds");
    }
    return table;
}

UnlockTable UnlockTable::FromBottles(const BottlesData& data) {
    UnlockTable table;
    for (const auto& item : data.t) {
        table.TryAdd({item.a, 0, item.l, item.c, item.b1, Color::Rgb(0x000000)}, "bottle themes");
    }
    return table;
}

UnlockTable UnlockTable::FromBallSets(const std::vector<BallsUnlockInfo>& infos) {
    UnlockTable table;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // The address is the position plus one, so `infos[0]` becomes "1". Reordering the rules
        // therefore renames the sets.
        table.TryAdd({std::to_string(i + 1), 0, infos[i].level, infos[i].coins, infos[i].epicRace,
                      Color::Rgb(0x000000)},
                     "ball sets");
    }
    return table;
}

const UnlockEntry* UnlockTable::Find(const std::string& address) const {
    for (const auto& entry : _entries) {
        if (entry.address == address) {
            return &entry;
        }
    }
    return nullptr;
}

const UnlockEntry* UnlockTable::FirstAtLevel(int level) const {
    for (const auto& entry : _entries) {
        // An exact match: an entry of level 4 is not found when asking for level 5.
        if (entry.level == level) {
            return &entry;
        }
    }
    return nullptr;
}

bool UnlockTable::IsFreeAndReached(const std::string& address, int levelToCheck) const {
    const auto* entry = Find(address);
    // The comparison is strict: a free entry of level 5 fails against 5 and passes against 6.
    // Callers therefore pass the reached level plus one.
    return entry != nullptr && entry->level < levelToCheck && entry->coins == 0;
}

std::vector<std::string> UnlockTable::DisplayOrder(bool freeFirst) const {
    std::vector<const UnlockEntry*> sorted;
    for (const auto& entry : _entries) {
        sorted.push_back(&entry);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [freeFirst](const UnlockEntry* a, const UnlockEntry* b) {
        // `tie` compares the first key and uses the second only on a tie. An entry at level 5 for
        // 0 coins precedes one at level 2 for 100 coins when `freeFirst` is set, and follows it
        // otherwise.
        return freeFirst ? std::tie(a->coins, a->level) < std::tie(b->coins, b->level)
                         : std::tie(a->level, a->coins) < std::tie(b->level, b->coins);
    });
    std::vector<std::string> order;
    for (const auto* entry : sorted) {
        order.push_back(entry->address);
    }
    return order;
}

std::optional<int> UnlockTable::MaxLevel() const {
    std::optional<int> highest;
    for (const auto& entry : _entries) {
        // The first entry seeds the maximum with its own level, so no artificial starting value
        // can win.
        highest = std::max(highest.value_or(entry.level), entry.level);
    }
    return highest;
}

std::optional<std::string> NextUnlockedAtOrAbove(const std::vector<std::string>& unlocked,
                                                 const std::string& selected) {
    // A selection without a number stands for the first item.
    const int wanted = AddressNumber(selected).value_or(1);
    for (const auto& address : unlocked) {
        // Takes the first match in list order, not the nearest number: with 3 wanted, a list of 7
        // then 4 gives 7. Addresses without a number are passed over.
        if (auto number = AddressNumber(address); number && *number >= wanted) {
            return address;
        }
    }
    return std::nullopt;
}

}  // namespace tj
