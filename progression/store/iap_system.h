#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "framework/systems/quorvel_system.h"
#include "progression/store/local/local_store.h"

namespace tj {

class BoolVariable;
class FloatVariable;
class IAPSystem;
class PopupEvent;
class PurchasesDataVariable;
class Resource;
class SerializedVariable;
class SimpleEvent;
class StringEvent;
class SystemsInitializedEvent;
class UndeliveredPurchasesVariable;

/// One reward of a pack: how many of a resource.
struct PackReward {
    Ref<Resource> resource;
    int amount = 0;
    void Describe(Fields& fields);
};

/// A product the game sells: its store code, kind, reference prices (for revenue, not for display), the name
/// key shown in the shop, its rewards and whether it removes the ads.
///
/// Data: `iapSystem`, `productType` (consumable, 1 non-consumable, 2 subscription), `priceEUR`, `priceUSD`,
/// `code`, `locale`, `rewards` (`{resource, amount}`), `noAds`.
class IAPSystem_Pack : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] const std::string& Code() const { return _code; }
    [[nodiscard]] const std::string& Locale() const { return _locale; }
    [[nodiscard]] const std::vector<PackReward>& Rewards() const { return _rewards; }
    [[nodiscard]] bool NoAds() const { return _noAds; }
    [[nodiscard]] StoreProductType Type() const { return _type; }
    [[nodiscard]] float PriceUSD() const { return _priceUSD; }
    [[nodiscard]] float PriceEUR() const { return _priceEUR; }
    [[nodiscard]] std::string LocalizedPriceString() const;
    [[nodiscard]] IAPSystem* System() const { return _iapSystem.Get(); }

    void TryPurchase();
    /// Gives every reward with `source` and, for a no-ads pack, switches the ads off for good.
    virtual void InstantAwardItems(const std::string& source);

protected:
    /// For a pack whose contents are tuned elsewhere: the store then gives and saves these.
    void SetRewards(std::vector<PackReward> rewards) { _rewards = std::move(rewards); }
    /// Replaces the product's kind and reference prices.
    void SetProduct(StoreProductType type, float priceUSD, float priceEUR) {
        _type = type;
        _priceUSD = priceUSD;
        _priceEUR = priceEUR;
    }
    /// Replaces the inventory record: code, name key, no-ads flag and rewards, all four together.
    void SetData(std::string code, std::string locale, bool noAds, std::vector<PackReward> rewards) {
        _code = std::move(code);
        _locale = std::move(locale);
        _noAds = noAds;
        _rewards = std::move(rewards);
    }

private:
    Ref<IAPSystem> _iapSystem;
    StoreProductType _type = StoreProductType::Consumable;
    float _priceEUR = 0;
    float _priceUSD = 0;
    std::string _code;
    std::string _locale;
    std::vector<PackReward> _rewards;
    bool _noAds = false;
};

/// Sells the game's packs through the platform store (the world's `StoreService`, or else the local test
/// store) and makes sure that every paid purchase is given exactly once. A purchase the store reports is
/// first written down twice in one save: in the history and as undelivered. Only then is the store told
/// that it is done. The goods follow 0.1 s after the success event (so a shop's feedback starts first), and
/// the same save write that holds them clears the undelivered mark; whatever is still marked at the next
/// start is delivered then. A purchase the store hands over again (same transaction) is only confirmed.
///
/// Data: `productPacks`, `skipPurchaseFailPopup`, `purchaseFailedEvent`, `purchaseSucceededEvent`,
/// `popupOpen`, `popupClose`, `iapRevenue`, `purchasesData`, `undeliveredPurchases`, `boughtNoAds`,
/// `forceConsumeProducts`, `onSystemsInitialized`, `purchaseSheet`, and the system's fields.
class IAPSystem final : public QuorvelSystem, public StoreListener {
public:
    static constexpr double kAwardDelay = 0.1;

    void Describe(Fields& fields) override;
    void Initialize() override;

    void PurchaseItem(const std::string& productId);
    [[nodiscard]] std::string GetLocalizedPriceString(const std::string& productId) const;
    [[nodiscard]] IAPSystem_Pack* FindPack(const std::string& code) const;
    [[nodiscard]] bool PurchaseInProgress() const { return _purchaseInProgress; }
    [[nodiscard]] StoreService* Store() const { return _store; }

    void OnStoreInitialized() override;
    void OnStoreInitializeFailed(const std::string& reason) override;
    void OnPurchaseCompleted(const StorePurchase& purchase) override;
    void OnPurchaseFailed(const StoreFailure& failure) override;

private:
    void Deliver(const std::string& code, const std::string& transactionId);
    void Award(const std::string& code, const std::string& transactionId);
    [[nodiscard]] bool IsUndelivered(const std::string& transactionId) const;
    /// Writes the variables into the save store in one flush, so they reach the disk together or not at all.
    void SaveTogether(const std::vector<SerializedVariable*>& variables);

    std::vector<Ref<IAPSystem_Pack>> _productPacks;
    bool _skipPurchaseFailPopup = false;
    Ref<SimpleEvent> _purchaseFailedEvent;
    Ref<StringEvent> _purchaseSucceededEvent;
    Ref<PopupEvent> _popupOpen;
    Ref<SimpleEvent> _popupClose;
    Ref<FloatVariable> _iapRevenue;
    Ref<PurchasesDataVariable> _purchasesData;
    Ref<UndeliveredPurchasesVariable> _undeliveredPurchases;
    Ref<BoolVariable> _boughtNoAds;
    Ref<BoolVariable> _forceConsumeProducts;
    Ref<SystemsInitializedEvent> _onSystemsInitialized;
    Ref<PurchaseSheetEvent> _purchaseSheet;

    std::unique_ptr<LocalStore> _localStore;
    StoreService* _store = nullptr;
    bool _purchaseInProgress = false;
};

}  // namespace tj
