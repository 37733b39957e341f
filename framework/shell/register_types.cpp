#include "framework/shell/register_types.h"

#include "engine/scene/types.h"
#include "framework/shell/time/cloud_time_system.h"
#include "framework/shell/time/time_system.h"
#include "framework/shell/time/time_updater.h"
#include "framework/shell/time/timer_variable.h"
#include "framework/shell/time/timer_with_offset_variable.h"

namespace tj {

void RegisterShellTypes(Types& types) {
    types.Asset<CloudTimeSystem>("CloudTimeSystem");
    types.Asset<TimeSystem>("TimeSystem");
    types.Component<TimeUpdater>("TimeUpdater");
    types.Asset<TimerVariable>("TimerVariable");
    types.Asset<TimerWithOffsetVariable>("TimerWithOffsetVariable");
    types.Asset<TimeOffsetVariable>("TimeOffsetVariable");
}

}  // namespace tj
