/*
 * Overlays the remote unlock rules on the ball sets when the systems event fires, writing them in
 * place so that later reads see the merged rules. Without a remote table the sets keep their own.
 */
#include "progression/cosmetics/ball_set_unlocks.h"

#include "framework/events/event_assets.h"

namespace tj {

void BallSetUnlocks::Describe(Fields& fields) {
    fields("sets", _sets);
    fields("remote", _remote);
    fields("onAllSystemsInitialized", _onAllSystemsInitialized);
}

void BallSetUnlocks::OnEnable() {
    if (_onAllSystemsInitialized) {
        _onAllSystemsInitialized->Subscribe(*this, [this] { SynchronizeData(); });
    }
}

void BallSetUnlocks::OnDisable() {
    if (_onAllSystemsInitialized) {
        _onAllSystemsInitialized->Unsubscribe(*this);
    }
}

void BallSetUnlocks::SynchronizeData() {
    if (!_remote) {
        return;
    }
    for (const auto& entry : _remote->Value().BallsUnlockDataList) {
        const int index = entry.Id - 1;
        // With 5 sets, Id 5 writes index 4, while Id 0 (index -1) and Id 6 (index 5) are skipped.
        if (index >= 0 && index < Count()) {
            _sets[index].unlock = entry.BallUnlockInfo;
        }
    }
}

std::vector<BallsUnlockInfo> BallSetUnlocks::UnlockInfos() const {
    std::vector<BallsUnlockInfo> infos;
    for (const auto& set : _sets) {
        infos.push_back(set.unlock);
    }
    return infos;
}

}  // namespace tj
