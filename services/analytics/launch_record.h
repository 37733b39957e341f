#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tj {

class PreferenceStore;

/// What the analytics service remembers about launches, in the plain store: the version that ran last, the
/// number of sessions and the seconds played. `Begin` reads them at start-up and at once stores this
/// launch (its version, one more session), so the answers to "first launch after install" and "first launch
/// after upgrade" hold for the whole launch and turn false from the next one. Without a store every launch
/// is a first one and nothing is kept.
class LaunchRecord {
public:
    static constexpr std::string_view kVersionKey = "Analytics.AppVersion";
    static constexpr std::string_view kSessionsKey = "Analytics.SessionCount";
    static constexpr std::string_view kTimeSpentKey = "Analytics.TimeSpent";

    static LaunchRecord Begin(PreferenceStore* store, std::string_view version);

    [[nodiscard]] bool IsLaunchAfterInstall() const { return _afterInstall; }
    [[nodiscard]] bool IsLaunchAfterUpgrade() const { return _afterUpgrade; }
    [[nodiscard]] const std::string& PreviousVersion() const { return _previousVersion; }
    [[nodiscard]] int SessionCount() const { return _sessions; }
    [[nodiscard]] int TimeSpent() const { return _timeSpent; }

    void AddTimeSpent(int seconds) { _timeSpent += seconds; }
    /// Writes the time played; a failed flush is retried by the next save.
    void Save();

private:
    PreferenceStore* _store = nullptr;
    bool _afterInstall = true;
    bool _afterUpgrade = false;
    std::string _previousVersion;
    int _sessions = 0;
    int _timeSpent = 0;
};

}  // namespace tj
