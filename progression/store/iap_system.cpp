/*
 * Takes a purchase from the shop's button to the awarded goods and saves the steps on the way.
 * TryPurchase leads through PurchaseItem to the store, which answers with OnPurchaseCompleted or
 * OnPurchaseFailed. A new purchase is recorded, saved and confirmed to the store, then passes
 * through Deliver to Award. The undelivered list ties these steps together: an entry is added
 * before the store is told, leaves in the same save as the goods, and is picked up by Initialize
 * if the game stopped in between.
 */
#include "progression/store/iap_system.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/logging/log.h"
#include "framework/shell/back/generic_popup.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "platform/storage/preference_store.h"
#include "progression/economy/resource.h"
#include "progression/economy/systems_initialized_event.h"
#include "progression/store/purchase_records.h"

namespace tj {
namespace {

constexpr ChannelLogger IAPLogger{"IAP"};

}  // namespace

void PackReward::Describe(Fields& fields) {
    fields("resource", resource);
    fields("amount", amount);
}

void IAPSystem_Pack::Describe(Fields& fields) {
    fields("iapSystem", _iapSystem);
    fields.Enum("productType", _type,
                {{"consumable", StoreProductType::Consumable},
                 {"nonConsumable", StoreProductType::NonConsumable},
                 {"subscription", StoreProductType::Subscription}});
    fields("priceEUR", _priceEUR);
    fields("priceUSD", _priceUSD);
    fields("code", _code);
    fields("locale", _locale);
    fields("rewards", _rewards);
    fields("noAds", _noAds);
}

// Gives the same "-" without a system as the system itself gives for a product the store does not
// list, so the shop has one placeholder for both.
std::string IAPSystem_Pack::LocalizedPriceString() const {
    return _iapSystem ? _iapSystem->GetLocalizedPriceString(_code) : "-";
}

// Without a system this does nothing at all: no failure event is raised and no popup opens.
void IAPSystem_Pack::TryPurchase() {
    if (_iapSystem) {
        _iapSystem->PurchaseItem(_code);
    }
}

// Makes no save call of its own. IAPSystem::Award walks the same rewards afterwards and writes
// their resources together with the cleared undelivered mark. A reward without a resource is
// skipped in both places.
void IAPSystem_Pack::InstantAwardItems(const std::string& source) {
    for (const auto& reward : _rewards) {
        if (auto* resource = reward.resource.Get()) {
            resource->Award(reward.amount, source);
        }
    }
    // The no-ads switch is the system's own variable; it sets it beside this award.
}

void IAPSystem::Describe(Fields& fields) {
    QuorvelSystem::Describe(fields);
    fields("productPacks", _productPacks);
    fields("skipPurchaseFailPopup", _skipPurchaseFailPopup);
    fields("purchaseFailedEvent", _purchaseFailedEvent);
    fields("purchaseSucceededEvent", _purchaseSucceededEvent);
    fields("popupOpen", _popupOpen);
    fields("popupClose", _popupClose);
    fields("iapRevenue", _iapRevenue);
    fields("purchasesData", _purchasesData);
    fields("undeliveredPurchases", _undeliveredPurchases);
    fields("boughtNoAds", _boughtNoAds);
    fields("forceConsumeProducts", _forceConsumeProducts);
    fields("onSystemsInitialized", _onSystemsInitialized);
    fields("purchaseSheet", _purchaseSheet);
}

void IAPSystem::Initialize() {
    QuorvelSystem::Initialize();
    auto& world = GetWorld();
    // A store found in the world is only borrowed. The local one is owned by _localStore, and
    // _store points at whichever is in use. Without platform access the local store gets no ledger
    // storage and remembers unconfirmed purchases only for this run.
    _store = world.Find<StoreService>();
    if (_store == nullptr) {
        auto* access = PlatformAccess::Of(world);
        _localStore = std::make_unique<LocalStore>(world, access != nullptr ? access->plainStore : nullptr,
                                                   LocalStore::ModeFromSettings(world), _purchaseSheet.Get());
        _store = _localStore.get();
    }
    // Read once into a local, because the wipe, the product types and the reset near the end must
    // all act on the same answer.
    const bool forceConsume = _forceConsumeProducts && _forceConsumeProducts->Value();
    if (forceConsume) {
        // Only the store's own books are wiped: the player's saves stay.
        _store->ClearLedger();
    }
    if (_productPacks.empty()) {
        IAPLogger.Log("There are no products to initialize the billing system with.", LogSeverity::Warning);
    }
    std::vector<StoreProductDefinition> products;
    for (const auto& pack : _productPacks) {
        if (pack) {
            // Under the force switch the store is told that every product is consumable, while the
            // pack keeps its own type. The checks on pack->Type() in this class are therefore not
            // affected.
            products.push_back(
                {pack->Code(), forceConsume ? StoreProductType::Consumable : pack->Type(), pack->PriceUSD()});
        }
    }
    // The system is passed twice: as the listener that gets the answers, and as the owner whose
    // lifetime the store can watch. LocalStore posts its first answer to the world's queue, so it
    // does not call back from inside this line.
    _store->Initialize(std::move(products), *this, *this);
    // Gives an existing revenue total a matching history entry. With a total of 12.98 and an empty
    // history, one entry of 12.98 is added. The history is then no longer empty, so a later start
    // does not add it again. The total itself is unchanged, which is why only the history is
    // saved.
    if (_purchasesData && _iapRevenue && _purchasesData->Value().purchasesData.empty() &&
        _iapRevenue->Value() != 0) {
        auto history = _purchasesData->Value();
        history.purchasesData.push_back({"before_update",
                                         static_cast<std::int64_t>(world.GetClock().UnixSeconds()),
                                         _iapRevenue->Value(), ""});
        _purchasesData->SetValue(std::move(history));
        SaveTogether({_purchasesData.Get()});
    }
    MarkInitialized(SystemInitializationStatus::Ok);
    if (forceConsume) {
        _forceConsumeProducts->SetValue(false);
    }
    // Goods paid for in an earlier run whose award never reached the disk.
    if (_undeliveredPurchases) {
        // Deliver leaves this list alone. Entries are erased in Award, which the scheduler runs
        // later, so the loop does not lose its place. A purchase the store also hands over again
        // finds its entry here and is only confirmed, not delivered a second time.
        for (const auto& entry : _undeliveredPurchases->Value().entries) {
            Deliver(entry.packCode, entry.transactionId);
        }
    }
}

// Refusals found here are reported at once through OnPurchaseFailed, without asking the store, so
// the caller sees the same event as for a failure the store reports.
void IAPSystem::PurchaseItem(const std::string& productId) {
    if (_store == nullptr || !_store->IsInitialized()) {
        OnPurchaseFailed(
            {productId, PurchaseFailureReason::PurchasingUnavailable, "Store controller is null"});
        return;
    }
    if (_store->FindProduct(productId) == nullptr) {
        OnPurchaseFailed({productId, PurchaseFailureReason::ProductUnavailable, "Product is null"});
        return;
    }
    // Set before the call, so that a store answering from inside Purchase already finds it. Both
    // answers clear it, and both read it first to tell a purchase started here from one the store
    // restores by itself.
    _purchaseInProgress = true;
    _store->Purchase(productId);
}

// LocalStore lists nothing until its initialization answer has run, so a price asked for earlier
// than that is "-" and has to be read again later.
std::string IAPSystem::GetLocalizedPriceString(const std::string& productId) const {
    const auto* product = _store != nullptr ? _store->FindProduct(productId) : nullptr;
    if (product == nullptr) {
        return "-";
    }
    return product->localizedPrice;
}

// Compares with each pack's current code, which SetData can replace at run time. If two packs
// share a code, the first in the list wins.
IAPSystem_Pack* IAPSystem::FindPack(const std::string& code) const {
    for (const auto& pack : _productPacks) {
        if (pack && pack->Code() == code) {
            return pack.Get();
        }
    }
    return nullptr;
}

void IAPSystem::OnStoreInitialized() {
    IAPLogger.Log("Restore successful: True", LogSeverity::Info);
}

void IAPSystem::OnStoreInitializeFailed(const std::string& reason) {
    IAPLogger.Log("IAP System failed to initialize. Reason:" + reason, LogSeverity::Error);
}

// Without the undelivered variable nothing counts as waiting, and the purchase history is then the
// only guard against a repeated transaction.
bool IAPSystem::IsUndelivered(const std::string& transactionId) const {
    if (!_undeliveredPurchases) {
        return false;
    }
    for (const auto& entry : _undeliveredPurchases->Value().entries) {
        if (entry.transactionId == transactionId) {
            return true;
        }
    }
    return false;
}

void IAPSystem::OnPurchaseCompleted(const StorePurchase& purchase) {
    IAPLogger.Log("Successfully purchased \"" + purchase.productId + "\".", LogSeverity::Info);
    // Kept before the flag is cleared, because the subscription branch below still needs to know
    // whether the player had just asked for this purchase.
    const bool wasInProgress = _purchaseInProgress;
    _purchaseInProgress = false;
    auto* pack = FindPack(purchase.productId);
    if (pack == nullptr) {
        _store->Complete(purchase.transactionId);
        return;
    }
    // Suppose the game stops after the save below but before Complete. At the next start the store
    // reports the same transaction, which is found in the saved records, so no second history
    // entry or revenue is added. The goods come from the loop in Initialize, not from this call.
    const bool known = (_purchasesData && _purchasesData->Value().HasTransaction(purchase.transactionId)) ||
                       IsUndelivered(purchase.transactionId);
    if (known) {
        // Handed over again after a stop: already recorded, and delivered or waiting for delivery.
        _store->Complete(purchase.transactionId);
        return;
    }
    // A subscription reported while no purchase is running is a restored one. It adds no history,
    // revenue or undelivered entry, and is delivered without a transaction id, so Award has no
    // mark to remove.
    if (pack->Type() == StoreProductType::Subscription && !wasInProgress) {
        _store->Complete(purchase.transactionId);
        Deliver(pack->Code(), {});
        return;
    }
    // Collects what changes, so that one save holds all of it. The order that follows matters:
    // save, then confirm, then deliver. Confirming first would leave a moment in which neither the
    // store nor the save knows of a paid purchase.
    std::vector<SerializedVariable*> written;
    if (_purchasesData) {
        auto history = _purchasesData->Value();
        history.purchasesData.push_back({pack->Code(),
                                         static_cast<std::int64_t>(GetWorld().GetClock().UnixSeconds()),
                                         pack->PriceUSD(), purchase.transactionId});
        _purchasesData->SetValue(std::move(history));
        written.push_back(_purchasesData.Get());
    }
    if (_iapRevenue) {
        _iapRevenue->SetValue(_iapRevenue->Value() + pack->PriceUSD());
        written.push_back(_iapRevenue.Get());
    }
    if (_undeliveredPurchases) {
        auto undelivered = _undeliveredPurchases->Value();
        undelivered.entries.push_back({pack->Code(), purchase.transactionId});
        _undeliveredPurchases->SetValue(std::move(undelivered));
        written.push_back(_undeliveredPurchases.Get());
    }
    SaveTogether(written);
    _store->Complete(purchase.transactionId);
    Deliver(pack->Code(), purchase.transactionId);
}

void IAPSystem::Deliver(const std::string& code, const std::string& transactionId) {
    // Captures copies, since this may run long after the call, when the strings behind the
    // references could have changed or gone.
    auto deliver = [this, code, transactionId] {
        if (_purchaseSucceededEvent) {
            _purchaseSucceededEvent->Invoke(code);
        }
        GetWorld().GetScheduler().After(*this, kAwardDelay,
                                        [this, code, transactionId] { Award(code, transactionId); });
    };
    // Until the other systems are ready, the success event and the award both wait, and the entry
    // stays marked as undelivered on disk meanwhile.
    if (_onSystemsInitialized && !_onSystemsInitialized->Fired()) {
        // The id is known only once Subscribe has returned, after the handler was built. The
        // shared integer lets the handler read it later and unsubscribe itself, so the goods are
        // delivered once.
        auto id = std::make_shared<int>(0);
        *id = _onSystemsInitialized->Subscribe(*this, [this, id, deliver] {
            _onSystemsInitialized->Unsubscribe(*id);
            deliver();
        });
        return;
    }
    deliver();
}

void IAPSystem::Award(const std::string& code, const std::string& transactionId) {
    IAPLogger.Log("AwardItemsFromRestoredTransaction: " + code, LogSeverity::Info);
    std::vector<SerializedVariable*> written;
    // Removes the mark in memory only; the disk still has it until the save at the end. A stop
    // before that save leaves the mark in place and the goods unsaved, so the next start delivers
    // them again from the beginning.
    if (_undeliveredPurchases && !transactionId.empty()) {
        auto undelivered = _undeliveredPurchases->Value();
        std::erase_if(undelivered.entries,
                      [&](const auto& entry) { return entry.transactionId == transactionId; });
        _undeliveredPurchases->SetValue(std::move(undelivered));
        written.push_back(_undeliveredPurchases.Get());
    }
    auto* pack = FindPack(code);
    // The mark's removal is saved here as well, so a code without a pack is not tried again at the
    // next start.
    if (pack == nullptr) {
        IAPLogger.Log("Could not find a pack with id: " + code, LogSeverity::Error);
        SaveTogether(written);
        return;
    }
    pack->InstantAwardItems("purchase");
    for (const auto& reward : pack->Rewards()) {
        if (auto* resource = reward.resource.Get()) {
            written.push_back(resource);
        }
    }
    // Only ever switches the variable on: a pack without the flag leaves an earlier no-ads
    // purchase as it is.
    if (pack->NoAds() && _boughtNoAds) {
        _boughtNoAds->SetValue(true);
        written.push_back(_boughtNoAds.Get());
    }
    SaveTogether(written);
}

void IAPSystem::OnPurchaseFailed(const StoreFailure& failure) {
    const auto* pack = FindPack(failure.productId);
    // A subscription that fails while no purchase is running gets no popup, though the event and
    // the log line still follow. This has to be worked out before the flag is cleared below.
    const bool restoredSubscription =
        pack != nullptr && pack->Type() == StoreProductType::Subscription && !_purchaseInProgress;
    // The failure reason is not consulted, so a cancelled purchase opens the same popup as a
    // declined payment.
    if (!restoredSubscription && !_skipPurchaseFailPopup && _popupOpen) {
        std::vector<GenericPopupButton> buttons;
        buttons.push_back({GenericButtonColor::None, "ok", [this] {
                               if (_popupClose) {
                                   _popupClose->Invoke();
                               }
                           }});
        _popupOpen->Invoke("purchase_fail_title", "purchase_fail_message", buttons);
    }
    _purchaseInProgress = false;
    if (_purchaseFailedEvent) {
        _purchaseFailedEvent->Invoke();
    }
    IAPLogger.Log(fmt::format("Purchase of {} failed: {} ({})", failure.productId,
                              PurchaseFailureReasonName(failure.reason), failure.message),
                  LogSeverity::Warning);
}

void IAPSystem::SaveTogether(const std::vector<SerializedVariable*>& variables) {
    auto* access = PlatformAccess::Of(GetWorld());
    if (access == nullptr || access->saveStore == nullptr) {
        return;
    }
    for (auto* variable : variables) {
        // Variables without a key have no place in the save store and are passed over.
        if (variable != nullptr && !variable->Key().empty()) {
            access->saveStore->SetText(variable->Key(), variable->Serialized_Save());
        }
    }
    if (auto flushed = access->saveStore->Flush(); !flushed) {
        IAPLogger.Log("Saving a purchase failed: " + flushed.error, LogSeverity::Error);
    }
}

}  // namespace tj
