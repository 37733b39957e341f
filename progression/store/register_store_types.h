#pragma once

namespace tj {

class Types;

/// The store, the shop and the offers around it.
void RegisterStoreTypes(Types& types);

}  // namespace tj
