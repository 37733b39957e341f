/*
 * Routes pause notices to the owner's callback, choosing the source at the moment of listening:
 * the event asset if one is set, else the bus found through the owner's world. Both paths drop the
 * owner's earlier subscription before adding the new one.
 */
#include "framework/shell/time/pause_listener.h"

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

// With neither an asset nor a bus the callback is dropped and the owner hears no pauses.
void PauseListener::Listen(QuorvelSystem& owner, std::function<void(bool)> onPause) {
    if (_pauseEvent) {
        _pauseEvent->Unsubscribe(owner);
        _pauseEvent->Subscribe(owner, std::move(onPause));
    } else if (auto* bus = Facade::Instance(owner.GetWorld())) {
        bus->RemoveSubscribers(ApplicationSubsystemEvents::OnApplicationPause, owner);
        bus->AddSubscriber<bool>(
            ApplicationSubsystemEvents::OnApplicationPause,
            [onPause = std::move(onPause)](const bool& pause) { onPause(pause); }, owner);
    }
}

void PauseListener::Stop(QuorvelSystem& owner) {
    if (_pauseEvent) {
        _pauseEvent->Unsubscribe(owner);
    }
}

}  // namespace tj
