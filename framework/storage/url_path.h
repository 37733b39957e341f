#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tj {

/// A name made safe as one segment of a request path: percent-encoded except for unreserved characters.
/// "", "." and ".." are refused, since they would name another path.
[[nodiscard]] std::optional<std::string> PathSegment(std::string_view name);

}  // namespace tj
