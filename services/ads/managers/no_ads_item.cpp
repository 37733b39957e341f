/*
 * Sets the shop item's visibility once in Start, then only ever hides it when the purchase event
 * or the flag reports the purchase.
 */
#include "services/ads/managers/no_ads_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void NoAdsItem::Describe(Fields& fields) {
    fields("onBoughtNoAds", _onBoughtNoAds);
    fields.Required("boughtNoAds", _boughtNoAds);
    fields("adRemovePack", _adRemovePack);
}

void NoAdsItem::Start() {
    if (_boughtNoAds->Value()) {
        RemoveItem();
    } else {
        // Without an adRemovePack variable the item counts as offered. The value is read only
        // here, so a later change to it does not alter the item.
        GetNode().SetActive(!_adRemovePack || _adRemovePack->Value());
    }
}

void NoAdsItem::OnEnable() {
    if (auto* bought = _onBoughtNoAds.Get()) {
        bought->Subscribe(*this, [this] { RemoveItem(); });
    }
    // The store sets the flag with the purchase itself; hearing it covers a purchase without the event.
    _boughtNoAds->Subscribe(*this, [this] {
        if (_boughtNoAds->Value()) {
            RemoveItem();
        }
    });
}

void NoAdsItem::OnDisable() {
    if (auto* bought = _onBoughtNoAds.Get()) {
        bought->Unsubscribe(*this);
    }
    _boughtNoAds->Unsubscribe(*this);
}

void NoAdsItem::RemoveItem() {
    // One purchase can reach this through both the event and the flag; the second call just sets
    // the same inactive state again.
    GetNode().SetActive(false);
}

}  // namespace tj
