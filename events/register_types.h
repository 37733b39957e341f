#pragma once

namespace tj {

class Types;

/// Registers the live events' component and asset types by the names data writes.
void RegisterEventsTypes(Types& types);

}  // namespace tj
