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
/// (`migrationKey`) takes that value over once, at the first start of this build; each reading removes the
/// older key, so a value moves only once. The older build stored whole numbers (flags as 0 or 1), decimals
/// and texts; lists, records and dates as their text. Without a plain store it finds nothing.
class PlainPrefsMigrator {
public:
    explicit PlainPrefsMigrator(const World& world);

    [[nodiscard]] bool ShouldMigrate(const std::string& key) const;
    /// Each answers for a value of its kind under `key` and then removes the key; none leaves it.
    std::optional<bool> TakeBool(const std::string& key);
    std::optional<std::int64_t> TakeInt(const std::string& key);
    std::optional<double> TakeDouble(const std::string& key);
    std::optional<std::string> TakeText(const std::string& key);
    /// The text under `key`, leaving it in place.
    [[nodiscard]] std::optional<std::string> PeekText(const std::string& key) const;
    /// Removes the key.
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
