/*
 * Reads and deletes single values in the plain preference store and tells whether a migration is
 * due. The migrator looks the store up once, at construction, and answers with nothing when there
 * is none. The condition looks it up on each call; `IsValid` and `Spend` share one list of keys,
 * so deleting them turns the condition off.
 */
#include "framework/storage/plain_prefs_migrator.h"

#include "engine/scene/world.h"
#include "framework/systems/platform_access.h"
#include "platform/storage/preference_store.h"

namespace tj {

PlainPrefsMigrator::PlainPrefsMigrator(const World& world) {
    auto* access = PlatformAccess::Of(world);
    _store = access != nullptr ? access->plainStore : nullptr;
}

bool PlainPrefsMigrator::ShouldMigrate(const std::string& key) const {
    auto* store = _store;
    return store != nullptr && !key.empty() && store->Has(key);
}

// 0 gives false and any other number true; an absent value stays empty, so callers can tell it
// from a stored false.
std::optional<bool> PlainPrefsMigrator::ReadBool(const std::string& key) const {
    auto number = ReadInt(key);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

std::optional<std::int64_t> PlainPrefsMigrator::ReadInt(const std::string& key) const {
    return _store != nullptr ? _store->Int(key) : std::nullopt;
}

std::optional<double> PlainPrefsMigrator::ReadDouble(const std::string& key) const {
    return _store != nullptr ? _store->Double(key) : std::nullopt;
}

std::optional<std::string> PlainPrefsMigrator::ReadText(const std::string& key) const {
    return _store != nullptr ? _store->Text(key) : std::nullopt;
}

void PlainPrefsMigrator::Drop(const std::string& key) {
    if (auto* store = _store) {
        store->Delete(key);
    }
}

namespace {

constexpr const char* kOlderMarks[] = {"Coins", "NumTimesOpened"};

}  // namespace

bool Condition_Migration::IsValid() const {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->plainStore == nullptr) {
        return false;
    }
    // One mark is enough: a store with only `NumTimesOpened` still counts.
    for (const char* mark : kOlderMarks) {
        if (access->plainStore->Has(mark)) {
            return true;
        }
    }
    return false;
}

// Call it after the variables have read their older keys, since a mark may itself be such a key.
void Condition_Migration::Spend() {
    if (auto* access = PlatformAccess::Of(GetWorld()); access != nullptr && access->plainStore != nullptr) {
        for (const char* mark : kOlderMarks) {
            access->plainStore->Delete(mark);
        }
    }
}

}  // namespace tj
