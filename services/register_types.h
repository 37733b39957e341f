#pragma once

namespace tj {

class Types;

/// Registers the component and asset types of the services (analytics, attribution, QA, ads) by the names
/// data writes.
void RegisterServicesTypes(Types& types);

}  // namespace tj
