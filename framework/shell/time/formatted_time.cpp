/*
 * Turns a count of seconds into timer text by testing the largest unit first, so each later branch
 * can rely on the value being below the earlier limits.
 */
#include "framework/shell/time/formatted_time.h"

#include <fmt/format.h>

#include <algorithm>

namespace tj {

std::string FormattedTime(std::int64_t seconds) {
    constexpr std::int64_t kDay = 86400;
    constexpr std::int64_t kHour = 3600;
    seconds = std::max<std::int64_t>(seconds, 0);
    if (seconds >= 2 * kDay) {
        // Integer division drops the part day, so 200000 seconds reads "2 Days".
        return fmt::format("{0} Days", seconds / kDay);
    }
    if (seconds >= kDay) {
        return fmt::format("{0} Day", seconds / kDay);
    }
    if (seconds >= kHour) {
        return fmt::format("{:02}:{:02}:{:02}", seconds / kHour, seconds % kHour / 60, seconds % 60);
    }
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace tj
