#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"
#include "framework/storage/plain_prefs_migrator.h"
#include "framework/variables/serialized_variable.h"
#include "framework/variables/serializers.h"

namespace tj {

/// Types whose defaults data writes as plain values; any other type's default is written as its stored text.
template <typename T>
concept PlainDataValue =
    std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<int>> ||
    std::is_same_v<T, std::vector<float>> || std::is_same_v<T, std::vector<std::string>>;

/// A persistent variable asset: a value, its default, and beside it the value's stored text made by the
/// serializer U. Enabling resets it to the default without notifying. Every write of the value marks it dirty
/// and schedules one delivery of the change callbacks at the next drain of the world's main queue, never
/// inside the setter and with no equality test; so code that needs the new value at once reads `Value`.
/// Loading a stored text notifies the same way; a text U rejects is logged and leaves the default. Save files
/// write the dirty ones under `key` (by default "PlayerData_" and the asset's name). With a `migrationKey`,
/// the value an older build kept under that key in the plain preference store replaces the default once, at
/// the first start of this build.
///
/// Data: `key`, `default` (a plain value, or for records and dates the stored text), `migrationKey`.
template <typename T, typename U>
class ReactiveVariable_CustomSerialized : public Asset, public SerializedVariable {
public:
    void Describe(Fields& fields) override {
        fields("key", _key);
        fields("migrationKey", _migrationKey);
        if constexpr (PlainDataValue<T>) {
            fields("default", _defaultValue);
        } else {
            std::string text;
            fields("default", text);
            if (fields.GetMode() == Fields::Mode::Read && !text.empty()) {
                try {
                    _defaultValue = _serializer.Deserialize(text);
                } catch (const std::exception& error) {
                    throw fields.Error("bad default '" + text + "': " + error.what());
                }
            }
        }
    }

    void OnEnable() override {
        if (_key.empty()) {
            _key = "PlayerData_" + Name();
        }
        SetDefaultValue();
    }

    [[nodiscard]] virtual const T& Value() const { return _value; }
    virtual void SetValue(T value) {
        _value = std::move(value);
        _isDirty = true;
        ScheduleNotification();
    }
    [[nodiscard]] const T& DefaultValue() const { return _defaultValue; }
    void OverrideDefault(T value) { _defaultValue = std::move(value); }

    int Subscribe(const Trackable& owner, std::function<void()> callback) override {
        return _onValueChanged.Connect(owner, std::move(callback));
    }
    void Unsubscribe(int id) { _onValueChanged.Disconnect(id); }
    void Unsubscribe(const Trackable& owner) override { _onValueChanged.DisconnectOwner(owner); }
    /// Told after every `Serialized_Save`, dirty or not.
    Signal<> onSave;

    const std::string& Key() const override { return _key; }
    std::string CloudStorageKey() const override {
        std::string key = _key;
        for (auto at = key.find("PlayerData_"); at != std::string::npos; at = key.find("PlayerData_")) {
            key.erase(at, 11);
        }
        return key;
    }
    const std::string& VariableName() const override { return Name(); }

    bool IsDirty() const override { return _isDirty; }
    void SetDirty() override { _isDirty = true; }
    void ForceSerialize() override {
        _isDirty = true;
        Notify();
    }

    void Serialize() {
        _serialized = _serializer.Serialize(Value());
        _isDirty = false;
    }
    void Deserialize() {
        try {
            T value = _serializer.Deserialize(_serialized);
            SetValue(std::move(value));
        } catch (const std::exception& error) {
            CoreLogger.Log("Error deserializing " + Name() + " with value " + _serialized +
                               " and default value " + GetSerializedDefaultValue() + " with exception " +
                               error.what(),
                           LogSeverity::Error);
            SetDefaultValue();
        }
        _isDirty = false;
    }
    std::string Serialized_Save() override {
        if (_isDirty) {
            Serialize();
        }
        onSave.Emit();
        return _serialized;
    }
    void Serialized_Load(const std::string& text) override {
        _serialized = text;
        Deserialize();
    }
    const std::string& Serialized() const override { return _serialized; }
    std::string CurrentText() const override {
        return _isDirty ? _serializer.Serialize(Value()) : _serialized;
    }
    std::string GetSerializedDefaultValue() const override { return _serializer.Serialize(_defaultValue); }

    /// A fresh copy of the default made through the text form, so a list or record default is never shared.
    void SetDefaultValue() override {
        _serialized = GetSerializedDefaultValue();
        try {
            _value = _serializer.Deserialize(_serialized);
        } catch (const std::exception&) {
            _value = _defaultValue;
        }
    }

    bool NeedsMigration() const override {
        return !_migrationKey.empty() && PlainPrefsMigrator(GetWorld()).ShouldMigrate(_migrationKey);
    }
    void Migrate() override {
        if (_migrationKey.empty()) {
            return;
        }
        const PlainPrefsMigrator migrator(GetWorld());
        if constexpr (std::is_same_v<T, bool>) {
            TakeOver(migrator.ReadBool(_migrationKey));
        } else if constexpr (std::is_integral_v<T>) {
            TakeOver(migrator.ReadInt(_migrationKey));
        } else if constexpr (std::is_floating_point_v<T>) {
            TakeOver(migrator.ReadDouble(_migrationKey));
        } else if constexpr (std::is_same_v<T, std::string>) {
            TakeOver(migrator.ReadText(_migrationKey));
        } else {
            // Lists, records and dates were kept as their text; one this build cannot read stays behind.
            auto text = migrator.ReadText(_migrationKey);
            if (!text) {
                return;
            }
            try {
                SetValue(_serializer.Deserialize(*text));
                _migrated = true;
            } catch (const std::exception& error) {
                CoreLogger.Log("Cannot migrate " + Name() + " from '" + *text + "': " + error.what(),
                               LogSeverity::Error);
            }
        }
    }
    void DropMigrated() override {
        if (_migrated) {
            PlainPrefsMigrator(GetWorld()).Drop(_migrationKey);
            _migrated = false;
        }
    }

    /// The value's stored text, for tools that show variables.
    [[nodiscard]] std::string DisplayValue() const { return _serializer.Serialize(Value()); }

protected:
    void Notify() { _onValueChanged.Emit(); }
    /// Writes without scheduling a notification (the list kinds notify at once instead).
    void StoreQuietly(T value) {
        _value = std::move(value);
        _isDirty = true;
    }
    T& MutableValue() { return _value; }
    const U& Serializer() const { return _serializer; }

private:
    template <typename Stored>
    void TakeOver(std::optional<Stored> stored) {
        if (stored) {
            SetValue(static_cast<T>(*stored));
            _migrated = true;
        }
    }
    void ScheduleNotification() {
        GetWorld().Queue().Post(*this, [this] { Notify(); });
    }

    U _serializer;
    std::string _key;
    std::string _migrationKey;
    bool _migrated = false;
    T _defaultValue{};
    bool _isDirty = false;
    std::string _serialized;
    T _value{};
    Signal<> _onValueChanged;
};

}  // namespace tj
