#pragma once

#include "engine/scene/component.h"
#include "progression/chest/reward.h"

namespace tj {

class Image;
class Label;

/// One reward line of a reward popup: the resource's picture and "x" + its amount.
///
/// Data: `iconImage`, `amountText`.
class UI_ResourceReward final : public Component {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] const ResourceReward& ResourceItem() const { return _resourceItem; }
    void SetResourceItem(const ResourceReward& reward);
    void UpdateView();

private:
    Ref<Image> _iconImage;
    Ref<Label> _amountText;
    ResourceReward _resourceItem;
};

}  // namespace tj
