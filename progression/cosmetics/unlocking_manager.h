#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "framework/systems/quorvel_system.h"
#include "progression/cosmetics/unlock_table.h"

namespace tj {

class IntVariable;
class ListVariable_String;
class StringVariable;

/// A small picture of a cosmetic, by address, for the win-screen bars, the popups and the collection.
struct CosmeticPreview {
    std::string address;
    SpriteRef preview;
    void Describe(Fields& fields) {
        fields("address", address);
        fields("preview", preview);
    }
};

/// What the three unlocking managers (backgrounds, bottle themes, ball sets) share: the unlock table built
/// at start, the display order, the stored unlocked list and selection, and the questions the win screen,
/// the popups and the collection ask of them.
///
/// The unlocked test passes only a free item whose level is below the level checked against; an item that
/// was bought or won is not free, so the start-up repair leaves a selection alone that the unlocked list
/// holds, and repairs only one that is neither free and reached nor owned.
///
/// Data: `unlocked`, `selected`, `available`, `currentLevel`, `previews`, `displayFreeFirst`, and the
/// system fields.
class UnlockingManager : public QuorvelSystem {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const UnlockTable& Table() const { return _table; }
    [[nodiscard]] const std::vector<std::string>& Order() const { return _order; }
    [[nodiscard]] const std::vector<CosmeticPreview>& Previews() const { return _previews; }
    /// The furthest level plus one.
    [[nodiscard]] int LevelToCheckAgainst() const;
    [[nodiscard]] virtual bool IsUnlocked(const std::string& address) const;
    /// Whether the player may use the item: free and reached, or in the unlocked list.
    [[nodiscard]] bool IsOwned(const std::string& address) const;
    [[nodiscard]] bool InUnlockedList(const std::string& address) const;
    /// The address of the first entry tied to the furthest level, if any.
    [[nodiscard]] std::optional<std::string> AddressForCurrentLevel() const;
    /// Whether the unlocked list holds the first entry tied to the furthest level.
    [[nodiscard]] bool HasItemAtCurrentLevelUnlocked() const;
    [[nodiscard]] const Sprite* GetPreview(const std::string& address) const;
    [[nodiscard]] std::string SelectedAddress() const;
    [[nodiscard]] ListVariable_String* UnlockedList() const { return _unlocked.Get(); }
    [[nodiscard]] StringVariable* Selected() const { return _selected.Get(); }

protected:
    /// Rebuilds the table and the display order, and counts the entries.
    void SetTable(UnlockTable table);
    /// Repairs a selection the player may not use: the first unlocked address at or above its number.
    void RepairSelection();
    void SelectFirstInOrder();
    [[nodiscard]] int FixedLevel() const { return _fixedLevel; }
    void FixLevel();

    Ref<ListVariable_String> _unlocked;
    Ref<StringVariable> _selected;
    Ref<IntVariable> _available;
    Ref<IntVariable> _currentLevel;
    std::vector<CosmeticPreview> _previews;
    bool _displayFreeFirst = false;

private:
    UnlockTable _table;
    std::vector<std::string> _order;
    int _fixedLevel = 1;
};

class BottlesDataVariable;
class BottlesVariable_Configurable;

/// The bottle themes' unlock table: stored once seeded from the remote table, and read from then on.
///
/// Data: `bottlesData`, `bottlesVariableConfigurable`, and the shared fields.
class BottleUnlockingManager final : public UnlockingManager {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    [[nodiscard]] bool HasBottleAtCurrentLevelUnlocked() const { return HasItemAtCurrentLevelUnlocked(); }
    [[nodiscard]] const Sprite* GetMarginPreview(const std::string& address) const {
        return GetPreview(address);
    }

private:
    Ref<BottlesDataVariable> _bottlesData;
    Ref<BottlesVariable_Configurable> _bottlesVariableConfigurable;
};

class BallSetUnlocks;

/// The ball sets' unlock table, copied from the ball sets' rules when the game starts. Its unlocked list
/// holds set numbers from "1"; the board's own list and selection count from 0.
///
/// Data: `ballSets`, and the shared fields.
class BallUnlockingManager final : public UnlockingManager {
public:
    void Describe(Fields& fields) override;
    void Initialize() override;
    [[nodiscard]] bool HasBallAtCurrentLevelUnlocked() const { return HasItemAtCurrentLevelUnlocked(); }

private:
    Ref<BallSetUnlocks> _ballSets;
};

}  // namespace tj
