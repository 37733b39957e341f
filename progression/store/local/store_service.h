#pragma once

#include <string>
#include <vector>

#include "engine/core/trackable.h"

namespace tj {

/// What kind of product the store sells: used up when bought, owned for good, or renewed.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// Why the store turned a purchase down.
enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};

[[nodiscard]] const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

/// A product as the game registers it: its id, its kind and the reference price that the local store
/// lists it at.
struct StoreProductDefinition {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    double referencePrice = 0;
};

/// A product as the store lists it, with its price in the player's currency.
struct StoreProduct {
    std::string id;
    StoreProductType type = StoreProductType::Consumable;
    std::string localizedPrice;
    std::string currencyCode;
    double price = 0;
};

/// A paid purchase that the game has not yet confirmed. The store hands it over again at every start until
/// the game calls `Complete` with its transaction id.
struct StorePurchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

struct StoreFailure {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

/// What the store tells the game, always later than the call that caused it and on the main thread, and
/// only while the listener's owner lives.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed(const std::string& reason) = 0;
    virtual void OnPurchaseCompleted(const StorePurchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreFailure& failure) = 0;
};

/// The platform store as the game sees it: it lists the game's products, sells them and keeps every paid
/// purchase until the game says that it has delivered it, so a purchase survives the game stopping at any
/// moment. Answers come asynchronously, as a vendor's would.
class StoreService {
public:
    virtual ~StoreService() = default;
    virtual void Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener,
                            const Trackable& owner) = 0;
    /// None before the store has initialised, or for a product it does not list.
    [[nodiscard]] virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    /// The game has delivered the purchase: the store forgets it.
    virtual void Complete(const std::string& transactionId) = 0;
    /// Forgets every unconfirmed purchase: a testing switch that starts the store's books afresh.
    virtual void ClearLedger() = 0;
};

}  // namespace tj
