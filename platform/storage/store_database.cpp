#include "platform/storage/store_database.h"

#include <sqlite3.h>

#include <charconv>
#include <cstring>
#include <system_error>

#include "platform/storage/storage_error.h"

namespace tj::detail {
namespace {

// Marks our files, so that another program's database (or a store of the other kind) is not read as ours.
constexpr int kPlainApplicationId = 0x544a5050;
constexpr int kObfuscatedApplicationId = 0x544a504f;
// Open refuses any other number, so raising this makes existing files count as unreadable unless a
// conversion is added.
constexpr int kSchemaVersion = 1;
// Only this process writes the file (the instance lock sees to that), so waiting long helps nobody.
constexpr int kBusyTimeoutMs = 100;

// Every obfuscated value starts with this before its kind, so a file read with another key fails the check
// instead of giving garbage values.
constexpr std::string_view kCheck = "tj";
constexpr char kTextTag = 't';
constexpr char kIntTag = 'i';
constexpr char kDoubleTag = 'd';

// Extended result codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) masks to
// 11, SQLITE_CORRUPT.
bool IsDamage(int code) {
    switch (code & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

// SQLite can leave the handle null when it has no memory for it, so the text then comes from the
// code alone.
std::string Describe(sqlite3* db, int code) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    if (int error = db != nullptr ? sqlite3_system_errno(db) : 0; error != 0) {
        text += " (" + std::string(std::strerror(error)) + ")";
    }
    return text;
}

/// Turns a failed call while opening into the right kind of failure.
void Check(sqlite3* db, int code, const std::filesystem::path& file) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) {
        return;
    }
    // This choice decides the file's fate: PreferenceStore::Open moves it aside for
    // UnreadableStore but not for StorageError.
    if (IsDamage(code)) {
        throw UnreadableStore{Describe(db, code)};
    }
    throw StorageError("cannot open the save file " + file.string() + ": " + Describe(db, code));
}

// Owns one prepared statement and remembers the latest result code. Nothing here throws, so
// callers must look at Code() after preparing and after stepping.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _code = sqlite3_prepare_v2(db, sql, -1, &_statement, nullptr); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    /// The result of preparing, or of the last step.
    [[nodiscard]] int Code() const { return _code; }
    // False means either the end of the rows or a failure, and only Code() tells them apart. After
    // SQLITE_DONE or an error, further calls do nothing until Reset.
    bool Step() {
        if (_code != SQLITE_OK && _code != SQLITE_ROW) {
            return false;
        }
        _code = sqlite3_step(_statement);
        return _code == SQLITE_ROW;
    }
    void Reset() {
        sqlite3_reset(_statement);
        sqlite3_clear_bindings(_statement);
        _code = SQLITE_OK;
    }
    [[nodiscard]] sqlite3_stmt* Get() const { return _statement; }

private:
    sqlite3_stmt* _statement = nullptr;
    int _code;
};

// The text is fetched before its size, so that the size counts the bytes of the converted text.
// Passing the size keeps embedded zero bytes, and a NULL column gives an empty string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

/// One value of a single-row query; throws as `Check` does.
std::string QueryText(sqlite3* db, const char* sql, const std::filesystem::path& file) {
    Statement query(db, sql);
    Check(db, query.Code(), file);
    // Only the first row is read, and a query without rows gives an empty string.
    const bool row = query.Step();
    Check(db, query.Code(), file);
    return row ? ColumnText(query.Get(), 0) : std::string();
}

// The whole text must be a number: "12x" stops at the x and gives nullopt, as do an empty text and
// a value out of range.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The integer 42 becomes "tji42" and the text "a" becomes "tjta". to_chars writes doubles in the
// shortest form that reads back as exactly the same value, and 32 bytes hold the longest result of
// either number type.
std::string Encode(const PreferenceStore::Value& value) {
    std::string data(kCheck);
    if (const auto* text = std::get_if<std::string>(&value)) {
        return data + kTextTag + *text;
    }
    char buffer[32];
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        auto end = std::to_chars(buffer, buffer + sizeof buffer, *integer).ptr;
        return data + kIntTag + std::string(buffer, end);
    }
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(value)).ptr;
    return data + kDoubleTag + std::string(buffer, end);
}

// The size test guarantees a tag byte for front() once the check is removed. "tjt" is a valid
// empty text, but "tji" gives nullopt because a number needs digits.
std::optional<PreferenceStore::Value> Decode(std::string_view data) {
    if (!data.starts_with(kCheck) || data.size() == kCheck.size()) {
        return std::nullopt;
    }
    data.remove_prefix(kCheck.size());
    const std::string_view payload = data.substr(1);
    switch (data.front()) {
        case kTextTag:
            return PreferenceStore::Value(std::string(payload));
        case kIntTag:
            if (auto number = ParseNumber<std::int64_t>(payload)) {
                return PreferenceStore::Value(*number);
            }
            return std::nullopt;
        case kDoubleTag:
            if (auto number = ParseNumber<double>(payload)) {
                return PreferenceStore::Value(*number);
            }
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

StoreDatabase::StoreDatabase(PreferenceStore::Kind kind, std::string_view key)
    : _kind(kind), _obfuscation(key) {}

StoreDatabase::~StoreDatabase() {
    sqlite3_close_v2(_handle);
}

StoreDatabase::Opened StoreDatabase::Open(const std::filesystem::path& file, PreferenceStore::Kind kind,
                                          std::string_view key) {
    // The object owns the handle before SQLite fills it in, so every throw below closes the
    // connection. That includes a failed open, after which SQLite may still have handed out a
    // handle.
    Opened opened{std::make_unique<StoreDatabase>(kind, key), {}};
    StoreDatabase& self = *opened.database;
    const int opening =
        sqlite3_open_v2(file.c_str(), &self._handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3* db = self._handle;
    Check(db, opening, file);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // A sound file, even a new empty one, answers with the single row "ok"; otherwise the first
    // row describes a problem and goes into the reason.
    if (auto check = QueryText(db, "PRAGMA quick_check", file); check != "ok") {
        throw UnreadableStore{"damaged: " + check};
    }

    const int ours = kind == PreferenceStore::Kind::Plain ? kPlainApplicationId : kObfuscatedApplicationId;
    const int theirs = kind == PreferenceStore::Kind::Plain ? kObfuscatedApplicationId : kPlainApplicationId;
    const int application = std::stoi(QueryText(db, "PRAGMA application_id", file));
    const int tables = std::stoi(QueryText(db, "SELECT count(*) FROM sqlite_schema", file));
    // Both are zero for a file just created. An id of zero with tables present belongs to
    // something else and falls through to the "not a store of this game" case.
    if (application == 0 && tables == 0) {
        // The value column has no declared type, so SQLite keeps the type that was bound: the
        // double 3.0 stays a float and does not come back as an integer.
        const std::string create =
            "PRAGMA application_id=" + std::to_string(ours) +
            "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
            "; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
        Check(db, sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), file);
    } else if (application == theirs) {
        throw UnreadableStore{"it is a store of the other kind"};
    } else if (application != ours) {
        throw UnreadableStore{"it is not a store of this game"};
    } else if (std::stoi(QueryText(db, "PRAGMA user_version", file)) != kSchemaVersion) {
        throw UnreadableStore{"it was written by another version of the game"};
    }
    // Only now that the file is known to be ours may it change. WAL keeps the last committed state whole
    // while a flush is written; NORMAL syncing loses at most the last flush on a power cut, never the file.
    QueryText(db, "PRAGMA journal_mode=WAL", file);
    QueryText(db, "PRAGMA synchronous=NORMAL", file);

    Statement rows(db, "SELECT key, value FROM entries");
    Check(db, rows.Code(), file);
    while (rows.Step()) {
        std::string name = ColumnText(rows.Get(), 0);
        sqlite3_stmt* row = rows.Get();
        std::optional<PreferenceStore::Value> value;
        const int type = sqlite3_column_type(row, 1);
        if (kind == PreferenceStore::Kind::Obfuscated) {
            if (type == SQLITE_BLOB) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 1));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(row, 1));
                // SQLite returns null for a blob of zero length, so the size is forced to 0;
                // Decode then refuses the empty data.
                value = Decode(self._obfuscation.Apply(name, std::string_view(bytes, bytes ? size : 0)));
            }
        } else if (type == SQLITE_TEXT) {
            value = ColumnText(row, 1);
        } else if (type == SQLITE_INTEGER) {
            value = static_cast<std::int64_t>(sqlite3_column_int64(row, 1));
        } else if (type == SQLITE_FLOAT) {
            value = sqlite3_column_double(row, 1);
        }
        // One unreadable entry rejects the whole file, so that a partly loaded store is never
        // taken for the player's full state.
        if (!value) {
            throw UnreadableStore{"the entry " + name + " cannot be read"};
        }
        opened.values.emplace(std::move(name), std::move(*value));
    }
    // The loop also ends on a read error, which must not pass for the end of the table.
    Check(db, rows.Code(), file);
    return opened;
}

// Clears first if asked, then applies the changes, so values set after a DeleteAll survive it. Any
// failure rolls back to the state before the call.
FlushResult StoreDatabase::Write(bool clearFirst, const Changes& changes) {
    // The message is taken before the rollback, because that call replaces the connection's last
    // error.
    auto fail = [this](int code) {
        FlushResult result{false, Describe(_handle, code)};
        sqlite3_exec(_handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return result;
    };
    // IMMEDIATE takes the write lock at once, so a busy file fails before anything is half written.
    if (int code = sqlite3_exec(_handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        // No transaction was started, so there is nothing to roll back.
        return FlushResult{false, Describe(_handle, code)};
    }
    if (clearFirst) {
        if (int code = sqlite3_exec(_handle, "DELETE FROM entries", nullptr, nullptr, nullptr);
            code != SQLITE_OK) {
            return fail(code);
        }
    }
    Statement upsert(_handle, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)");
    Statement remove(_handle, "DELETE FROM entries WHERE key = ?1");
    if (upsert.Code() != SQLITE_OK || remove.Code() != SQLITE_OK) {
        return fail(upsert.Code() != SQLITE_OK ? upsert.Code() : remove.Code());
    }
    for (const auto& [name, change] : changes) {
        // An empty change deletes the key; deleting one that was never written matches no row and
        // still succeeds.
        Statement& statement = change ? upsert : remove;
        sqlite3_stmt* s = statement.Get();
        sqlite3_bind_text(s, 1, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        if (change && _kind == PreferenceStore::Kind::Obfuscated) {
            const std::string blob = _obfuscation.Apply(name, Encode(*change));
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which it must because `blob` is gone
            // before the statement is stepped.
            sqlite3_bind_blob(s, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        } else if (change) {
            std::visit(
                [s](const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, std::string>) {
                        sqlite3_bind_text(s, 2, value.data(), static_cast<int>(value.size()),
                                          SQLITE_TRANSIENT);
                    } else if constexpr (std::is_same_v<T, std::int64_t>) {
                        sqlite3_bind_int64(s, 2, value);
                    } else {
                        sqlite3_bind_double(s, 2, value);
                    }
                },
                *change);
        }
        statement.Step();
        if (statement.Code() != SQLITE_DONE) {
            return fail(statement.Code());
        }
        // SQLite refuses new bindings on a stepped statement until it is reset.
        statement.Reset();
    }
    // A failed commit can leave the transaction open, and the next BEGIN would then fail, so this
    // path rolls back too.
    if (int code = sqlite3_exec(_handle, "COMMIT", nullptr, nullptr, nullptr); code != SQLITE_OK) {
        return fail(code);
    }
    return {};
}

// Writes a compact copy under a temporary name in the same folder and renames it over the target,
// so the target is either the old copy or the complete new one. Failures are not reported: the
// previous copy simply stays, and opening the store goes on.
void StoreDatabase::CopyTo(const std::filesystem::path& target) {
    std::filesystem::path fresh = target;
    fresh += ".new";
    std::error_code ignored;
    // VACUUM INTO refuses a target that already has content, so a leftover from an interrupted run
    // must go first.
    std::filesystem::remove(fresh, ignored);
    Statement copy(_handle, "VACUUM INTO ?1");
    const std::string name = fresh.string();
    sqlite3_bind_text(copy.Get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    copy.Step();
    if (copy.Code() == SQLITE_DONE) {
        std::filesystem::rename(fresh, target, ignored);
    }
    // After a successful rename the temporary name no longer exists; this removes what a failed
    // copy or rename left behind.
    if (std::filesystem::exists(fresh, ignored)) {
        std::filesystem::remove(fresh, ignored);
    }
}

}  // namespace tj::detail
