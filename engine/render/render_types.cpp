/*
 * Binds each component class to a string separate from its C++ name, so a class can be renamed
 * freely, while changing a string breaks the scenes that use it.
 */
#include "engine/render/render_types.h"

#include "engine/render/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line.h"
#include "engine/render/material_values.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/types.h"

namespace tj {

void RegisterRenderTypes(Types& types) {
    types.Component<Camera>("Camera");
    types.Component<SpriteRenderer>("SpriteRenderer");
    types.Component<Line>("Line");
    types.Component<ParticleSystem>("ParticleSystem");
    types.Component<MaterialValues>("MaterialValues");
    types.Component<BoxCollider>("BoxCollider");
}

}  // namespace tj
