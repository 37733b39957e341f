#pragma once

namespace tj {

class Types;

/// Registers the board's component and asset types under the names scenes write.
void RegisterBoardTypes(Types& types);

}  // namespace tj
