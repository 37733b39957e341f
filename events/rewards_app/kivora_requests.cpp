#include "events/rewards_app/kivora_requests.h"

#include <array>

#include "engine/scene/world.h"

namespace tj {
namespace {

constexpr std::array kRetryDelays{1.0, 3.0, 5.0, 10.0};
constexpr double kLastRetryDelay = 30;
constexpr auto kTimeout = std::chrono::seconds(30);

}  // namespace

KivoraRequests::KivoraRequests(World& world, HttpClient* http, std::vector<HttpHeader> headers, Gate gate)
    : _world(world), _http(http), _headers(std::move(headers)), _gate(std::move(gate)) {}

double KivoraRequests::RetryDelay(int failures) {
    const auto index = static_cast<std::size_t>(std::max(failures - 1, 0));
    return index < kRetryDelays.size() ? kRetryDelays[index] : kLastRetryDelay;
}

HttpRequest KivoraRequests::Build(const std::string& url, const std::string& payload) const {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.headers = _headers;
    request.body = payload;
    request.timeout = kTimeout;
    return request;
}

void KivoraRequests::Send(const std::string& url, const std::string& payload, Callback callback) {
    if (_http == nullptr) {
        callback(HttpResponse{HttpOutcome::Failed, 0, {}, {}, "no connection"});
        return;
    }
    _http->Send(Build(url, payload), *this, std::move(callback));
}

void KivoraRequests::Enqueue(const std::string& url, const std::string& payload, Callback callback) {
    _queue.push_back({url, payload, std::move(callback)});
    EnsureRequestsAreBeingProcessed();
}

void KivoraRequests::EnsureRequestsAreBeingProcessed() {
    if (!_processing) {
        _processing = true;
        Next();
    }
}

void KivoraRequests::ResetRequestResolving() {
    if (_processing) {
        // The current attempt ends unanswered; its request stays at the head and goes again below.
        ++_attempt;
        _inFlight.Abort();
        _retry.Stop();
        _processing = false;
    }
    if (!_queue.empty()) {
        EnsureRequestsAreBeingProcessed();
    }
}

void KivoraRequests::Next() {
    while (!_queue.empty() && !_gate(_queue.front().url)) {
        _queue.pop_front();
    }
    if (_queue.empty()) {
        _processing = false;
        return;
    }
    _failures = 0;
    Attempt();
}

void KivoraRequests::Attempt() {
    const int attempt = ++_attempt;
    const auto& head = _queue.front();
    auto answered = [this, attempt](const HttpResponse& response) {
        if (attempt != _attempt || _queue.empty()) {
            return;
        }
        auto callback = _queue.front().callback;
        if (callback) {
            callback(response);
        }
        if (attempt != _attempt) {
            return;  // the callback started things over
        }
        if (response.Ok()) {
            _queue.pop_front();
            Next();
            return;
        }
        const double wait = RetryDelay(++_failures);
        _retry = _world.GetScheduler().After(*this, wait, [this, attempt] {
            if (attempt == _attempt && !_queue.empty()) {
                Attempt();
            }
        });
    };
    if (_http == nullptr) {
        _world.GetScheduler().After(*this, 0, [answered] {
            answered(HttpResponse{HttpOutcome::Failed, 0, {}, {}, "no connection"});
        });
        return;
    }
    _inFlight = _http->Send(Build(head.url, head.payload), *this, std::move(answered));
}

}  // namespace tj
