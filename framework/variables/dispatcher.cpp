/*
 * Posts actions to the world's queue and forwards the back key through a single enabled component.
 */
#include "framework/variables/dispatcher.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace tj {

void Dispatcher::RunOnMain(World& world, const Trackable& owner, std::function<void()> action) {
    world.Queue().Post(owner, std::move(action));
}

Dispatcher* Dispatcher::Instance(const World& world) {
    return world.FindFirst<Dispatcher>();
}

void Dispatcher::OnEnable() {
    auto all = GetWorld().FindAll<Dispatcher>();
    // The first dispatcher found stays. A later one destroys its node and returns before
    // connecting, so a back press is not reported twice.
    if (all.size() > 1 && all.front() != this) {
        CoreLogger.Log("Instance of Dispatcher already exists. There should be only one singleton",
                       LogSeverity::Error);
        GetNode().Destroy();
        return;
    }
    if (auto* input = GetWorld().Find<Input>()) {
        input->OnBack.Connect(*this, [this] { BackPressed(); });
    }
}

void Dispatcher::OnDisable() {
    if (auto* input = GetWorld().Find<Input>()) {
        // Undoes the connection from `OnEnable`, so enabling again does not add a second one.
        input->OnBack.DisconnectOwner(*this);
    }
}

}  // namespace tj
