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

std::optional<bool> PlainPrefsMigrator::TakeBool(const std::string& key) {
    auto number = TakeInt(key);
    return number ? std::optional<bool>(*number != 0) : std::nullopt;
}

std::optional<std::int64_t> PlainPrefsMigrator::TakeInt(const std::string& key) {
    auto* store = _store;
    if (store == nullptr) {
        return std::nullopt;
    }
    auto number = store->Int(key);
    if (number) {
        store->Delete(key);
    }
    return number;
}

std::optional<double> PlainPrefsMigrator::TakeDouble(const std::string& key) {
    auto* store = _store;
    if (store == nullptr) {
        return std::nullopt;
    }
    auto number = store->Double(key);
    if (number) {
        store->Delete(key);
    }
    return number;
}

std::optional<std::string> PlainPrefsMigrator::TakeText(const std::string& key) {
    auto* store = _store;
    if (store == nullptr) {
        return std::nullopt;
    }
    auto text = store->Text(key);
    if (text) {
        store->Delete(key);
    }
    return text;
}

std::optional<std::string> PlainPrefsMigrator::PeekText(const std::string& key) const {
    auto* store = _store;
    return store != nullptr ? store->Text(key) : std::nullopt;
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
    for (const char* mark : kOlderMarks) {
        if (access->plainStore->Has(mark)) {
            return true;
        }
    }
    return false;
}

void Condition_Migration::Spend() {
    if (auto* access = PlatformAccess::Of(GetWorld()); access != nullptr && access->plainStore != nullptr) {
        for (const char* mark : kOlderMarks) {
            access->plainStore->Delete(mark);
        }
    }
}

}  // namespace tj
