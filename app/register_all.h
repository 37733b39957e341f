#pragma once

namespace tj {

/// Registers the component and asset types of every folder of the game, once per process.
void RegisterAllTypes();

}  // namespace tj
