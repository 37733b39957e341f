#pragma once

#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"

namespace tj {

class IntVariable;
class IntVariable_Configurable;
class Resource_HardCurrency;
class Resource_SoftCurrency;
class SimpleEvent;
class StorageSystem;

/// The economy's ledger of start amounts and prices: each power-up count with its start amount and coin
/// cost, the coins with theirs, and the coins earned on screen that are still flying (stored, so a flight
/// cut short by the end of the game is paid at the next start).
///
/// When every system is up it writes the start amounts on a first run and then pays the coins left in
/// flight (`SetDefaultValues`, then `SetRemainingValues`), once.
///
/// Data: `startCoins`, `coinsToAward`, `currencies` (each `{currency, startCurrency, currencyCost}`),
/// `coinsOwned`, `onSystemsInitialized`, `storageSystem`.
class CurrencyManager final : public Asset {
public:
    struct Currency {
        Ref<Resource_SoftCurrency> currency;
        Ref<IntVariable_Configurable> startCurrency;
        Ref<IntVariable_Configurable> currencyCost;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Plain sets, no reports: every power-up and the coins to their start amounts.
    void SetDefaultValues();
    /// Adds the coins still pending from an earlier flight to the balance.
    void SetRemainingValues();
    /// Throws for a resource that the ledger does not list.
    [[nodiscard]] int GetCostByResource(const Resource_SoftCurrency& resource) const;
    [[nodiscard]] const std::vector<Currency>& Currencies() const { return _currencies; }
    [[nodiscard]] Resource_HardCurrency* Coins() const { return _coinsOwned.Get(); }

private:
    Ref<IntVariable_Configurable> _startCoins;
    Ref<IntVariable> _coinsToAward;
    std::vector<Currency> _currencies;
    Ref<Resource_HardCurrency> _coinsOwned;
    Ref<SimpleEvent> _onSystemsInitialized;
    Ref<StorageSystem> _storageSystem;
};

}  // namespace tj
