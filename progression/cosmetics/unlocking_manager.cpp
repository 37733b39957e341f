/*
 * Prepares the unlock tables at start and answers which cosmetics the player may use. Both
 * `Initialize` methods follow one order: fix the level, set the table, repair the selection, then
 * report success. The repair comes after the other two because its ownership test reads both the
 * table and the fixed level. Free items are judged against that fixed level, while questions about
 * the current level read the live variable.
 */
#include "progression/cosmetics/unlocking_manager.h"

#include <algorithm>

#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/ball_set_unlocks.h"

namespace tj {

void UnlockingManager::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("unlocked", _unlocked);
    fields("selected", _selected);
    fields("available", _available);
    fields("currentLevel", _currentLevel);
    fields("previews", _previews);
    fields("displayFreeFirst", _displayFreeFirst);
}

int UnlockingManager::LevelToCheckAgainst() const {
    // Without a level variable the player counts as being at level 0, which gives 1.
    return (_currentLevel ? _currentLevel->Value() : 0) + 1;
}

void UnlockingManager::FixLevel() {
    // A snapshot: later changes of the level variable do not affect `IsUnlocked` until this runs
    // again.
    _fixedLevel = LevelToCheckAgainst();
}

bool UnlockingManager::IsUnlocked(const std::string& address) const {
    return _table.IsFreeAndReached(address, _fixedLevel);
}

bool UnlockingManager::InUnlockedList(const std::string& address) const {
    if (!_unlocked) {
        return false;
    }
    const auto& list = _unlocked->Value();
    return std::find(list.begin(), list.end(), address) != list.end();
}

bool UnlockingManager::IsOwned(const std::string& address) const {
    return IsUnlocked(address) || InUnlockedList(address);
}

std::optional<std::string> UnlockingManager::AddressForCurrentLevel() const {
    // Uses the live level without the plus one, since `FirstAtLevel` matches exactly: at level 5
    // it looks for an entry of level 5.
    const auto* entry = _table.FirstAtLevel(_currentLevel ? _currentLevel->Value() : 0);
    return entry != nullptr ? std::optional(entry->address) : std::nullopt;
}

bool UnlockingManager::HasItemAtCurrentLevelUnlocked() const {
    auto address = AddressForCurrentLevel();
    return address && InUnlockedList(*address);
}

const Sprite* UnlockingManager::GetPreview(const std::string& address) const {
    for (const auto& preview : _previews) {
        if (preview.address == address) {
            return preview.preview.Get();
        }
    }
    return nullptr;
}

std::string UnlockingManager::SelectedAddress() const {
    return _selected ? _selected->Value() : std::string();
}

void UnlockingManager::SetTable(UnlockTable table) {
    _table = std::move(table);
    // The order is computed from the new table, so the table must be stored first. Both change
    // only here, which keeps them in step.
    _order = _table.DisplayOrder(_displayFreeFirst);
    if (_available) {
        _available->SetValue(static_cast<int>(_table.Entries().size()));
    }
}

void UnlockingManager::RepairSelection() {
    // An empty table cannot tell what is owned: the stored selection stands.
    if (!_selected || _table.Empty() || IsOwned(_selected->Value())) {
        return;
    }
    // If "Bottles/3" is selected but not owned and the list holds "Bottles/1" and "Bottles/5", the
    // selection becomes "Bottles/5". If the list ends below 3, the selection stays.
    if (auto next = NextUnlockedAtOrAbove(_unlocked ? _unlocked->Value() : std::vector<std::string>{},
                                          _selected->Value())) {
        _selected->SetValue(*next);
    }
}

void UnlockingManager::SelectFirstInOrder() {
    // An equal value is not written again, and an empty order leaves the selection alone.
    if (_selected && !_order.empty() && _selected->Value() != _order.front()) {
        _selected->SetValue(_order.front());
    }
}

void BottleUnlockingManager::Describe(Fields& fields) {
    UnlockingManager::Describe(fields);
    fields("bottlesData", _bottlesData);
    fields("bottlesVariableConfigurable", _bottlesVariableConfigurable);
}

void BottleUnlockingManager::Initialize() {
    QuorvelSystem::Initialize();
    bool seeded = false;
    // The remote table is copied only while the stored one is empty; once filled, the stored table
    // is used even if the remote one differs.
    if (_bottlesData && _bottlesData->Value().t.empty() && _bottlesVariableConfigurable) {
        _bottlesData->SetValue(_bottlesVariableConfigurable->Value());
        seeded = true;
    }
    FixLevel();
    SetTable(UnlockTable::FromBottles(_bottlesData ? _bottlesData->Value() : BottlesData{}));
    // The loop walks a copy of the list because `Remove` changes the list itself.
    if (seeded && _unlocked) {
        // A fresh table gives away only what is free from the start.
        for (const auto& address : std::vector<std::string>(_unlocked->Value())) {
            // An address of level 5 is removed and one of level 0 stays. An address that the table
            // does not hold stays too.
            if (const auto* entry = Table().Find(address); entry != nullptr && entry->level != 0) {
                _unlocked->Remove(address);
            }
        }
    }
    // Needs the order that `SetTable` has just built. The repair below still runs, in case the
    // first item is not one the player owns.
    if (seeded) {
        SelectFirstInOrder();
    }
    RepairSelection();
    MarkInitialized(SystemInitializationStatus::Ok);
}

void BallUnlockingManager::Describe(Fields& fields) {
    UnlockingManager::Describe(fields);
    fields("ballSets", _ballSets);
}

void BallUnlockingManager::Initialize() {
    QuorvelSystem::Initialize();
    FixLevel();
    // Nothing is stored here: the table is rebuilt from the rules at each initialization. Without
    // `_ballSets` it is empty, and the repair then leaves the selection as it is.
    SetTable(
        UnlockTable::FromBallSets(_ballSets ? _ballSets->UnlockInfos() : std::vector<BallsUnlockInfo>{}));
    RepairSelection();
    MarkInitialized(SystemInitializationStatus::Ok);
}

}  // namespace tj
