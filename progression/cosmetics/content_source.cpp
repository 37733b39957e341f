/*
 * Turns a cosmetic's address into a relative file name and brings that file from a folder or over
 * HTTP. Both sources answer `Local` from the disk alone, so a web fetch counts as done once its
 * file stands in the cache. The folder source calls back before `Fetch` returns, the web source
 * when the HTTP response arrives. `onDone` must be callable, while `onProgress` may be empty.
 */
#include "progression/cosmetics/content_source.h"

#include <fstream>

#include "platform/net/http_client.h"

namespace tj {

std::string ContentFileOf(const std::string& address) {
    std::string file = address;
    if (auto open = file.find('['); open != std::string::npos) {
        const auto close = file.find(']', open);
        // For "Backgrounds/7[2]", `open` is 13 and `close` is 15, so one character is taken.
        // Without a "]" the rest of the text is taken; anything after the "]" is dropped.
        file = file.substr(0, open) + "/" +
               file.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    return file + ".png";
}

std::optional<std::filesystem::path> FolderContentSource::Local(const std::string& file) const {
    auto path = _folder / file;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

void FolderContentSource::Fetch(const std::string& file, const Trackable&,
                                std::function<void(float)> onProgress, std::function<void(bool)> onDone) {
    const bool found = Local(file).has_value();
    if (found && onProgress) {
        onProgress(1);
    }
    onDone(found);
}

WebContentSource::WebContentSource(HttpClient& http, std::string baseUrl, std::filesystem::path cache)
    : _http(http), _baseUrl(std::move(baseUrl)), _cache(std::move(cache)) {
    // `Fetch` puts its own "/" before the file, so trailing ones here would double it.
    while (!_baseUrl.empty() && _baseUrl.back() == '/') {
        _baseUrl.pop_back();
    }
}

std::optional<std::filesystem::path> WebContentSource::Local(const std::string& file) const {
    auto path = _cache / file;
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

void WebContentSource::Fetch(const std::string& file, const Trackable& owner,
                             std::function<void(float)> onProgress, std::function<void(bool)> onDone) {
    if (onProgress) {
        onProgress(0);
    }
    HttpRequest request;
    request.url = _baseUrl.empty() ? std::string() : _baseUrl + "/" + file;
    auto target = _cache / file;
    OwnerWatch caller(owner);
    _http.Send(std::move(request), *this, [target, caller, onProgress, onDone](const HttpResponse& response) {
        // If the asker is gone, neither callback runs and nothing is written to the cache.
        if (!caller.Alive()) {
            return;
        }
        bool saved = false;
        if (response.Ok() && !response.body.empty()) {
            std::error_code error;
            std::filesystem::create_directories(target.parent_path(), error);
            // Written beside and then moved, so a cut download never looks like a whole one.
            auto partial = target;
            partial += ".part";
            std::ofstream out(partial, std::ios::binary);
            out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
            out.close();
            // Tested after `close`, so a failed open, write or final flush all count, including an
            // open that failed because the folder could not be made.
            if (out) {
                std::filesystem::rename(partial, target, error);
                saved = !error;
            }
        }
        if (saved && onProgress) {
            onProgress(1);
        }
        onDone(saved);
    });
}

}  // namespace tj
