#pragma once

#include "engine/scene/component.h"

namespace tj {

class Label;
class Resource;

/// A balance on screen: the label shows the resource's amount and follows every change, coin by coin as a
/// flight lands.
///
/// Data: `resource`, `label` (this node's when left out).
class UI_ResourceText final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    Ref<Resource> _resource;
    Ref<Label> _label;
};

}  // namespace tj
