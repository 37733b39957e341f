#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/main_queue.h"
#include "engine/core/trackable.h"
#include "platform/net/http_request.h"
#include "platform/settings/service_mode.h"

namespace tj {

namespace detail {
struct HttpExchange;
struct HttpWake;
struct HttpTransfers;
}  // namespace detail

/// A request on its way. Aborting it means its answer never comes; a handle to a finished or aborted
/// request, or an empty one, does nothing.
class HttpRequestHandle {
public:
    HttpRequestHandle() = default;
    void Abort();
    /// Sent and neither answered nor aborted yet.
    [[nodiscard]] bool Pending() const;

private:
    friend class HttpClient;
    explicit HttpRequestHandle(std::weak_ptr<detail::HttpExchange> exchange)
        : _exchange(std::move(exchange)) {}
    std::weak_ptr<detail::HttpExchange> _exchange;
};

/// Sends HTTP(S) requests without blocking the game. All transfers run on one worker thread (libcurl's multi
/// interface); every answer comes back through the main queue, so it runs on the main thread at a drain,
/// never inside `Send`, and never once its owner is gone or the request was aborted. A request with an empty
/// address is answered `NotSent` at the next drain, which is how the game stays silent offline. The service
/// mode can make every request fail unsent, or stall until its time-out, to show how the game copes.
/// Destroying the client stops its transfers; their answers are dropped.
class HttpClient : public Trackable {
public:
    using AnswerHandler = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainQueue& queue, ServiceMode mode = ServiceMode::Normal);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient() override;

    HttpRequestHandle Send(HttpRequest request, const Trackable& owner, AnswerHandler onAnswer);

    /// Requests sent and not yet ended on the worker (answered, failed, timed out or aborted).
    [[nodiscard]] std::size_t InFlight() const { return _inFlight.load(); }

private:
    void Run();
    void AnswerLater(std::shared_ptr<detail::HttpExchange> exchange, HttpResponse response);

    MainQueue& _queue;
    ServiceMode _mode;
    std::atomic<std::size_t> _inFlight{0};
    std::shared_ptr<detail::HttpWake> _wake;
    std::unique_ptr<detail::HttpTransfers> _transfers;
    std::thread _worker;
};

}  // namespace tj
