#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/systems/conditions.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class Condition_Migration;
class IntVariable;
class QuorvelGameData;
class StringVariable;

/// The storage system's configuration (`GameConfig_Storage`): whether saves use the store at all, and every
/// save file in load order.
class QuorvelGameConfig_Storage final : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("usePlayerPrefs", usePlayerPrefs);
        fields("gameData", gameData);
    }
    bool usePlayerPrefs = true;
    std::vector<Ref<QuorvelGameData>> gameData;
};

/// Loads every save file at start-up, reports itself ready (from then on saves write at once), and writes
/// the marker "usePlayerPrefs" = "true" that tells later start-ups that stored values exist. `Loaded` is
/// false on a first run, which is how the game knows to write its starting amounts. When the plain
/// preference store still holds an older build's values (`prefsMigrationCondition`), every save file takes
/// them over and is written whole at once, and the start counts as loaded. Its bus handler answers
/// `StorageCommands`.
///
/// Data: `commitHash` (StringVariable), `currentLevel` (IntVariable), `prefsMigrationCondition`, and the
/// system fields.
class StorageSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_Storage>,
                            public SubsystemCreator {
public:
    static constexpr const char* kMarkerKey = "usePlayerPrefs";

    StorageSystem() : QuorvelSystem_Configurable("GameConfig_Storage") {}
    void Describe(Fields& fields) override;
    void Initialize() override;
    std::unique_ptr<Subsystem> CreateSubsystem() override;

    void Load();
    [[nodiscard]] bool Loaded() const;
    /// An older build's values were taken over at this start.
    [[nodiscard]] bool Migrated() const { return _migrated; }
    [[nodiscard]] bool UsePlayerPrefs();
    [[nodiscard]] std::string GetBuildCommitHash() const;
    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] std::vector<QuorvelGameData*> SaveFiles();

private:
    Ref<StringVariable> _commitHash;
    Ref<IntVariable> _currentLevel;
    Ref<Condition_Migration> _prefsMigrationCondition;
    bool _migrated = false;
};

/// True when nothing was loaded at this start-up (with `isNot`, when something was).
class Condition_IsFirstGame final : public Condition {
public:
    void Describe(Fields& fields) override {
        fields("storageSystem", _storageSystem);
        fields("isNot", _isNot);
    }
    [[nodiscard]] bool IsValid() const override {
        const bool first = !_storageSystem || !_storageSystem->Loaded();
        return _isNot ? !first : first;
    }

private:
    Ref<StorageSystem> _storageSystem;
    bool _isNot = false;
};

}  // namespace tj
