#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/trackable.h"
#include "framework/events/event_assets.h"
#include "progression/store/local/store_service.h"

namespace tj {

class PreferenceStore;
class World;

/// Asks the player, on the test purchase sheet, whether to buy a product: the product id, its price text and
/// the answer (true: buy).
class PurchaseSheetEvent final : public Event_T3<std::string, std::string, std::function<void(bool)>> {};

/// How the local store behaves, from the setting "store.mode": `normal`; `fail` (the store never becomes
/// available, so every purchase fails as unavailable); `stall` (purchases are never answered); `refuse`
/// (every purchase is declined as though the payment were refused).
enum class LocalStoreMode { Normal, Fail, Stall, Refuse };

/// The store of this build: a purchase sheet that says it is a test and charges nothing. It lists every
/// product at its reference price in US dollars and keeps its own ledger of paid purchases that the game has
/// not yet confirmed, in the plain store under "LocalStore_Ledger", written to disk before the game hears of
/// the purchase. At every start it hands the unconfirmed ones over again, as a platform store does. Every
/// answer arrives through the world's main queue, never inside the call that asked.
class LocalStore final : public StoreService, public Trackable {
public:
    static constexpr const char* kLedgerKey = "LocalStore_Ledger";

    /// `sheet` may be null: with no sheet to ask, every purchase counts as cancelled.
    LocalStore(World& world, PreferenceStore* ledgerStore, LocalStoreMode mode, PurchaseSheetEvent* sheet);

    /// The mode named by the world's settings ("store.mode"), or normal without settings.
    [[nodiscard]] static LocalStoreMode ModeFromSettings(const World& world);

    void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener,
                    const Trackable& owner) override;
    [[nodiscard]] const StoreProduct* FindProduct(const std::string& id) const override;
    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void Purchase(const std::string& productId) override;
    void Complete(const std::string& transactionId) override;
    void ClearLedger() override;

    /// Purchases paid for and not yet confirmed, oldest first.
    [[nodiscard]] const std::vector<StorePurchase>& Unconfirmed() const { return _unconfirmed; }

private:
    void Answer(std::function<void(StoreListener&)> call);
    void Paid(const std::string& productId);
    void ReadLedger();
    void WriteLedger();

    World& _world;
    PreferenceStore* _ledgerStore;
    LocalStoreMode _mode;
    Ref<PurchaseSheetEvent> _sheet;
    [[nodiscard]] StoreListener* Listener() const { return _listenerOwner.Alive() ? _listener : nullptr; }

    StoreListener* _listener = nullptr;
    OwnerWatch _listenerOwner;
    std::map<std::string, StoreProduct> _products;
    std::vector<StorePurchase> _unconfirmed;
    long long _nextTransaction = 1;
    bool _initialized = false;
};

}  // namespace tj
