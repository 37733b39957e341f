#pragma once

namespace tj {

class Types;

/// The shop screen, its pack views and feedback, and the offers around it.
void RegisterShopTypes(Types& types);

}  // namespace tj
