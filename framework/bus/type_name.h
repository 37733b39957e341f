#pragma once

#include <string>
#include <typeinfo>

namespace tj {

/// A readable name of a C++ type for messages ("int", "string", "tj::GameStateData").
[[nodiscard]] std::string ReadableTypeName(const std::type_info& type);

}  // namespace tj
