#pragma once

#include "engine/scene/component.h"

namespace tj {

class BottleClickEvent;
class BottleController;
class BoolVariable;
class BoxCollider;
class InputManager;

/// A bottle's tap area: it hears every collider hit of the board's input manager, keeps the ones on its
/// own collider and, while play is on, raises the bottle-click event with its bottle.
class BottleClick final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClick(BoxCollider& collider);

private:
    Ref<InputManager> _inputManager;
    Ref<BottleController> _bottleController;
    Ref<BoxCollider> _bottleCollider;
    Ref<BoolVariable> _isGameOn;
    Ref<BottleClickEvent> _onBottleClick;
    int _hitSubscription = 0;
};

}  // namespace tj
