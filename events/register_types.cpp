/*
 * Registers the rewards types under their data names: the system and the milestones variable as
 * assets, the controller as a component that sits on a node.
 */
#include "events/register_types.h"

#include "engine/scene/types.h"
#include "events/rewards_app/kivora_milestones.h"
#include "events/rewards_app/kivora_milestones_controller.h"
#include "events/rewards_app/kivora_system.h"

namespace tj {

void RegisterEventsTypes(Types& types) {
    types.Asset<KivoraSystem>("KivoraSystem");
    types.Asset<KivoraMilestonesVariable>("KivoraMilestonesVariable");
    types.Component<KivoraMilestonesController>("KivoraMilestonesController");
}

}  // namespace tj
