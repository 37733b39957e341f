#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/main_queue.h"

namespace tj::testing {

/// Drains the queue until `done` holds. The time limit only keeps a broken test from hanging; no test
/// depends on how long anything takes.
template <typename Done>
[[nodiscard]] bool DrainUntil(MainQueue& queue, Done done,
                              std::chrono::seconds guard = std::chrono::seconds(60)) {
    const auto limit = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// Waits for a condition that other threads make true, with the same kind of guard.
template <typename Done>
[[nodiscard]] bool WaitUntil(Done done, std::chrono::seconds guard = std::chrono::seconds(60)) {
    const auto limit = std::chrono::steady_clock::now() + guard;
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// An HTTP server on 127.0.0.1 for one test. "/status/N" answers status N, echoing the method in "X-Method",
/// the request's "X-Echo" header in "X-Echo-Back" and the body as the body; "/hold" answers only once
/// `Release()` is called; "/file/NAME" serves `Serve(NAME, text)`.
class LoopbackServer {
public:
    LoopbackServer() {
        // A proxy from the environment would take loopback requests elsewhere.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        auto echo = [this](const httplib::Request& request, httplib::Response& response) {
            Count();
            response.status = std::stoi(request.matches[1]);
            response.set_header("X-Method", request.method);
            response.set_header("X-Echo-Back", request.get_header_value("X-Echo"));
            response.set_content(request.body, "text/plain");
        };
        const char* status = R"(/status/(\d+))";
        _server.Get(status, echo);
        _server.Post(status, echo);
        _server.Put(status, echo);
        _server.Delete(status, echo);
        _server.Get("/hold", [this](const httplib::Request&, httplib::Response& response) {
            Count();
            std::unique_lock lock(_mutex);
            _released.wait(lock, [this] { return _open; });
            response.set_content("held", "text/plain");
        });
        _server.Get(R"(/file/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            Count();
            std::lock_guard lock(_mutex);
            auto it = _files.find(request.matches[1]);
            if (it == _files.end()) {
                response.status = 404;
                return;
            }
            response.set_content(it->second, "application/json");
        });
        // One request per connection: a client's idle kept-alive connection would hold up Stop().
        _server.set_keep_alive_max_count(1);
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for ever.
        if (!WaitUntil([this] { return _server.is_running(); })) {
            std::abort();
        }
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    [[nodiscard]] std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + std::string(path);
    }
    /// Requests that reached a handler.
    [[nodiscard]] int Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    void Release() {
        std::lock_guard lock(_mutex);
        _open = true;
        _released.notify_all();
    }
    void Serve(const std::string& name, std::string text) {
        std::lock_guard lock(_mutex);
        _files[name] = std::move(text);
    }
    /// Stops listening; the port then refuses connections.
    void Stop() {
        Release();
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
    }

private:
    void Count() {
        std::lock_guard lock(_mutex);
        ++_requests;
    }

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _open = false;
    int _requests = 0;
    std::map<std::string, std::string> _files;
};

}  // namespace tj::testing
