#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "progression/cosmetics/unlock_records.h"

namespace tj {

/// One cosmetic of an unlock table: its address and number, the level that gives it, its coin price (0: it
/// is given at that level) and, for a background, the board colour behind it.
struct UnlockEntry {
    std::string address;
    int number = 0;
    int level = 0;
    int coins = 0;
    bool epicRace = false;
    Color boardColor = Color::Rgb(0x000000);
};

/// An unlock table in memory, in table order. Built from the stored or remote records, it leaves out (and
/// logs) an entry whose address repeats an earlier one or has no number, so a broken remote table costs
/// its broken lines and never the game.
class UnlockTable {
public:
    UnlockTable() = default;
    explicit UnlockTable(std::vector<UnlockEntry> entries) : _entries(std::move(entries)) {}
    static UnlockTable FromBackgrounds(const BackgroundsData& data);
    static UnlockTable FromBottles(const BottlesData& data);
    /// Ball sets "1" .. "N" from their unlock rules in set order.
    static UnlockTable FromBallSets(const std::vector<BallsUnlockInfo>& infos);

    [[nodiscard]] const std::vector<UnlockEntry>& Entries() const { return _entries; }
    [[nodiscard]] bool Empty() const { return _entries.empty(); }
    [[nodiscard]] const UnlockEntry* Find(const std::string& address) const;
    /// The first entry, in table order, unlocked by `level`.
    [[nodiscard]] const UnlockEntry* FirstAtLevel(int level) const;
    /// Free and reached: in the table, its level below `levelToCheck` and no price.
    [[nodiscard]] bool IsFreeAndReached(const std::string& address, int levelToCheck) const;
    /// Addresses sorted by price then level (`freeFirst`), or by level then price; equal keys keep table
    /// order.
    [[nodiscard]] std::vector<std::string> DisplayOrder(bool freeFirst) const;
    /// The largest unlock level; none for an empty table.
    [[nodiscard]] std::optional<int> MaxLevel() const;

private:
    /// Adds the entry unless its address repeats or has no number; tells which when it refuses.
    void TryAdd(UnlockEntry entry, const char* table);

    std::vector<UnlockEntry> _entries;
};

/// The selection repair: the first address of `unlocked` whose number is at least the selection's; none
/// when nothing qualifies (the selection stays).
[[nodiscard]] std::optional<std::string> NextUnlockedAtOrAbove(const std::vector<std::string>& unlocked,
                                                               const std::string& selected);

}  // namespace tj
