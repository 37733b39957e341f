#pragma once

namespace tj {

class Types;

/// Registers the components that stand on the whole game (start-up, the gameplay HUD).
void RegisterAppTypes(Types& types);

}  // namespace tj
