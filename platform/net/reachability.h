#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/trackable.h"
#include "platform/net/http_client.h"

namespace tj {

/// Whether the device is online, as the game asks before it tries something that needs the network. It is
/// online unless a probe address is set and fetching it fails (no answer, or a status outside 200-299),
/// so with the shipped settings the game never sends a probe and always counts as online.
class Reachability : public Trackable {
public:
    Reachability(HttpClient& http, std::string probeAddress, std::chrono::milliseconds timeout);

    /// The last answer; online until a probe has failed.
    [[nodiscard]] bool Online() const { return _online; }

    /// Probes now and answers at a later drain. Without a probe address it answers online.
    void Check(const Trackable& owner, std::function<void(bool online)> onAnswer);

private:
    HttpClient& _http;
    std::string _probeAddress;
    std::chrono::milliseconds _timeout;
    bool _online = true;
};

}  // namespace tj
