#pragma once

namespace tj {

class Types;

/// Registers every component and asset type of the shell under the name data writes, and its bus handlers.
void RegisterShellTypes(Types& types);

}  // namespace tj
