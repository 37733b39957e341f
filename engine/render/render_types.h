#pragma once

namespace tj {

class Types;

/// Registers the drawing and physics components (SpriteRenderer, Line, ParticleSystem, Camera,
/// BoxCollider, MaterialValues) under the names scenes write.
void RegisterRenderTypes(Types& types);

}  // namespace tj
