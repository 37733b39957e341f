/*
 * Moves a group of variables between memory and the save store. Binding resolves the asset
 * references to variable pointers, `Load` fills the variables from their stored texts, and `Save`,
 * `ForceSave` and the per-frame check all lead to `Write`. `_shouldSave` carries a change, or a
 * save asked for too early, over to a later check. After a migration the storage system forces a
 * write and only then has the older keys dropped.
 */
#include "framework/storage/quorvel_game_data.h"

#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/serialized_variable.h"
#include "platform/storage/preference_store.h"

namespace tj {

void QuorvelGameData::Describe(Fields& fields) {
    fields("storageSystem", _storageSystem);
    fields("dataVariables", _dataVariables);
    fields("fileId", _fileId);
    fields("saveEvents", _saveEvents);
    fields("saveOnChange", _saveOnChange);
    // The pointer list is rebuilt from empty, so binding again adds no duplicates. An asset of
    // another kind fails the binding with an error instead of being left out of the saves.
    if (fields.GetMode() == Fields::Mode::Bind) {
        _variables.clear();
        for (const auto& asset : _dataVariables) {
            auto* variable = dynamic_cast<SerializedVariable*>(asset.Get());
            if (variable == nullptr) {
                throw fields.Error("'" + asset->Name() + "' in " + Name() + " is not a persistent variable");
            }
            _variables.push_back(variable);
        }
    }
}

void QuorvelGameData::OnEnable() {
    for (const auto& event : _saveEvents) {
        event->Subscribe(*this, [this] { Save(); });
    }
    if (_saveOnChange) {
        for (auto* variable : _variables) {
            // A change only raises the flag, so ten changes before the next check cost one save.
            variable->Subscribe(*this, [this] { SetForSave(); });
        }
    }
}

void QuorvelGameData::OnDisable() {
    for (const auto& event : _saveEvents) {
        if (event) {
            event->Unsubscribe(*this);
        }
    }
    for (auto* variable : _variables) {
        variable->Unsubscribe(*this);
    }
}

void QuorvelGameData::Initialize() {
    // Keeps a second initialisation from adding a second step.
    if (_checking) {
        return;
    }
    _checking = true;
    GetWorld().AddStep(*this, World::Phase::Late, [this](double, double) {
        if (_shouldSave) {
            // Cleared before the call because `Save` raises it again while the storage system is
            // not ready; clearing it afterwards would lose that request.
            _shouldSave = false;
            Save();
        }
    });
}

PreferenceStore* QuorvelGameData::Store() const {
    auto* access = PlatformAccess::Of(GetWorld());
    return access != nullptr ? access->saveStore : nullptr;
}

bool QuorvelGameData::Load() {
    _loaded = false;
    auto* store = Store();
    if (store == nullptr || !_storageSystem || !_storageSystem->UsePlayerPrefs()) {
        return false;
    }
    // Without the marker the store counts as new: every variable gets its default and the file
    // reports as not loaded.
    if (!store->Has(StorageSystem::kMarkerKey)) {
        for (auto* variable : _variables) {
            variable->SetDefaultValue();
        }
        return false;
    }
    for (auto* variable : _variables) {
        // A variable with no entry, such as one added since the last save, keeps the value it has.
        if (!store->Has(variable->Key())) {
            continue;
        }
        // One unreadable text is logged and the rest still load; the file counts as loaded all the
        // same.
        try {
            variable->Serialized_Load(store->Text(variable->Key()).value_or(""));
        } catch (const std::exception& error) {
            StorageLogger.Log("Load " + variable->Key() + ": " + error.what(), LogSeverity::Error);
        }
    }
    _loaded = true;
    return true;
}

void QuorvelGameData::MigratePlainPrefs() {
    _migrated = true;
    for (auto* variable : _variables) {
        if (variable->NeedsMigration()) {
            variable->Migrate();
        }
    }
}

void QuorvelGameData::DropMigratedPrefs() {
    for (auto* variable : _variables) {
        variable->DropMigrated();
    }
}

void QuorvelGameData::Save() {
    if (!_storageSystem || !_storageSystem->Initialized()) {
        _shouldSave = true;
        return;
    }
    Write(false);
}

// Skips both the readiness check and the dirty check, so the caller must know that the variables
// already hold what is to be stored.
void QuorvelGameData::ForceSave() {
    Write(true);
}

void QuorvelGameData::Write(bool everything) {
    auto* store = Store();
    if (store == nullptr) {
        return;
    }
    for (auto* variable : _variables) {
        if (everything || variable->IsDirty()) {
            store->SetText(variable->Key(), variable->Serialized_Save());
        }
    }
    if (auto flushed = store->Flush(); !flushed) {
        StorageLogger.Log("Saving " + Name() + " failed, kept for the next save: " + flushed.error,
                          LogSeverity::Error);
    }
}

}  // namespace tj
