#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/trackable.h"

namespace tj {

enum class RemoteFetchStatus { Success, Failure, Pending };

/// Why the last fetch failed.
enum class RemoteFailure {
    None,
    /// The source could not be read: a missing file, no answer, an error status.
    Unreachable,
    /// The source was read but is not one JSON object.
    Malformed,
    /// The service mode says to fail.
    Simulated,
};

/// Lower-case names, as analytics and logs show them.
[[nodiscard]] std::string_view RemoteFetchStatusName(RemoteFetchStatus status);
[[nodiscard]] std::string_view RemoteFailureName(RemoteFailure failure);

/// The remote-configuration service: named values that the game's makers can change without a new build.
/// A fetch brings the newest values (never from a cache) and keeps them apart; activation makes them the
/// values the game reads, so that values do not change under a running screen. Both answer at a later
/// drain of the main queue, and only while their owner lives. A value is read as text (a JSON string's
/// content; any other JSON value as its compact JSON text; empty when absent) or converted from that text.
class RemoteConfigService {
public:
    using Answer = std::function<void(bool)>;

    virtual ~RemoteConfigService() = default;

    /// Answers whether the fetch succeeded; a failed fetch keeps the values fetched before.
    virtual void Fetch(const Trackable& owner, Answer onAnswer) = 0;
    /// Makes the fetched values active. Answers whether that changed them.
    virtual void Activate(const Trackable& owner, Answer onAnswer) = 0;

    /// Active values.
    [[nodiscard]] virtual std::string Text(std::string_view name) const = 0;
    [[nodiscard]] virtual std::vector<std::string> Names() const = 0;

    [[nodiscard]] virtual RemoteFetchStatus LastFetchStatus() const = 0;
    [[nodiscard]] virtual RemoteFailure LastFailure() const = 0;

    /// "true", "1", "yes", "y", "on" or "t" in any case; anything else is false.
    [[nodiscard]] bool Bool(std::string_view name) const;
    /// A whole number, or a decimal cut towards zero; anything else reads 0.
    [[nodiscard]] std::int64_t Int(std::string_view name) const;
    /// A number written with "."; anything else reads 0.
    [[nodiscard]] double Double(std::string_view name) const;
};

}  // namespace tj
