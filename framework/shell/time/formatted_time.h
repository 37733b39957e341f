#pragma once

#include <cstdint>
#include <string>

namespace tj {

/// The text a timer shows for what is left: "{0} Days" from two days up, "{0} Day" from one day, "hh:mm:ss"
/// from an hour and "mm:ss" below it, two digits a field. Time already past reads as no time left.
[[nodiscard]] std::string FormattedTime(std::int64_t seconds);

}  // namespace tj
