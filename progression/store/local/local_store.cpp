/*
 * Plays the part of a platform store inside the game: it lists products, asks the purchase sheet
 * for a decision and reports the outcome to its listener. Answers travel through the world's
 * queue, so callers do not get them from inside their own call. A paid purchase enters the
 * unconfirmed list and the ledger before the listener hears of it, and stays there until Complete.
 * The constructor reads that ledger back, and Initialize hands over again whatever is still in it.
 */
#include "progression/store/local/local_store.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "platform/settings/service_mode.h"
#include "platform/settings/settings.h"
#include "platform/storage/preference_store.h"

namespace tj {

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return "Unknown";
}

LocalStore::LocalStore(World& world, PreferenceStore* ledgerStore, LocalStoreMode mode,
                       PurchaseSheetEvent* sheet)
    : _world(world), _ledgerStore(ledgerStore), _mode(mode), _sheet(sheet) {
    // Read at construction, so ClearLedger, which IAPSystem may call before Initialize, already
    // has the old entries to drop.
    ReadLedger();
}

LocalStoreMode LocalStore::ModeFromSettings(const World& world) {
    const auto* settings = world.Find<Settings>();
    if (settings == nullptr || !settings->Has("store.mode")) {
        return LocalStoreMode::Normal;
    }
    switch (
        ReadServiceMode(*settings, "store.mode",
                        {ServiceMode::Normal, ServiceMode::Fail, ServiceMode::Stall, ServiceMode::Refuse})) {
        case ServiceMode::Fail:
            return LocalStoreMode::Fail;
        case ServiceMode::Stall:
            return LocalStoreMode::Stall;
        case ServiceMode::Refuse:
            return LocalStoreMode::Refuse;
        case ServiceMode::Normal:
            break;
    }
    return LocalStoreMode::Normal;
}

void LocalStore::Answer(std::function<void(StoreListener&)> call) {
    _world.Queue().Post(*this, [this, call = std::move(call)] {
        // The listener is looked up when the task runs, not when it is posted; if there is none by
        // then, the answer is dropped.
        if (auto* listener = Listener()) {
            call(*listener);
        }
    });
}

void LocalStore::Initialize(std::vector<StoreProductDefinition> products, StoreListener& listener,
                            const Trackable& owner) {
    _listener = &listener;
    _listenerOwner = OwnerWatch(owner);
    // Nothing is listed and _initialized is not set in this mode, so FindProduct keeps giving
    // null.
    if (_mode == LocalStoreMode::Fail) {
        Answer([](StoreListener& target) { target.OnStoreInitializeFailed("PurchasingUnavailable"); });
        return;
    }
    for (const auto& definition : products) {
        // The shown price is built from the reference price: 4.99 becomes "$4.99" and 5 becomes
        // "$5.00". A second definition with the same id replaces the first.
        StoreProduct product{definition.id, definition.type,
                             fmt::format("${:.2f}", definition.referencePrice), "USD",
                             definition.referencePrice};
        _products[definition.id] = std::move(product);
    }
    Answer([this](StoreListener& target) {
        // Set inside the queued answer, just before the listener is told, so products can be found
        // from that moment and not earlier.
        _initialized = true;
        target.OnStoreInitialized();
        // Purchases paid in an earlier run and never confirmed come again, as a platform store restores them.
        const auto pending = _unconfirmed;
        // Walks a copy, because the listener confirms through Complete, which erases from
        // _unconfirmed while this loop is running. The listener is looked up anew for each
        // purchase, as an earlier callback may have ended it.
        for (const auto& purchase : pending) {
            if (auto* listener = Listener()) {
                listener->OnPurchaseCompleted(purchase);
            }
        }
    });
}

const StoreProduct* LocalStore::FindProduct(const std::string& id) const {
    if (!_initialized) {
        return nullptr;
    }
    auto found = _products.find(id);
    return found != _products.end() ? &found->second : nullptr;
}

void LocalStore::Purchase(const std::string& productId) {
    // Gives no answer of any kind, so the listener keeps waiting and
    // IAPSystem::PurchaseInProgress() stays true.
    if (_mode == LocalStoreMode::Stall) {
        return;
    }
    const auto* product = FindProduct(productId);
    if (product == nullptr) {
        Answer([productId](StoreListener& target) {
            target.OnPurchaseFailed(
                {productId, PurchaseFailureReason::ProductUnavailable, "Product is not listed"});
        });
        return;
    }
    if (_mode == LocalStoreMode::Refuse) {
        Answer([productId](StoreListener& target) {
            target.OnPurchaseFailed(
                {productId, PurchaseFailureReason::PaymentDeclined, "The test store refused"});
        });
        return;
    }
    // The sheet's decision is queued too, so the outcome is not handled inside the sheet's own
    // call. Each call posts its own task, and each yes makes a new transaction, so the sheet must
    // answer once per request.
    auto answer = [this, productId](bool bought) {
        _world.Queue().Post(*this, [this, productId, bought] {
            if (bought) {
                Paid(productId);
            } else if (auto* listener = Listener()) {
                listener->OnPurchaseFailed({productId, PurchaseFailureReason::UserCancelled, "Cancelled"});
            }
        });
    };
    // With nobody to show the sheet, no one can agree to pay, so the request ends as cancelled
    // instead of hanging.
    if (_sheet.Get() == nullptr || !_sheet->HasListeners()) {
        answer(false);
        return;
    }
    _sheet->Invoke(productId, product->localizedPrice, answer);
}

void LocalStore::Paid(const std::string& productId) {
    // With the counter at 7 the purchase becomes "local-7" and the ledger stores 8 as the next
    // number. Keeping the counter on disk matters because IAPSystem recognises repeats by this id:
    // a reused one would be confirmed without being delivered.
    StorePurchase purchase{productId, fmt::format("local-{}", _nextTransaction++), "test"};
    _unconfirmed.push_back(purchase);
    // The ledger reaches the disk before the game hears of the purchase: a stop in between loses nothing.
    WriteLedger();
    // Without a listener the purchase simply stays in the ledger and is reported by the next
    // Initialize.
    if (auto* listener = Listener()) {
        listener->OnPurchaseCompleted(purchase);
    }
}

void LocalStore::Complete(const std::string& transactionId) {
    const auto removed = std::erase_if(
        _unconfirmed, [&](const StorePurchase& purchase) { return purchase.transactionId == transactionId; });
    // An id that is not in the list, such as one confirmed twice, causes no write.
    if (removed > 0) {
        WriteLedger();
    }
}

void LocalStore::ClearLedger() {
    // Both copies have to go: with only the stored text deleted, Initialize would still hand over
    // the entries read at construction.
    _unconfirmed.clear();
    if (_ledgerStore != nullptr) {
        _ledgerStore->Delete(kLedgerKey);
        (void)_ledgerStore->Flush();
    }
}

void LocalStore::ReadLedger() {
    if (_ledgerStore == nullptr) {
        return;
    }
    const auto text = _ledgerStore->Text(kLedgerKey);
    if (!text) {
        return;
    }
    // Parsing with exceptions turned off yields a discarded value for broken text. That is not an
    // object, so a damaged ledger is treated like a missing one.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        return;
    }
    _nextTransaction = json.value("next", 1LL);
    for (const auto& entry : json.value("pending", nlohmann::json::array())) {
        _unconfirmed.push_back({entry.value("product", ""), entry.value("transaction", ""), "test"});
    }
}

void LocalStore::WriteLedger() {
    if (_ledgerStore == nullptr) {
        return;
    }
    // The whole ledger is rewritten each time, so confirmed purchases vanish by not being listed.
    // After "local-7" is paid it holds next 8 and one pending entry; after Complete it holds next
    // 8 and an empty list.
    auto pending = nlohmann::json::array();
    for (const auto& purchase : _unconfirmed) {
        pending.push_back({{"product", purchase.productId}, {"transaction", purchase.transactionId}});
    }
    const nlohmann::json ledger{{"next", _nextTransaction}, {"pending", pending}};
    _ledgerStore->SetText(kLedgerKey, ledger.dump());
    (void)_ledgerStore->Flush();
}

}  // namespace tj
