#pragma once

#include "engine/scene/component.h"

namespace tj {

class BoolVariable;
class SimpleEvent;

/// The shop's no-ads item: shown only while the no-ads pack is offered and not yet bought, and gone the
/// moment it is bought (the purchase event or the flag itself, whichever comes first).
///
/// Data: `onBoughtNoAds`, `boughtNoAds`, `adRemovePack` (the pack is offered).
class NoAdsItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RemoveItem();

private:
    Ref<SimpleEvent> _onBoughtNoAds;
    Ref<BoolVariable> _boughtNoAds;
    Ref<BoolVariable> _adRemovePack;
};

}  // namespace tj
