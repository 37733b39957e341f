#pragma once

#include <vector>

#include "framework/ui/ui_behaviour.h"

namespace tj {

class Rect;

/// Shows its targets only on a QA device, asked each time its screen opens, so the developer tools stay out
/// of a player's sight. Without a QA-device handler on the bus no device counts as one.
///
/// Data: `targets`.
class UIBehaviour_QADeviceOnly final : public UIBehaviour_Component {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Activated() override;

private:
    void Apply();

    std::vector<Ref<Rect>> _targets;
};

}  // namespace tj
