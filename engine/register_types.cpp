/*
 * Passes the type registry to the render types, then the UI types.
 */
#include "engine/register_types.h"

#include "engine/render/render_types.h"
#include "engine/ui/ui_types.h"

namespace tj {

void RegisterEngineTypes(Types& types) {
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}  // namespace tj
