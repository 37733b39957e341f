/*
 * Keeps a copy of one reward and redraws the line's picture and amount from it each time a new
 * reward is set.
 */
#include "progression/offers/ui_resource_reward.h"

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/economy/resource.h"

namespace tj {

void UI_ResourceReward::Describe(Fields& fields) {
    fields("iconImage", _iconImage);
    fields("amountText", _amountText);
}

void UI_ResourceReward::SetResourceItem(const ResourceReward& reward) {
    _resourceItem = reward;
    UpdateView();
}

void UI_ResourceReward::UpdateView() {
    // A reward without a resource passes a null sprite but still writes its amount: a total of 3
    // reads "x3".
    const auto* resource = _resourceItem.baseReward.resourceItem.Get();
    if (_iconImage) {
        _iconImage->SetSprite(resource != nullptr ? resource->Image() : nullptr);
    }
    if (_amountText) {
        _amountText->SetText("x" + std::to_string(_resourceItem.TotalAmount()));
    }
}

}  // namespace tj
