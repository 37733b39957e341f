#pragma once

#include "engine/scene/component.h"

namespace tj {

class CurrencyManager;
class Label;
class Resource;
class UI_InGameCurrencyShop;

/// A piece of interface that follows one balance: it hears every change of its resource while it is
/// enabled, and the kinds built on it say what a change means to them.
///
/// Data: `resourceOwned`.
class UI_CurrencyHolder : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Resource* ResourceOwned() const { return _resourceOwned.Get(); }

protected:
    virtual void OnCurrencyChanged() {}

private:
    Ref<Resource> _resourceOwned;
};

/// A balance on screen: the text of its own node shows the resource's amount at once and after every
/// change. The coin counters and the count badges of the power-up buttons are made of it.
class UI_CurrencyDisplay final : public UI_CurrencyHolder {
public:
    void OnEnable() override;

protected:
    void OnCurrencyChanged() override;

private:
    Ref<Label> _coinsText;
};

/// The coin price on a refill offer, taken once from the economy's ledger for the resource of its button's
/// refill component. The text is its own node's unless `coinsAmountText` names another.
///
/// Data: `coinsAmountText`, `inGameCurrencyShop`, `currencyManager`.
class UI_CurrencyCostSetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<Label> _coinsAmountText;
    Ref<UI_InGameCurrencyShop> _inGameCurrencyShop;
    Ref<CurrencyManager> _currencyManager;
};

}  // namespace tj
