/*
 * Turns the stored version and counters into the facts of this launch and writes the new values
 * back. Begin makes the record and hands it the store pointer, which Save uses later, so the store
 * must still exist at each Save.
 */
#include "services/analytics/launch_record.h"

#include "platform/storage/preference_store.h"
#include "services/analytics/analytics_sink.h"

namespace tj {

LaunchRecord LaunchRecord::Begin(PreferenceStore* store, std::string_view version) {
    LaunchRecord record;
    record._store = store;
    record._sessions = 1;
    if (store == nullptr) {
        return record;
    }
    // Read before SetText below overwrites the key. A missing key means an install, a different
    // text an upgrade: 1.0 stored and 1.1 running gives the latter.
    const auto previous = store->Text(kVersionKey);
    record._afterInstall = !previous.has_value();
    record._afterUpgrade = previous.has_value() && *previous != version;
    record._previousVersion = previous.value_or("");
    record._sessions = static_cast<int>(store->Int(kSessionsKey).value_or(0)) + 1;
    record._timeSpent = static_cast<int>(store->Int(kTimeSpentKey).value_or(0));
    store->SetText(kVersionKey, version);
    store->SetInt(kSessionsKey, record._sessions);
    if (auto flushed = store->Flush(); !flushed) {
        AnalyticsLogger.Log("Cannot store the launch: " + flushed.error, LogSeverity::Warning);
    }
    return record;
}

void LaunchRecord::Save() {
    if (_store == nullptr) {
        return;
    }
    _store->SetInt(kTimeSpentKey, _timeSpent);
    if (auto flushed = _store->Flush(); !flushed) {
        AnalyticsLogger.Log("Cannot store the time played: " + flushed.error, LogSeverity::Warning);
    }
}

}  // namespace tj
