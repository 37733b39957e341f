#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/trackable.h"
#include "engine/routine/scheduler.h"
#include "platform/net/http_client.h"

namespace tj {

class World;

/// How the rewards-app client talks to its service: every request is a POST of a JSON envelope with the
/// game's bundle headers. Direct sends run once and are never repeated; queued sends go one at a time, in
/// order, each tried again after 1, 3, 5 and 10 seconds and then every 30 seconds (game time) until its
/// service answers with success. `ResetRequestResolving` cuts the current attempt short and starts the
/// queue again from its head, which is sent anew, so no request is left waiting.
class KivoraRequests final : public Trackable {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    /// Whether the head of the queue may still go: false drops it unsent.
    using Gate = std::function<bool(const std::string& url)>;

    /// Without an HTTP client every request fails, as offline.
    KivoraRequests(World& world, HttpClient* http, std::vector<HttpHeader> headers, Gate gate);

    /// The seconds before the next attempt after `failures` failed ones.
    [[nodiscard]] static double RetryDelay(int failures);

    void Send(const std::string& url, const std::string& payload, Callback callback);
    void Enqueue(const std::string& url, const std::string& payload, Callback callback);
    void ResetRequestResolving();

    [[nodiscard]] bool Processing() const { return _processing; }
    [[nodiscard]] std::size_t Queued() const { return _queue.size(); }

private:
    struct Request {
        std::string url;
        std::string payload;
        Callback callback;
    };
    [[nodiscard]] HttpRequest Build(const std::string& url, const std::string& payload) const;
    void EnsureRequestsAreBeingProcessed();
    void Next();
    void Attempt();

    World& _world;
    HttpClient* _http;
    std::vector<HttpHeader> _headers;
    Gate _gate;
    std::deque<Request> _queue;
    bool _processing = false;
    int _failures = 0;
    int _attempt = 0;  // bumped to cut the current attempt short
    HttpRequestHandle _inFlight;
    TimerHandle _retry;
};

}  // namespace tj
