#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tj {

struct HttpHeader {
    std::string name;
    std::string value;
};

/// One HTTP(S) request. An empty `url` sends nothing. A `timeout` of zero waits for ever.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    std::chrono::milliseconds timeout{30'000};
};

/// How a request ended. Only `Answered` carries a status, headers and a body; the others say why in `error`.
enum class HttpOutcome {
    Answered,
    /// The address was empty, so nothing was sent.
    NotSent,
    /// No answer came: no connection, a broken one, a refused scheme, or the network switched off.
    Failed,
    TimedOut,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NotSent;
    int status = 0;
    /// As received, in order, from the last response (after redirects).
    std::vector<HttpHeader> headers;
    std::string body;
    std::string error;

    /// Answered with a status of 200 to 299.
    [[nodiscard]] bool Ok() const {
        return outcome == HttpOutcome::Answered && status >= 200 && status < 300;
    }
    /// The first header of that name, ignoring case.
    [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
};

}  // namespace tj
