#pragma once

#include <functional>
#include <string>

namespace tj {

class Trackable;

/// What a save file and the remote configuration need of every persistent variable, whatever its type.
class SerializedVariable {
public:
    virtual ~SerializedVariable() = default;

    /// The key it is stored under.
    [[nodiscard]] virtual const std::string& Key() const = 0;
    /// The key in game-state documents: the key without "PlayerData_".
    [[nodiscard]] virtual std::string CloudStorageKey() const = 0;
    /// The text to store; turns a changed value into text first (and so clears the dirty flag).
    virtual std::string Serialized_Save() = 0;
    /// Takes a stored text; a text the serializer rejects is logged and leaves the default.
    virtual void Serialized_Load(const std::string& text) = 0;
    [[nodiscard]] virtual const std::string& Serialized() const = 0;
    /// The text of the current value, leaving the dirty flag alone.
    [[nodiscard]] virtual std::string CurrentText() const = 0;
    [[nodiscard]] virtual std::string GetSerializedDefaultValue() const = 0;
    [[nodiscard]] virtual bool IsDirty() const = 0;
    virtual void SetDirty() = 0;
    /// Marks dirty and notifies at once.
    virtual void ForceSerialize() = 0;
    /// Back to the default, silently.
    virtual void SetDefaultValue() = 0;
    virtual int Subscribe(const Trackable& owner, std::function<void()> callback) = 0;
    virtual void Unsubscribe(const Trackable& owner) = 0;
    /// The asset's name, for logs.
    [[nodiscard]] virtual const std::string& VariableName() const = 0;
    /// Whether an older build left a value for it in the plain preference store.
    [[nodiscard]] virtual bool NeedsMigration() const { return false; }
    /// Takes the older build's value over, which then counts as changed.
    virtual void Migrate() {}
    /// Removes the older key that `Migrate` took a value from.
    virtual void DropMigrated() {}
};

}  // namespace tj
