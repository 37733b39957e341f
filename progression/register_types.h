#pragma once

namespace tj {

class Types;

/// The economy's, the win screen's and the cosmetics' component and asset types, by the names data writes.
void RegisterProgressionTypes(Types& types);

}  // namespace tj
