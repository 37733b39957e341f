/*
 * Chooses the points the next chest needs and hands them to the win chest handler. System
 * initialization, a new table value and a collected chest all lead to the same lookup, and the
 * last also raises the chest number. Disabling drops all three subscriptions.
 */
#include "progression/chest/chest_progress_handler.h"

#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "progression/chest/win_chest_handler.h"

namespace tj {

void ProgressHandler::Describe(Fields& fields) {
    fields("chestNumber", _chestNumber);
    fields("chestProgressData", _chestProgressData);
    fields("onChestCollected", _onChestCollected);
    fields("onSystemsInitialized", _onSystemsInitialized);
    fields("winChestHandler", _winChestHandler);
}

void ProgressHandler::OnEnable() {
    if (_onSystemsInitialized) {
        _onSystemsInitialized->Subscribe(*this, [this] { SetChestProgress(); });
    }
    if (_onChestCollected) {
        // Within a run the next threshold is looked up before the number grows.
        _onChestCollected->Subscribe(*this, [this] {
            // With the number at 4, this looks up 4 and then stores 5, so a table arriving
            // afterwards is looked up with 5.
            SetChestProgress();
            IncreaseChestNumber();
        });
    }
    if (_chestProgressData) {
        _chestProgressData->OnValueSet.Connect(*this, [this] { SetChestProgress(); });
    }
}

void ProgressHandler::OnDisable() {
    if (_onSystemsInitialized) {
        _onSystemsInitialized->Unsubscribe(*this);
    }
    if (_onChestCollected) {
        _onChestCollected->Unsubscribe(*this);
    }
    if (_chestProgressData) {
        _chestProgressData->OnValueSet.DisconnectOwner(*this);
    }
}

std::optional<int> ProgressHandler::ThresholdFor(const std::map<int, int>& table, int chestNumber) {
    if (table.empty()) {
        return std::nullopt;
    }
    // The map iterates in ascending key order, so the first hit is the smallest sufficient key.
    // For {1:5, 3:8, 10:12}, number 2 gives 8 and number 11 falls through to 12.
    for (const auto& [key, points] : table) {
        if (key >= chestNumber) {
            return points;
        }
    }
    // The last entry exists because an empty table has already returned.
    return table.rbegin()->second;
}

void ProgressHandler::SetChestProgress() {
    if (!_chestProgressData || !_winChestHandler) {
        return;
    }
    // Without a chest number variable the lookup uses 0.
    const auto threshold =
        ThresholdFor(_chestProgressData->Value(), _chestNumber ? _chestNumber->Value() : 0);
    if (threshold && *threshold >= 1) {
        _winChestHandler->SetProgressPointsToUnlock(*threshold);
    }
}

void ProgressHandler::IncreaseChestNumber() {
    if (_chestNumber) {
        _chestNumber->SetValue(_chestNumber->Value() + 1);
    }
}

}  // namespace tj
