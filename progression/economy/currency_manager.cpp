/*
 * Brings the balances to their opening state once the systems are up, and answers price queries.
 * Its two start-up steps work on the same coin balance, so their order matters. Amounts and costs
 * are read from their variables at each call; no copy is kept here.
 */
#include "progression/economy/currency_manager.h"

#include <stdexcept>

#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "progression/economy/resource.h"

namespace tj {

void CurrencyManager::Currency::Describe(Fields& fields) {
    fields("currency", currency);
    fields("startCurrency", startCurrency);
    fields("currencyCost", currencyCost);
}

void CurrencyManager::Describe(Fields& fields) {
    fields("startCoins", _startCoins);
    fields("coinsToAward", _coinsToAward);
    fields("currencies", _currencies);
    fields("coinsOwned", _coinsOwned);
    fields("onSystemsInitialized", _onSystemsInitialized);
    fields("storageSystem", _storageSystem);
    fields.Call("SetDefaultValues", [this] { SetDefaultValues(); });
    fields.Call("SetRemainingValues", [this] { SetRemainingValues(); });
}

void CurrencyManager::OnEnable() {
    if (_onSystemsInitialized) {
        _onSystemsInitialized->Subscribe(*this, [this] {
            // A missing storage system counts as a first run too. Start amounts go first, since
            // they overwrite the balance and would wipe out pending coins already added to it.
            if (!_storageSystem || !_storageSystem->Loaded()) {
                SetDefaultValues();
            }
            SetRemainingValues();
        });
    }
}

void CurrencyManager::OnDisable() {
    if (_onSystemsInitialized) {
        _onSystemsInitialized->Unsubscribe(*this);
    }
}

void CurrencyManager::SetDefaultValues() {
    for (const auto& entry : _currencies) {
        if (entry.currency && entry.startCurrency) {
            entry.currency->SetValue(entry.startCurrency->Value());
        }
    }
    if (_coinsOwned && _startCoins) {
        _coinsOwned->SetValue(_startCoins->Value());
    }
}

void CurrencyManager::SetRemainingValues() {
    if (!_coinsToAward) {
        return;
    }
    const int pending = _coinsToAward->Value();
    if (pending == 0) {
        return;
    }
    // With 100 coins owned and 7 pending, the balance becomes 107 and pending 0. A negative
    // pending amount takes nothing from the balance and is just cleared.
    if (pending > 0 && _coinsOwned) {
        _coinsOwned->SetValue(_coinsOwned->Value() + pending);
    }
    _coinsToAward->SetValue(0);
}

// Matches by address, not by name; a listed resource without a cost variable is priced at 0.
int CurrencyManager::GetCostByResource(const Resource_SoftCurrency& resource) const {
    for (const auto& entry : _currencies) {
        if (entry.currency.Get() == &resource) {
            return entry.currencyCost ? entry.currencyCost->Value() : 0;
        }
    }
    throw std::invalid_argument("Resource was not found in the currency manager.");
}

}  // namespace tj
