#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/asset.h"
#include "framework/systems/conditions.h"

namespace tj {

class PreferenceStore;
class World;

/// Reads the values that an older build of the game kept in the plain preference store, one key a value,
/// before saves moved into the obfuscated store. A persistent variable that names its older key
/// (`migrationKey`) takes that value over once, at the first start of this build; the older keys are removed
/// once every save file has read them, so two variables may read one key and a value moves only once. The
/// older build stored whole numbers (flags as 0 or 1), decimals and texts; lists, records and dates as their
/// text. Without a plain store it finds nothing.
class PlainPrefsMigrator {
public:
    explicit PlainPrefsMigrator(const World& world);

    [[nodiscard]] bool ShouldMigrate(const std::string& key) const;
    /// Each answers only for a value of its kind under `key`.
    [[nodiscard]] std::optional<bool> ReadBool(const std::string& key) const;
    [[nodiscard]] std::optional<std::int64_t> ReadInt(const std::string& key) const;
    [[nodiscard]] std::optional<double> ReadDouble(const std::string& key) const;
    [[nodiscard]] std::optional<std::string> ReadText(const std::string& key) const;
    /// Removes the key; the plain store writes it at its next flush.
    void Drop(const std::string& key);

private:
    PreferenceStore* _store;
};

/// True when the plain store holds what only an older build wrote: its coins or its count of launches.
/// `Spend` removes both once the values have moved, so the migration runs at one start only.
class Condition_Migration final : public Condition {
public:
    [[nodiscard]] bool IsValid() const override;
    void Spend();
};

}  // namespace tj
