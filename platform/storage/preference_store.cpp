/*
 * Keeps the whole store in memory and passes changes to the database in batches. Open loads the
 * values, falling back from the file to its last good copy and then to a fresh store. Readers look
 * only at _values, while setters and deletes also record the change in _pending, or in _clearFirst
 * when everything goes. Flush hands both to StoreDatabase::Write and forgets them only once the
 * write succeeded.
 */
#include "platform/storage/preference_store.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/storage/storage_error.h"
#include "platform/storage/store_database.h"

namespace tj {
namespace fs = std::filesystem;
namespace {

// Appends to the file name itself and adds no path separator: "a.db" with "-wal" gives "a.db-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path path = file;
    path += suffix;
    return path;
}

void Move(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
        throw StorageError("cannot move the unreadable save file " + from.string() +
                           " aside: " + error.message());
    }
}

/// Renames the file and its journal files out of the way and says where they went. The journal goes too:
/// left behind, it would be replayed into the fresh file.
fs::path SetAside(const fs::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = WithSuffix(file, std::string(".unreadable-") + stamp);
    fs::path aside = base;
    // The stamp counts whole seconds, so a second file set aside within one second gets "-2", the
    // next "-3". The journal name is tested too, since a rename would replace an existing file.
    for (int n = 2; fs::exists(aside) || fs::exists(WithSuffix(aside, "-wal")); ++n) {
        aside = WithSuffix(base, "-" + std::to_string(n));
    }
    Move(file, aside);
    // The journals take the same new base name, so SQLite still pairs them with the moved file.
    for (std::string_view journal : {"-wal", "-shm"}) {
        if (fs::exists(WithSuffix(file, journal))) {
            Move(WithSuffix(file, journal), WithSuffix(aside, journal));
        }
    }
    return aside;
}

}  // namespace

PreferenceStore PreferenceStore::Open(const fs::path& file, Kind kind, std::string_view obfuscationKey) {
    using detail::StoreDatabase;
    using detail::UnreadableStore;
    const fs::path lastGood = WithSuffix(file, ".last-good");
    std::optional<std::string> note;
    std::optional<StoreDatabase::Opened> opened;
    try {
        // Only UnreadableStore is caught. A StorageError passes through and leaves the file where
        // it is. The failed database is already closed by unwinding when the handler renames its
        // file.
        opened = StoreDatabase::Open(file, kind, obfuscationKey);
    } catch (const UnreadableStore& unreadable) {
        note = file.string() + " could not be read (" + unreadable.reason + "); it was moved to " +
               SetAside(file).string();
    }
    // An empty `opened` means that the handler above ran, so `note` holds a text and can be
    // extended below.
    if (!opened && fs::exists(lastGood)) {
        std::error_code error;
        // copy_file without options refuses to overwrite, which works because SetAside has just
        // freed the name. Copying rather than renaming keeps lastGood in place if opening fails
        // again.
        fs::copy_file(lastGood, file, error);
        if (error) {
            throw StorageError("cannot restore " + file.string() +
                               " from its last good copy: " + error.message());
        }
        try {
            opened = StoreDatabase::Open(file, kind, obfuscationKey);
            *note += "; the last good copy was used";
        } catch (const UnreadableStore& unreadable) {
            *note += "; its last good copy could not be read either (" + unreadable.reason +
                     ") and was moved to " + SetAside(file).string();
        }
    }
    // The name is free again at this point, so SQLite creates an empty file and
    // StoreDatabase::Open gives it the schema.
    if (!opened) {
        opened = StoreDatabase::Open(file, kind, obfuscationKey);
        *note += "; a fresh store was started";
    }
    // The copy is taken after every entry has been read, so an unreadable file never replaces the
    // last good one. It holds the state at opening, not later flushes, and must come before the
    // database is moved away.
    opened->database->CopyTo(lastGood);
    return PreferenceStore(file, std::move(opened->database), std::move(opened->values), std::move(note));
}

PreferenceStore::PreferenceStore(fs::path file, std::unique_ptr<detail::StoreDatabase> database,
                                 std::map<std::string, Value, std::less<>> values,
                                 std::optional<std::string> recoveryNote)
    : _file(std::move(file)),
      _database(std::move(database)),
      _values(std::move(values)),
      _recoveryNote(std::move(recoveryNote)) {}

// These are defaulted here because the header only declares StoreDatabase, and unique_ptr needs
// the complete type to delete it.
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;
PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::Has(std::string_view key) const {
    return _values.contains(key);
}

std::optional<std::string> PreferenceStore::Text(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

// Nothing is converted: a value stored as the double 3.0 gives nullopt here, though Double does
// accept an integer.
std::optional<std::int64_t> PreferenceStore::Int(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end() || !std::holds_alternative<std::int64_t>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::int64_t>(it->second);
}

std::optional<double> PreferenceStore::Double(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    // Whole numbers beyond 2^53 may be rounded by this conversion.
    if (const auto* integer = std::get_if<std::int64_t>(&it->second)) {
        return static_cast<double>(*integer);
    }
    if (const auto* real = std::get_if<double>(&it->second)) {
        return *real;
    }
    return std::nullopt;
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& [key, value] : _values) {
        keys.push_back(key);
    }
    return keys;
}

// Readers see the new value at once through _values, while _pending keeps it for Flush. The copy
// into _pending must come first, because the second line moves the value away. Setting a key twice
// leaves only the last value to write.
void PreferenceStore::Set(std::string_view key, Value value) {
    _pending.insert_or_assign(std::string(key), value);
    _values.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void PreferenceStore::SetInt(std::string_view key, std::int64_t value) {
    Set(key, value);
}
void PreferenceStore::SetDouble(std::string_view key, double value) {
    Set(key, value);
}

void PreferenceStore::Delete(std::string_view key) {
    // Deleting an absent key leaves the store clean, so it causes no needless write.
    if (auto it = _values.find(key); it != _values.end()) {
        _values.erase(it);
        _pending.insert_or_assign(std::string(key), std::nullopt);
    }
}

// Earlier pending changes are dropped because the clear would wipe them anyway. Values set
// afterwards gather in _pending and are written after the clear, so they survive.
void PreferenceStore::DeleteAll() {
    _values.clear();
    _pending.clear();
    _clearFirst = true;
}

FlushResult PreferenceStore::Flush() {
    if (!Dirty()) {
        return {};
    }
    FlushResult result = _database->Write(_clearFirst, _pending);
    // After a failure both stay as they were, so the next Flush tries the same changes again along
    // with newer ones.
    if (result) {
        _pending.clear();
        _clearFirst = false;
    } else {
        result.error = "cannot write " + _file.string() + ": " + result.error;
    }
    return result;
}

bool PreferenceStore::Dirty() const {
    return _clearFirst || !_pending.empty();
}

}  // namespace tj
