#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/storage/obfuscation.h"
#include "platform/storage/preference_store.h"

struct sqlite3;

namespace tj::detail {

/// Thrown while reading a file that is not a readable store of the wanted kind (garbage, truncated,
/// damaged, another program's database). The caller sets the file aside; it is never a reason to stop.
struct UnreadableStore {
    std::string reason;
};

/// The SQLite side of a preference store: one table of entries, written in one transaction per flush.
/// Values of the obfuscated kind are blobs that hold the value's kind and its text, obfuscated together.
struct StoreDatabase {
    using Values = std::map<std::string, PreferenceStore::Value, std::less<>>;
    using Changes = std::map<std::string, std::optional<PreferenceStore::Value>, std::less<>>;

    struct Opened {
        std::unique_ptr<StoreDatabase> database;
        Values values;
    };

    /// Opens (creating when absent), checks and reads the whole file. Throws UnreadableStore or
    /// StorageError.
    static Opened Open(const std::filesystem::path& file, PreferenceStore::Kind kind, std::string_view key);

    StoreDatabase(PreferenceStore::Kind kind, std::string_view key);
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;
    ~StoreDatabase();

    [[nodiscard]] FlushResult Write(bool clearFirst, const Changes& changes);
    /// A consistent copy of the file at `target`, replacing it only once whole. Best effort.
    void CopyTo(const std::filesystem::path& target);

private:
    sqlite3* _handle = nullptr;
    PreferenceStore::Kind _kind;
    Obfuscation _obfuscation;
};

}  // namespace tj::detail
