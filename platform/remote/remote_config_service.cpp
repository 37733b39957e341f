/*
 * Turns the texts of a remote configuration into flags and numbers, and gives the fetch enums
 * their names. The typed readers call the virtual `Text`, so they work on the active values of
 * whichever service implements it. A text that does not convert gives false or zero, never an
 * error, so an absent value reads the same as a bad one.
 */
#include "platform/remote/remote_config_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace tj {
namespace {

// The whole text must be a number: "12" parses, while "12px", " 12" and an empty text do not.
// `from_chars` does not accept a leading plus, so it is removed first.
template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Number value{};
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string_view RemoteFetchStatusName(RemoteFetchStatus status) {
    switch (status) {
        case RemoteFetchStatus::Success:
            return "success";
        case RemoteFetchStatus::Failure:
            return "failure";
        case RemoteFetchStatus::Pending:
            return "pending";
    }
    return "pending";
}

std::string_view RemoteFailureName(RemoteFailure failure) {
    switch (failure) {
        case RemoteFailure::None:
            return "none";
        case RemoteFailure::Unreachable:
            return "unreachable";
        case RemoteFailure::Malformed:
            return "malformed";
        case RemoteFailure::Simulated:
            return "simulated";
    }
    return "none";
}

bool RemoteConfigService::Bool(std::string_view name) const {
    std::string text = Text(name);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text == "true" || text == "1" || text == "yes" || text == "y" || text == "on" || text == "t";
}

// Whole numbers are tried first because a double cannot hold every 64-bit integer exactly. "12.9"
// fails that parse, reads as 12.9 and is cut to 12; "1e3" gives 1000.
std::int64_t RemoteConfigService::Int(std::string_view name) const {
    const std::string text = Text(name);
    if (auto whole = Parse<std::int64_t>(text)) {
        return *whole;
    }
    // Converting a double outside the target's range is undefined, so "1e19", infinity and NaN
    // fall through to 0.
    constexpr double kLimit = 9.2e18;  // inside the range of a 64-bit integer
    if (auto real = Parse<double>(text); real && std::isfinite(*real) && std::fabs(*real) < kLimit) {
        return static_cast<std::int64_t>(*real);
    }
    return 0;
}

double RemoteConfigService::Double(std::string_view name) const {
    return Parse<double>(Text(name)).value_or(0.0);
}

}  // namespace tj
