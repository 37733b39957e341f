/*
 * Keeps the unlocked backgrounds in line with their table and holds the loaded picture pair for
 * the selected one. Start-up loads the pictures first, then waits for the gameplay systems event
 * before it builds the table and checks the stored lists; from then on a selection change triggers
 * a reload. Loads are coroutines that can overlap, so a generation counter tells each whether it
 * is still the latest, and only a complete, current load emits the change signal.
 */
#include "progression/cosmetics/backgrounds_unlocking_manager.h"

#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/variables/variable_kinds.h"
#include "progression/cosmetics/asset_management_system.h"

namespace tj {

void BackgroundsUnlockingManager::Describe(Fields& fields) {
    UnlockingManager::Describe(fields);
    fields("backgroundsData", _backgroundsData);
    fields("backgroundsVariableConfigurable", _backgroundsVariableConfigurable);
    fields("levelVariable", _levelVariable);
    fields("onGameplaySystemsInitialized", _onGameplaySystemsInitialized);
    fields("assetManagementSystem", _assetManagementSystem);
    fields("defaultBackgroundPreview", _defaultBackgroundPreview);
    fields("otherBackgroundPreview", _otherBackgroundPreview);
    fields("tutorialSwitchBackgroundConfigurable", _tutorialSwitchBackgroundConfigurable);
}

void BackgroundsUnlockingManager::Initialize() {
    QuorvelSystem::Initialize();
    auto start = Start();
    (void)start;
}

Routine BackgroundsUnlockingManager::Start() {
    auto load = LoadBackgrounds();
    co_await load;
    if (_onGameplaySystemsInitialized) {
        _onGameplaySystemsInitialized->Subscribe(*this, [this] { OnSystemsInitialized(); });
        // Set before the system is marked initialized, so the handler already accepts an event
        // that follows from that. The result of the picture load is not checked: failed art does
        // not hold up start-up.
        _waitForSystems = true;
    }
    MarkInitialized(SystemInitializationStatus::Ok);
}

void BackgroundsUnlockingManager::Reset() {
    // The two flags record which subscription exists at this point, the one to the event or the
    // one to the selection, so that only that one is undone.
    if (_waitForSystems && _onGameplaySystemsInitialized) {
        _onGameplaySystemsInitialized->Unsubscribe(*this);
    }
    if (_gameplaySystemsInitialized && _selected) {
        _selected->Unsubscribe(*this);
    }
    _waitForSystems = false;
    _gameplaySystemsInitialized = false;
    UnlockingManager::Reset();
}

void BackgroundsUnlockingManager::OnSystemsInitialized() {
    if (!_waitForSystems) {
        return;
    }
    _waitForSystems = false;
    // One-shot: the event is dropped after its first call, and a later one could not rebuild the
    // table until the system starts again.
    _onGameplaySystemsInitialized->Unsubscribe(*this);
    InitializeData();
    _gameplaySystemsInitialized = true;
    if (_selected) {
        _selected->Subscribe(*this, [this] { ReloadBackgrounds(); });
    }
}

bool BackgroundsUnlockingManager::IsUnlocked(const std::string& address) const {
    return Table().IsFreeAndReached(address, _levelVariable ? _levelVariable->Value() : 0);
}

void BackgroundsUnlockingManager::InitializeData() {
    bool seeded = false;
    // Only an empty stored table is filled from the configurable; one that already has entries is
    // kept, and the pruning below is skipped.
    if (_backgroundsData && _backgroundsData->Value().d.empty() && _backgroundsVariableConfigurable) {
        _backgroundsData->SetValue(_backgroundsVariableConfigurable->Value());
        seeded = true;
    }
    SetTable(UnlockTable::FromBackgrounds(_backgroundsData ? _backgroundsData->Value() : BackgroundsData{}));
    if (Table().Empty()) {
        return;  // nothing to check against: the stored lists and selection stand
    }
    if (seeded && _unlocked) {
        // Walks a copy, because the body removes addresses from the list and CheckUnlocked may add
        // a replacement to it. Replacements added here are locked by level, so visiting them would
        // take them out again.
        for (const auto& address : std::vector<std::string>(_unlocked->Value())) {
            if (!CheckUnlocked(address)) {
                _unlocked->Remove(address);
            }
        }
    }
    // Comes after the pruning, so the selection is repaired against the final list.
    RepairSelection();
    if (seeded) {
        SelectFirstInOrder();
    }
}

bool BackgroundsUnlockingManager::CheckUnlocked(const std::string& address) {
    if (Table().Find(address) != nullptr) {
        return IsUnlocked(address);
    }
    GiveNextBackgroundForFree(address);
    return false;
}

void BackgroundsUnlockingManager::GiveNextBackgroundForFree(const std::string& address) {
    // The search runs in table order, first over lower numbers, then over higher ones, and stops
    // at the first entry not yet unlocked by level. If 4 is missing and the table holds 1, 2 and 5
    // with only 1 reached, 2 is added; 5 would be next if 2 were reached as well. An address
    // without a number counts as 0, so the second loop serves it.
    const int missing = AddressNumber(address).value_or(0);
    const auto& entries = Table().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].number < missing && CheckBackgroundUnlockAtIndex(i)) {
            return;
        }
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].number > missing && CheckBackgroundUnlockAtIndex(i)) {
            return;
        }
    }
}

bool BackgroundsUnlockingManager::CheckBackgroundUnlockAtIndex(std::size_t index) {
    const auto& address = Table().Entries()[index].address;
    if (IsUnlocked(address) || !_unlocked) {
        return false;
    }
    _unlocked->Add(address);
    return true;
}

Color BackgroundsUnlockingManager::BoardColor() const {
    const auto* entry = Table().Find(SelectedAddress());
    return entry != nullptr ? entry->boardColor : Color::Rgb(0x1B1740);
}

void BackgroundsUnlockingManager::ReloadBackgrounds() {
    // Nobody waits for this load; listeners learn of its success through the signal.
    auto load = LoadBackgrounds();
    (void)load;
}

Task<bool> BackgroundsUnlockingManager::LoadBackgrounds() {
    // Must be taken before the first wait. If load 1 is suspended when load 2 raises the counter
    // to 2, load 1 finds 1 != 2 on resuming and ends without emitting.
    const int generation = ++_loadGeneration;
    const int number = AddressNumber(SelectedAddress()).value_or(1);
    const bool tutorialSwitch =
        _tutorialSwitchBackgroundConfigurable && _tutorialSwitchBackgroundConfigurable->Value();
    if (!_previews.empty()) {
        _previews.front() = {"Backgrounds/1",
                             tutorialSwitch ? _otherBackgroundPreview : _defaultBackgroundPreview};
    }
    // SetBackground writes the fields as each picture arrives. Should the home picture load and
    // the gameplay one fail, these copies restore the old pair instead of leaving a mixed one.
    const Sprite* home = _loadedHome;
    const Sprite* gameplay = _loadedGameplay;
    bool ok = false;
    if (number == 1 && tutorialSwitch) {
        auto both = SetBackground(1, "1", true);
        ok = co_await both;
    } else {
        auto homeLoad = SetBackground(number, "2", false);
        if (co_await homeLoad) {
            auto gameplayLoad = SetBackground(number, "1", false);
            ok = co_await gameplayLoad;
        }
    }
    if (generation != _loadGeneration) {
        co_return false;  // a newer selection is loading; its pictures win
    }
    if (!ok) {
        _loadedHome = home;
        _loadedGameplay = gameplay;
        co_return false;
    }
    OnLoadedBackgroundsChanged.Emit();
    co_return true;
}

Task<bool> BackgroundsUnlockingManager::SetBackground(int backgroundIndex, std::string backgroundName,
                                                      bool useGameplay) {
    if (!_assetManagementSystem) {
        co_return false;
    }
    // Index 3 with name "2" gives "Backgrounds/3[2]"; an empty name leaves out the brackets.
    std::string address = "Backgrounds/" + std::to_string(backgroundIndex);
    if (!backgroundName.empty()) {
        address += "[" + backgroundName + "]";
    }
    auto load = InjectSprite(*_assetManagementSystem, address, this);
    const Sprite* sprite = co_await load;
    if (sprite == nullptr) {
        co_return false;
    }
    if (useGameplay) {
        _loadedHome = _loadedGameplay = sprite;
    } else if (backgroundName == "1") {
        _loadedGameplay = sprite;
    } else {
        _loadedHome = sprite;
    }
    co_return true;
}

}  // namespace tj
