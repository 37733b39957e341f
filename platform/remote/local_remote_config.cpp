/*
 * Keeps two sets of texts, the fetched and the active, and moves values from the source to the
 * first and from the first to the second. A fetch obtains a document from a file, an address or
 * the empty default, and `Conclude` parses it, stores it and answers. Activation copies the
 * fetched set over the active one, which is the set that reads see. Both sets are written to the
 * plain store as JSON objects when they are replaced, and the constructor loads them back.
 */
#include "platform/remote/local_remote_config.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace tj {
namespace {

using Json = nlohmann::ordered_json;

/// The texts of a JSON object's members, or nothing when the document is not an object.
std::optional<std::map<std::string, std::string, std::less<>>> Texts(std::string_view document) {
    // With exceptions turned off, a syntax error gives a discarded value, which the next test
    // turns into an empty result.
    const Json json = Json::parse(document, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return std::nullopt;
    }
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [name, value] : json.items()) {
        // A string gives its content and other values their JSON text: {"a": "x", "b": 5, "c": [1,
        // 2]} becomes x, 5 and [1,2].
        texts.emplace(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
    return texts;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return in.bad() ? std::nullopt : std::optional<std::string>(text.str());
}

// The match is case-sensitive, and a source with neither prefix is read as a file path.
bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(MainQueue& queue, HttpClient& http, PreferenceStore& plainStore,
                                     Options options)
    : _queue(queue), _http(http), _store(plainStore), _options(std::move(options)) {
    // A stored set that no longer reads (written by hand, say) counts as empty rather than stopping the game.
    _fetched = Texts(_store.Text(kFetchedKey).value_or("{}")).value_or(Values{});
    _active = Texts(_store.Text(kActiveKey).value_or("{}")).value_or(Values{});
}

// The mode is tested before the source, so a simulated failure or stall works even with no source
// set. The watch is taken now because the owner may be gone when the answer comes.
void LocalRemoteConfig::Fetch(const Trackable& owner, Answer onAnswer) {
    _status = RemoteFetchStatus::Pending;
    OwnerWatch watch(owner);
    if (_options.mode == ServiceMode::Stall) {
        // Nothing is posted, so the status stays Pending.
        _stalled.push_back(std::move(onAnswer));
        return;
    }
    if (_options.mode == ServiceMode::Fail) {
        // The job is tied to this object and not to the asker, so the status is recorded even when
        // the asker has gone; the watch guards only the callback.
        _queue.Post(*this, [this, watch, onAnswer = std::move(onAnswer)] {
            _status = RemoteFetchStatus::Failure;
            _failure = RemoteFailure::Simulated;
            if (watch.Alive() && onAnswer) {
                onAnswer(false);
            }
        });
        return;
    }
    if (IsAddress(_options.source)) {
        HttpRequest request{.url = _options.source, .timeout = _options.timeout};
        request.headers.push_back({"Accept", "application/json"});
        _http.Send(std::move(request), *this,
                   [this, watch, onAnswer = std::move(onAnswer)](const HttpResponse& answer) {
                       Conclude(answer.Ok() ? std::optional<std::string>(answer.body) : std::nullopt, watch,
                                onAnswer);
                   });
        return;
    }
    _queue.Post(*this, [this, watch, onAnswer = std::move(onAnswer)] {
        // No source counts as an empty object, so this fetch succeeds and replaces the values
        // fetched earlier with none.
        Conclude(_options.source.empty() ? std::optional<std::string>("{}") : ReadFile(_options.source),
                 watch, onAnswer);
    });
}

// No document means Unreachable, and a document that `Texts` rejects means Malformed; `_fetched`
// is replaced only on success. The status is set before the callback runs, so the callback can
// read it.
void LocalRemoteConfig::Conclude(std::optional<std::string> document, OwnerWatch owner,
                                 const Answer& onAnswer) {
    auto texts = document ? Texts(*document) : std::nullopt;
    if (texts) {
        _fetched = std::move(*texts);
        Keep(kFetchedKey, _fetched);
        _status = RemoteFetchStatus::Success;
        _failure = RemoteFailure::None;
    } else {
        _status = RemoteFetchStatus::Failure;
        _failure = document ? RemoteFailure::Malformed : RemoteFailure::Unreachable;
    }
    if (owner.Alive() && onAnswer) {
        onAnswer(texts.has_value());
    }
}

void LocalRemoteConfig::Activate(const Trackable& owner, Answer onAnswer) {
    _queue.Post(*this, [this, watch = OwnerWatch(owner), onAnswer = std::move(onAnswer)] {
        // Compared when the job runs, so it takes whatever has been fetched by then. Equal sets
        // skip the store write and answer false.
        const bool changed = _active != _fetched;
        if (changed) {
            _active = _fetched;
            Keep(kActiveKey, _active);
        }
        if (watch.Alive() && onAnswer) {
            onAnswer(changed);
        }
    });
}

// Values are written as JSON strings, so a fetched 5 is stored as "5" and `Texts` reads the same
// text back at the next start.
void LocalRemoteConfig::Keep(std::string_view key, const Values& values) {
    Json json = Json::object();
    for (const auto& [name, text] : values) {
        json[name] = text;
    }
    _store.SetText(key, json.dump());
    // A failed flush leaves the change pending in the store, and the store's next flush writes it.
    (void)_store.Flush();
}

std::string LocalRemoteConfig::Text(std::string_view name) const {
    auto it = _active.find(name);
    return it == _active.end() ? std::string() : it->second;
}

// Lists the active set in the map's sorted order; values fetched but not activated do not appear.
std::vector<std::string> LocalRemoteConfig::Names() const {
    std::vector<std::string> names;
    names.reserve(_active.size());
    for (const auto& [name, text] : _active) {
        names.push_back(name);
    }
    return names;
}

}  // namespace tj
