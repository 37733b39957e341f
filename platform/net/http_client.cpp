#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

namespace tj {
namespace detail {

/// Lets a request on the main thread wake the worker, for as long as the worker exists.
struct HttpWake {
    std::mutex mutex;
    CURLM* multi = nullptr;

    void Wake() {
        std::lock_guard lock(mutex);
        if (multi != nullptr) {
            curl_multi_wakeup(multi);
        }
    }
};

/// What the main thread and the worker share about one request.
struct HttpExchange {
    // Main thread only.
    OwnerWatch owner;
    HttpClient::AnswerHandler onAnswer;
    bool answered = false;
    // Either thread.
    std::atomic<bool> aborted{false};
    std::shared_ptr<HttpWake> wake;
};

/// One request on the worker.
struct Transfer {
    std::shared_ptr<HttpExchange> exchange;
    HttpRequest request;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    /// A stalled request is never sent; it only waits for its time-out.
    bool stalled = false;
    std::chrono::steady_clock::time_point deadline;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }
};

struct HttpTransfers {
    std::mutex mutex;
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> incoming;  // guarded by mutex
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;  // worker only
};

}  // namespace detail

namespace {

using detail::HttpExchange;
using detail::Transfer;

constexpr auto kIdlePoll = std::chrono::milliseconds(1000);
constexpr long kMaxRedirects = 5;

std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* transfer) {
    static_cast<Transfer*>(transfer)->response.body.append(data, size * count);
    return size * count;
}

std::size_t KeepHeader(char* data, std::size_t size, std::size_t count, void* transfer) {
    std::string_view line(data, size * count);
    auto& headers = static_cast<Transfer*>(transfer)->response.headers;
    // Each response (a redirect, a "100 Continue") starts with its status line; keep only the last one's.
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        auto trim = [](std::string_view text) {
            const auto first = text.find_first_not_of(" \t\r\n");
            const auto last = text.find_last_not_of(" \t\r\n");
            return first == std::string_view::npos ? std::string()
                                                   : std::string(text.substr(first, last - first + 1));
        };
        headers.push_back({trim(line.substr(0, colon)), trim(line.substr(colon + 1))});
    }
    return size * count;
}

/// Sets up the easy handle of a transfer; false when libcurl refuses it.
bool Prepare(Transfer& transfer) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        return false;
    }
    transfer.easy = easy;
    const HttpRequest& request = transfer.request;
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "TintJar/" TJ_APP_VERSION);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, KeepHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);

    if (request.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (request.method == "POST" || !request.body.empty()) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& header : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, (header.name + ": " + header.value).c_str());
    }
    // Without this, a body makes libcurl wait for a "100 Continue" that many servers never send.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    return true;
}

void Conclude(Transfer& transfer, CURLcode code) {
    HttpResponse& response = transfer.response;
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.outcome = HttpOutcome::Answered;
        response.status = static_cast<int>(status);
        return;
    }
    response.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed;
    response.error = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(code);
    response.body.clear();
    response.headers.clear();
}

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& header : headers) {
        if (std::equal(header.name.begin(), header.name.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return header.value;
        }
    }
    return std::nullopt;
}

void HttpRequestHandle::Abort() {
    if (auto exchange = _exchange.lock()) {
        exchange->aborted = true;
        // Let go of the handler here, on the main thread: the worker may hold the last reference.
        exchange->onAnswer = nullptr;
        exchange->wake->Wake();
    }
}

bool HttpRequestHandle::Pending() const {
    auto exchange = _exchange.lock();
    return exchange && !exchange->answered && !exchange->aborted;
}

HttpClient::HttpClient(MainQueue& queue, ServiceMode mode)
    : _queue(queue),
      _mode(mode),
      _wake(std::make_shared<detail::HttpWake>()),
      _transfers(std::make_unique<detail::HttpTransfers>()) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _transfers->multi = curl_multi_init();
    _wake->multi = _transfers->multi;
    _worker = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_transfers->mutex);
        _transfers->stopping = true;
    }
    _wake->Wake();
    _worker.join();
    {
        std::lock_guard lock(_wake->mutex);
        _wake->multi = nullptr;
    }
    for (auto& transfer : _transfers->running) {
        if (!transfer->stalled) {
            curl_multi_remove_handle(_transfers->multi, transfer->easy);
        }
    }
    _transfers->running.clear();
    curl_multi_cleanup(_transfers->multi);
}

HttpRequestHandle HttpClient::Send(HttpRequest request, const Trackable& owner, AnswerHandler onAnswer) {
    auto exchange = std::make_shared<HttpExchange>();
    exchange->owner = OwnerWatch(owner);
    exchange->onAnswer = std::move(onAnswer);
    exchange->wake = _wake;
    HttpRequestHandle handle(exchange);
    if (request.url.empty()) {
        AnswerLater(std::move(exchange),
                    HttpResponse{HttpOutcome::NotSent, 0, {}, {}, "no address, so nothing was sent"});
        return handle;
    }
    if (_mode == ServiceMode::Fail) {
        AnswerLater(
            std::move(exchange),
            HttpResponse{HttpOutcome::Failed, 0, {}, {}, "the network is switched off (net.mode is fail)"});
        return handle;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->exchange = std::move(exchange);
    transfer->request = std::move(request);
    transfer->stalled = _mode == ServiceMode::Stall;
    ++_inFlight;
    {
        std::lock_guard lock(_transfers->mutex);
        _transfers->incoming.push_back(std::move(transfer));
    }
    _wake->Wake();
    return handle;
}

void HttpClient::AnswerLater(std::shared_ptr<HttpExchange> exchange, HttpResponse response) {
    // Posted under the client, which outlives every post it makes; the request's own owner is checked on
    // the main thread, the only place where it may be looked at.
    _queue.Post(*this, [exchange = std::move(exchange), response = std::move(response)] {
        if (exchange->aborted || exchange->answered) {
            return;
        }
        exchange->answered = true;
        auto onAnswer = std::move(exchange->onAnswer);
        if (exchange->owner.Alive() && onAnswer) {
            onAnswer(response);
        }
    });
}

void HttpClient::Run() {
    auto& state = *_transfers;
    auto& running = state.running;
    auto end = [&](std::size_t index, bool answer) {
        auto transfer = std::move(running[index]);
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
        if (!transfer->stalled) {
            curl_multi_remove_handle(state.multi, transfer->easy);
        }
        if (answer) {
            AnswerLater(transfer->exchange, std::move(transfer->response));
        }
        // Counted down only after the answer is posted, so that a drain after InFlight() reaches zero sees
        // it.
        --_inFlight;
    };

    while (true) {
        std::vector<std::unique_ptr<Transfer>> fresh;
        {
            std::lock_guard lock(state.mutex);
            if (state.stopping) {
                return;
            }
            fresh.swap(state.incoming);
        }
        const auto now = std::chrono::steady_clock::now();
        for (auto& transfer : fresh) {
            if (transfer->stalled) {
                transfer->deadline = now + transfer->request.timeout;
            } else if (!Prepare(*transfer) ||
                       curl_multi_add_handle(state.multi, transfer->easy) != CURLM_OK) {
                transfer->response = {HttpOutcome::Failed, 0, {}, {}, "the request could not be set up"};
                transfer->stalled = true;  // never added to the multi handle
                running.push_back(std::move(transfer));
                end(running.size() - 1, true);
                continue;
            }
            running.push_back(std::move(transfer));
        }

        int active = 0;
        curl_multi_perform(state.multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(state.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            for (std::size_t i = 0; i < running.size(); ++i) {
                if (running[i]->easy == message->easy_handle && !running[i]->stalled) {
                    Conclude(*running[i], message->data.result);
                    end(i, true);
                    break;
                }
            }
        }

        auto wait = kIdlePoll;
        const auto later = std::chrono::steady_clock::now();
        for (std::size_t i = running.size(); i-- > 0;) {
            Transfer& transfer = *running[i];
            if (transfer.exchange->aborted) {
                end(i, false);
            } else if (transfer.stalled && transfer.request.timeout.count() > 0) {
                if (later >= transfer.deadline) {
                    transfer.response = {HttpOutcome::TimedOut, 0, {}, {}, "timed out (net.mode is stall)"};
                    end(i, true);
                } else {
                    wait = std::min(wait,
                                    std::chrono::ceil<std::chrono::milliseconds>(transfer.deadline - later));
                }
            }
        }
        curl_multi_poll(state.multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    }
}

}  // namespace tj
