#pragma once

namespace tj {

class Types;

/// Registers every component and asset type of the framework under the name data writes.
void RegisterFrameworkTypes(Types& types);

}  // namespace tj
