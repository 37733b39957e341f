#pragma once

#include <functional>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace tj {

class World;

/// Brings work to the main thread. `RunOnMain` queues an action on the world's main queue, under its lock,
/// from any thread and also before any dispatcher component exists; the action runs at the next frame's
/// drain, never inside the call, and not at all once its owner is gone. The component in the first scene
/// also reports the back key as `OnBackPressed`.
class Dispatcher final : public Component {
public:
    static void RunOnMain(World& world, const Trackable& owner, std::function<void()> action);
    [[nodiscard]] static Dispatcher* Instance(const World& world);

    void OnEnable() override;
    void OnDisable() override;
    /// Raised when the back key went down.
    Signal<> OnBackPressed;
    void BackPressed() { OnBackPressed.Emit(); }
};

}  // namespace tj
