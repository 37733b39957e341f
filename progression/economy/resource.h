#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

class IntVariable_Configurable;
class SimpleEvent;
class StorageSystem;

/// Something countable the player owns: the coins and the power-up counts. It is a stored whole number that
/// income (`Award`) and spending (`TrySpend`) change in the name of a source, each reported as a
/// "resource_source" or "resource_sink" event. Unlike the other stored variables, a resource tells its
/// watchers inside the setter, so a counter on screen follows every coin of a flight in the same frame.
///
/// Data: the stored variable's fields, `image` (its picture, also the particle of its flights),
/// `localizationKey` (its name, and the `currency` of its reports), `autoReportAnalyticsData`.
class Resource : public IntVariable {
public:
    void Describe(Fields& fields) override;
    void SetValue(int value) override;
    /// A stored balance below nothing (a damaged or edited save) reads as nothing.
    void Serialized_Load(const std::string& text) override;

    /// Spends when the balance covers `amount`; a refused spend changes and reports nothing.
    virtual bool TrySpend(int amount, const std::string& source);
    /// Adds any amount, 0 and negative ones included.
    virtual void Award(int amount, const std::string& source);
    [[nodiscard]] virtual bool IsHardCurrency() const { return false; }

    [[nodiscard]] const Sprite* Image() const { return _image.Get(); }
    [[nodiscard]] const std::string& LocalizationKey() const { return _localizationKey; }

protected:
    virtual void SendSourceEvent(int balance, int amount, const std::string& source);
    virtual void SendSinkEvent(int balance, int cost, const std::string& source);

private:
    void Report(const char* name, int balanceAfter, int amount, int before, const std::string& source);

    SpriteRef _image;
    std::string _localizationKey;
    bool _autoReportAnalyticsData = true;
};

/// A currency with its own start amount, written on a first run once every system is up (the storage then
/// knows that nothing was loaded).
class StartingResource : public Resource {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    /// The start amount, or the configured default without one.
    void SetDefaultValue() override;
    void OnSystemsInitialized();

private:
    Ref<SimpleEvent> _onSystemsInitialized;
    Ref<StorageSystem> _storageSystem;
    Ref<IntVariable_Configurable> _start;
};

/// The coins.
class Resource_HardCurrency final : public StartingResource {
public:
    [[nodiscard]] bool IsHardCurrency() const override { return true; }
};

/// A power-up count, which can also be bought with coins at `cost` apiece.
///
/// Data: as a starting resource, and `hardCurrency`, `cost`.
class Resource_SoftCurrency final : public StartingResource {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] Resource_HardCurrency* HardCurrency() const { return _hardCurrency.Get(); }
    [[nodiscard]] bool CanConvertFromHardCurrency() const;
    bool TryConvertFromHardCurrency(int amount, const std::string& source);

private:
    Ref<Resource_HardCurrency> _hardCurrency;
    Ref<IntVariable_Configurable> _cost;
};

}  // namespace tj
