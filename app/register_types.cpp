/*
 * Registers GameStartup under its own name in the registry that RegisterAllTypes passes in.
 */
#include "app/register_types.h"

#include "app/startup/game_startup.h"
#include "engine/scene/types.h"

namespace tj {

void RegisterAppTypes(Types& types) {
    types.Component<GameStartup>("GameStartup");
}

}  // namespace tj
