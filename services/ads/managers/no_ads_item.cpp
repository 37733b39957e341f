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
        GetNode().SetActive(!_adRemovePack || _adRemovePack->Value());
    }
}

void NoAdsItem::OnEnable() {
    if (auto* bought = _onBoughtNoAds.Get()) {
        bought->Subscribe(*this, [this] { RemoveItem(); });
    }
}

void NoAdsItem::OnDisable() {
    if (auto* bought = _onBoughtNoAds.Get()) {
        bought->Unsubscribe(*this);
    }
}

void NoAdsItem::RemoveItem() {
    GetNode().SetActive(false);
}

}  // namespace tj
