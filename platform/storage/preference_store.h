#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tj {

namespace detail {
struct StoreDatabase;
}

/// What a flush did. On failure nothing on disk changed and the changes wait for the next flush.
struct FlushResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

/// A key-value preference store in one SQLite file: texts and numbers by key, read from memory, written to
/// disk only by `Flush`, in one transaction, so a kill or a full disk leaves the last flushed state whole.
/// There are two kinds: the plain store (the engine's own, for small facts like time stamps) and the
/// obfuscated store (the player's saves), which hides every value on disk (see Obfuscation). Opening checks
/// the whole file first. A file that is not a readable store of its kind is renamed aside, never deleted,
/// and the last good copy (taken at every successful open) or a fresh store is used instead; `RecoveryNote`
/// says what happened. Any other fault (a folder that cannot be written, a full disk) throws StorageError
/// and touches nothing. Use it from one thread.
class PreferenceStore {
public:
    using Value = std::variant<std::string, std::int64_t, double>;

    enum class Kind { Plain, Obfuscated };

    /// Throws StorageError. `obfuscationKey` is used by the obfuscated kind only.
    static PreferenceStore Open(const std::filesystem::path& file, Kind kind,
                                std::string_view obfuscationKey = {});

    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;
    ~PreferenceStore();

    [[nodiscard]] bool Has(std::string_view key) const;
    /// Each reader answers only for a value of its kind; a whole number also reads as a double.
    [[nodiscard]] std::optional<std::string> Text(std::string_view key) const;
    [[nodiscard]] std::optional<std::int64_t> Int(std::string_view key) const;
    [[nodiscard]] std::optional<double> Double(std::string_view key) const;
    [[nodiscard]] std::vector<std::string> Keys() const;

    void SetText(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, std::int64_t value);
    void SetDouble(std::string_view key, double value);
    void Delete(std::string_view key);
    void DeleteAll();

    [[nodiscard]] FlushResult Flush();
    /// Changes that a flush has not yet written.
    [[nodiscard]] bool Dirty() const;

    [[nodiscard]] const std::filesystem::path& File() const { return _file; }
    /// Set when the file could not be read at open: where it went and what was used instead.
    [[nodiscard]] const std::optional<std::string>& RecoveryNote() const { return _recoveryNote; }

private:
    PreferenceStore(std::filesystem::path file, std::unique_ptr<detail::StoreDatabase> database,
                    std::map<std::string, Value, std::less<>> values,
                    std::optional<std::string> recoveryNote);
    void Set(std::string_view key, Value value);

    std::filesystem::path _file;
    std::unique_ptr<detail::StoreDatabase> _database;
    std::map<std::string, Value, std::less<>> _values;
    /// Changes since the last good flush; an empty value deletes the key.
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
    bool _clearFirst = false;
    std::optional<std::string> _recoveryNote;
};

}  // namespace tj
