#pragma once

namespace tj {

class Types;

/// Registers the puzzle's component and asset types under the names data writes.
void RegisterPuzzleTypes(Types& types);

}  // namespace tj
