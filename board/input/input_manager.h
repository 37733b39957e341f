#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tj {

class BoxCollider;
class Input;

/// Turns a press on the board into a hit on a collider. The engine's input hands it every press that no
/// UI control took, in the frame of the press; a press over one of the avoided colliders is dropped, else
/// the topmost collider under the pointer is reported to whoever listens (each bottle keeps its own). Taps
/// count on the press: holding the pointer down is one tap.
class InputManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// A press at a world point (the engine's input calls it; tests may too).
    void CheckInput(glm::vec2 worldPoint);

    Signal<BoxCollider&> OnColliderHit;

private:
    void DetectClick(glm::vec2 worldPoint);

    std::vector<Ref<BoxCollider>> _avoidCollisions;
    Ref<Input> _input;
    int _pointerSubscription = 0;
};

}  // namespace tj
