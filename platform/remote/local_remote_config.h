#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/main_queue.h"
#include "platform/net/http_client.h"
#include "platform/remote/remote_config_service.h"
#include "platform/settings/service_mode.h"
#include "platform/storage/preference_store.h"

namespace tj {

/// The game's own remote configuration: one JSON object of values, read from a file or fetched from an
/// http(s) address (the `remote.source` setting). With no source, every fetch succeeds with no values, so
/// the game runs on its defaults without waiting. The fetched and the active values are both kept in the
/// plain store, so a start-up that does not wait for the network activates what the last run fetched.
/// A source that cannot be read or is not a JSON object fails the fetch and changes nothing. The service
/// mode can make fetches fail, or stall so that they never answer.
class LocalRemoteConfig final : public RemoteConfigService, public Trackable {
public:
    struct Options {
        /// A file path, or an http:// or https:// address; empty for none.
        std::string source;
        ServiceMode mode = ServiceMode::Normal;
        std::chrono::milliseconds timeout{30'000};
    };

    /// Keys of the plain store that hold the two sets.
    static constexpr std::string_view kFetchedKey = "RemoteConfig.Fetched";
    static constexpr std::string_view kActiveKey = "RemoteConfig.Active";

    LocalRemoteConfig(MainQueue& queue, HttpClient& http, PreferenceStore& plainStore, Options options);

    void Fetch(const Trackable& owner, Answer onAnswer) override;
    void Activate(const Trackable& owner, Answer onAnswer) override;

    [[nodiscard]] std::string Text(std::string_view name) const override;
    [[nodiscard]] std::vector<std::string> Names() const override;
    [[nodiscard]] RemoteFetchStatus LastFetchStatus() const override { return _status; }
    [[nodiscard]] RemoteFailure LastFailure() const override { return _failure; }

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Ends a fetch with the text that the source gave, or with a failure.
    void Conclude(std::optional<std::string> document, OwnerWatch owner, const Answer& onAnswer);
    void Keep(std::string_view key, const Values& values);

    MainQueue& _queue;
    HttpClient& _http;
    PreferenceStore& _store;
    Options _options;
    Values _fetched;
    Values _active;
    RemoteFetchStatus _status = RemoteFetchStatus::Pending;
    RemoteFailure _failure = RemoteFailure::None;
    /// Answers that a stalled fetch will never give; held so that their owners' captures live as long.
    std::vector<Answer> _stalled;
};

}  // namespace tj
