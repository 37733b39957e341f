/*
 * Checks each world press against the avoided colliders, then emits the single collider that a
 * second query finds. The connection to the engine's input lasts from OnEnable to OnDisable; if
 * the world has no input, nothing is connected and CheckInput can still be called directly.
 */
#include "board/input/input_manager.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/box_collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace tj {

void InputManager::Describe(Fields& fields) {
    fields("avoidCollisions", _avoidCollisions);
}

void InputManager::OnEnable() {
    _input.Reset(GetWorld().Find<Input>());
    if (auto* input = _input.Get()) {
        // The collider sent with the signal is ignored, because the avoid test needs all the
        // colliders under the point.
        _pointerSubscription = input->OnWorldPointerDown.Connect(
            *this, [this](glm::vec2 point, BoxCollider*) { CheckInput(point); });
    }
}

void InputManager::OnDisable() {
    if (auto* input = _input.Get()) {
        input->OnWorldPointerDown.Disconnect(_pointerSubscription);
    }
}

void InputManager::CheckInput(glm::vec2 worldPoint) {
    const auto hits = Physics::RaycastAll(GetWorld(), worldPoint);
    for (BoxCollider* hit : hits) {
        // One avoided collider among the hits drops the press, even if another collider was hit as
        // well.
        const bool avoided = std::any_of(_avoidCollisions.begin(), _avoidCollisions.end(),
                                         [hit](const Ref<BoxCollider>& avoid) { return avoid.Get() == hit; });
        if (avoided) {
            return;
        }
    }
    DetectClick(worldPoint);
}

void InputManager::DetectClick(glm::vec2 worldPoint) {
    if (BoxCollider* hit = Physics::Raycast(GetWorld(), worldPoint)) {
        OnColliderHit.Emit(*hit);
    }
}

}  // namespace tj
