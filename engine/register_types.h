#pragma once

namespace tj {

class Types;

/// Registers every component type of the engine under the name scenes write.
void RegisterEngineTypes(Types& types);

}  // namespace tj
