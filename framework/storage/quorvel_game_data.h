#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class PreferenceStore;
class SerializedVariable;
class SimpleEvent;
class StorageSystem;

/// A save file: a group of persistent variables written together into the obfuscated store, one entry per
/// variable key, and flushed in one transaction. It saves when one of its save events fires and, with
/// `saveOnChange`, at the first per-frame check after any of its variables changed. A save writes only dirty
/// variables and waits until the storage system has initialised; a failed flush is logged and its changes
/// go with the next save, while the file on disk stays as it was.
///
/// Data: `storageSystem`, `dataVariables`, `fileId`, `saveEvents`, `saveOnChange`.
class QuorvelGameData final : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Starts the per-frame save check (the storage system does it at start-up).
    void Initialize();
    /// Loads every stored variable; false when the store held nothing yet (or stores are off).
    bool Load();
    void Save();
    /// Writes every variable, dirty or not, at once.
    void ForceSave();
    void SetForSave() { _shouldSave = true; }
    /// Takes over what an older build kept in the plain preference store for this file's variables.
    void MigratePlainPrefs();
    /// Removes the older keys that the migration took values from.
    void DropMigratedPrefs();

    [[nodiscard]] bool Loaded() const { return _loaded; }
    [[nodiscard]] bool Migrated() const { return _migrated; }
    [[nodiscard]] const std::string& FileId() const { return _fileId; }
    [[nodiscard]] const std::vector<SerializedVariable*>& Variables() const { return _variables; }

private:
    [[nodiscard]] PreferenceStore* Store() const;
    void Write(bool everything);

    Ref<StorageSystem> _storageSystem;
    std::vector<Ref<Asset>> _dataVariables;
    std::vector<SerializedVariable*> _variables;
    std::string _fileId;
    std::vector<Ref<SimpleEvent>> _saveEvents;
    bool _saveOnChange = false;
    bool _loaded = false;
    bool _migrated = false;
    bool _shouldSave = false;
    bool _checking = false;
};

}  // namespace tj
