#pragma once

#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"

namespace tj {

/// Hands the window's pause, focus and quit to the bus as `ApplicationSubsystemEvents`, so that saves,
/// time stamps and notifications can follow them. The game calls these from its application events.
struct ApplicationBridge {
    static void Paused(World& world, bool paused) {
        Facade::CreateInstance(world).Notify(ApplicationSubsystemEvents::OnApplicationPause, paused);
    }
    static void Focused(World& world, bool focused) {
        Facade::CreateInstance(world).Notify(ApplicationSubsystemEvents::OnApplicationFocus, focused);
    }
    static void Quitting(World& world) { Facade::CreateInstance(world).Notify(ApplicationSubsystemEvents::OnApplicationQuit); }
};

}  // namespace tj
