#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tj {

class Button;

/// Lays a refill offer over each power-up button of the board. The board knows nothing of coins or ads, so
/// its buttons stay plain, and the offers are built under them when this component starts: each entry names
/// a button and the prefab of its offer (which names the button's resource).
///
/// Data: `refills` (each `{button, prefab}`).
class UI_RefillsPlacer final : public Component {
public:
    struct Refill {
        Ref<Button> button;
        std::string prefab;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Start() override;

private:
    std::vector<Refill> _refills;
};

}  // namespace tj
