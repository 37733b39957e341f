#include "framework/variables/dispatcher.h"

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
    if (all.size() > 1 && all.front() != this) {
        CoreLogger.Log("Instance of Dispatcher already exists. There should be only one singleton", LogSeverity::Error);
        GetNode().Destroy();
    }
}

void Dispatcher::OnDisable() {}

}  // namespace tj
