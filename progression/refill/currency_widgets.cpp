/*
 * Ties labels to balances and prices. The holder subscribes to its resource on enable and drops
 * out on disable; the display rewrites its label from the current value whenever that subscription
 * fires. The cost setter follows nothing and writes its price once, on start.
 */
#include "progression/refill/currency_widgets.h"

#include <string>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "progression/economy/currency_manager.h"
#include "progression/economy/resource.h"
#include "progression/refill/ui_in_game_currency_shop.h"

namespace tj {

void UI_CurrencyHolder::Describe(Fields& fields) {
    fields("resourceOwned", _resourceOwned);
}

void UI_CurrencyHolder::OnEnable() {
    if (_resourceOwned) {
        _resourceOwned->Subscribe(*this, [this] { OnCurrencyChanged(); });
    }
}

void UI_CurrencyHolder::OnDisable() {
    if (_resourceOwned) {
        _resourceOwned->Unsubscribe(*this);
    }
}

void UI_CurrencyDisplay::OnEnable() {
    UI_CurrencyHolder::OnEnable();
    _coinsText.Reset(GetNode().GetComponent<Label>());
    // The balance may have moved while this was disabled and unsubscribed, so the label is redrawn
    // now.
    OnCurrencyChanged();
}

void UI_CurrencyDisplay::OnCurrencyChanged() {
    if (_coinsText && ResourceOwned() != nullptr) {
        _coinsText->SetText(std::to_string(ResourceOwned()->Value()));
    }
}

void UI_CurrencyCostSetter::Describe(Fields& fields) {
    fields("coinsAmountText", _coinsAmountText);
    fields.Required("inGameCurrencyShop", _inGameCurrencyShop);
    fields("currencyManager", _currencyManager);
}

void UI_CurrencyCostSetter::Start() {
    if (!_coinsAmountText) {
        _coinsAmountText.Reset(GetNode().GetComponent<Label>());
    }
    const auto* resource = dynamic_cast<const Resource_SoftCurrency*>(_inGameCurrencyShop->ResourceOwned());
    // A resource that is not a Resource_SoftCurrency makes the cast null, and the label then keeps
    // the text it had.
    if (_coinsAmountText && _currencyManager && resource != nullptr) {
        _coinsAmountText->SetText(std::to_string(_currencyManager->GetCostByResource(*resource)));
    }
}

}  // namespace tj
