#pragma once

#include <exception>
#include <string>

#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/logging/log.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "platform/remote/remote_config_service.h"

namespace tj {

/// What the remote configuration needs of a remotely tunable variable.
class Configurable {
public:
    virtual ~Configurable() = default;
    /// The name of its remote value.
    [[nodiscard]] virtual std::string ConfigName() const = 0;
    /// Re-reads the remote value (on enabling and at every fetch event).
    virtual void Sync(bool activated) = 0;
    /// Takes a text as if it were the remote value (QA presets and per-attribution overrides).
    virtual void Serialized_Load(const std::string& text) = 0;
};

/// The active remote value of `name` in the world's remote-configuration service ("" without one).
[[nodiscard]] inline std::string RemoteText(const World& world, const std::string& name) {
    auto* access = PlatformAccess::Of(world);
    return access != nullptr && access->remoteConfig != nullptr ? access->remoteConfig->Text(name)
                                                                : std::string();
}

/// How a framework kind takes its remote text.
enum class RemoteReading { Bool, Int, Double, Text, Serialized };

/// A framework persistent kind that also follows the remote configuration: it reads its remote value (named
/// by its key) when enabled and whenever the fetch event fires; an empty remote text resets it to its
/// default, any other is taken as the kind reads it. A text that cannot be read is logged and the value
/// kept (a serialized kind falls back to its default, as any stored text does).
///
/// Data: the base kind's fields and `onFetch` (the remote configuration's fetch event).
template <typename Base, RemoteReading Reading>
class ConfigurableVariable : public Base, public Configurable {
public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("onFetch", _onFetch);
    }
    void OnEnable() override {
        Base::OnEnable();
        Sync(false);
        if (_onFetch) {
            _onFetch->Subscribe(*this, [this](bool activated) { Sync(activated); });
        }
    }
    void OnDisable() override {
        if (_onFetch) {
            _onFetch->Unsubscribe(*this);
        }
        Base::OnDisable();
    }

    [[nodiscard]] std::string ConfigName() const override { return this->Key(); }
    void Serialized_Load(const std::string& text) override { Base::Serialized_Load(text); }

    void Sync(bool) override {
        const auto name = ConfigName();
        const auto text = RemoteText(this->GetWorld(), name);
        if (text.empty()) {
            this->SetDefaultValue();
            return;
        }
        try {
            Take(text);
        } catch (const std::exception& error) {
            RemoteConfigLogger.Log("Remote value " + name + " could not be read: " + error.what(),
                                   LogSeverity::Error);
        }
    }

private:
    void Take(const std::string& text) {
        const auto& service = *PlatformAccess::Of(this->GetWorld())->remoteConfig;
        const auto name = ConfigName();
        if constexpr (Reading == RemoteReading::Bool) {
            this->SetValue(service.Bool(name));
        } else if constexpr (Reading == RemoteReading::Int) {
            this->SetValue(static_cast<int>(service.Int(name)));
        } else if constexpr (Reading == RemoteReading::Double) {
            this->SetValue(static_cast<float>(service.Double(name)));
        } else if constexpr (Reading == RemoteReading::Text) {
            this->SetValue(text);
        } else {
            Base::Serialized_Load(text);
        }
    }

    Ref<BoolEvent> _onFetch;
};

class BoolVariable_Configurable : public ConfigurableVariable<BoolVariable, RemoteReading::Bool> {};
class IntVariable_Configurable : public ConfigurableVariable<IntVariable, RemoteReading::Int> {};
class FloatVariable_Configurable : public ConfigurableVariable<FloatVariable, RemoteReading::Double> {};
class StringVariable_Configurable : public ConfigurableVariable<StringVariable, RemoteReading::Text> {};
class IntArrayVariable_Configurable
    : public ConfigurableVariable<IntArrayVariable, RemoteReading::Serialized> {};
class FloatArrayVariable_Configurable
    : public ConfigurableVariable<FloatArrayVariable, RemoteReading::Serialized> {};
class StringArrayVariable_Configurable
    : public ConfigurableVariable<StringArrayVariable, RemoteReading::Serialized> {};

/// A remotely tuned record or table of the game (unlock tables, chest rewards, chest progress): it reads
/// the remote value named `configName` (its key when that is empty) when enabled and at every fetch event.
/// An empty text, or one that cannot be read, leaves the value as it is (the latter is logged); after every
/// sync `OnValueSet` is told.
///
/// Data: the persistent fields, `configName`, `onFetch`.
template <typename T, typename U>
class ConfigurableRecordVariable : public ReactiveVariable_CustomSerialized<T, U>, public Configurable {
public:
    using Base = ReactiveVariable_CustomSerialized<T, U>;

    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("configName", _configName);
        fields("onFetch", _onFetch);
    }
    void OnEnable() override {
        Base::OnEnable();
        Sync(false);
        if (_onFetch) {
            _onFetch->Subscribe(*this, [this](bool activated) { Sync(activated); });
        }
    }
    void OnDisable() override {
        if (_onFetch) {
            _onFetch->Unsubscribe(*this);
        }
    }

    [[nodiscard]] std::string ConfigName() const override {
        return _configName.empty() ? this->Key() : _configName;
    }
    void Serialized_Load(const std::string& text) override { Base::Serialized_Load(text); }

    void Sync(bool) override {
        const auto name = ConfigName();
        const auto text = RemoteText(this->GetWorld(), name);
        if (!text.empty()) {
            try {
                this->SetValue(this->Serializer().Deserialize(text));
            } catch (const std::exception& error) {
                RemoteConfigLogger.Log(
                    "Remote value " + name + " could not be read, the value is kept: " + error.what(),
                    LogSeverity::Error);
            }
        }
        OnValueSet.Emit();
        Log::Message("Updating config variable " + name + " with value: " + text);
    }

    Signal<> OnValueSet;

private:
    std::string _configName;
    Ref<BoolEvent> _onFetch;
};

/// The chest progress table: int to int, tuned under its key.
class DictionaryVariable_Configurable
    : public ConfigurableRecordVariable<std::map<int, int>, CustomSerializer_Dictionary<int, int>> {};

}  // namespace tj
