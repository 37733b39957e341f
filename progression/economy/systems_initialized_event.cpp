/*
 * Relays a bus event to this asset's own subscribers, creating the bus if needed.
 */
#include "progression/economy/systems_initialized_event.h"

#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"

namespace tj {

void SystemsInitializedEvent::OnEnable() {
    Facade::CreateInstance(GetWorld())
        .AddSubscriber(
            InitializerEvents::AllSystemsInitialized,
            [this] {
                // Set before Invoke and never cleared, so enabling the asset again raises nothing.
                if (!_fired) {
                    _fired = true;
                    Invoke();
                }
            },
            *this, /*singleUse=*/true, /*history=*/true);
}

}  // namespace tj
