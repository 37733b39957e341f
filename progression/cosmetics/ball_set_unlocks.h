#pragma once

#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "engine/scene/asset.h"
#include "progression/cosmetics/unlock_records.h"

namespace tj {

class SimpleEvent;

/// The ball sets as the unlocking sees them, in the board's set order (index 0 is set "1"): each set's
/// unlock rule and the three balls that stand for it on the win-screen bar and in its unlock popup. The
/// remote ball-set table replaces the rules each time every system is up (`SynchronizeData`): entry `Id`
/// n sets rule n - 1; an Id outside the sets changes nothing and a later entry for the same set wins.
///
/// Data: `sets` (each `{name, level, coins, epicRace, balls: [3 sprites]}`), `remote`
/// (BallUnlockDataConfigurable), `onAllSystemsInitialized`.
class BallSetUnlocks final : public Asset {
public:
    struct Set {
        std::string name;
        BallsUnlockInfo unlock;
        std::vector<SpriteRef> balls;
        void Describe(Fields& fields) {
            fields("name", name);
            unlock.Describe(fields);
            fields("balls", balls);
        }
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SynchronizeData();
    [[nodiscard]] int Count() const { return static_cast<int>(_sets.size()); }
    [[nodiscard]] const std::vector<Set>& Sets() const { return _sets; }
    [[nodiscard]] std::vector<BallsUnlockInfo> UnlockInfos() const;

private:
    std::vector<Set> _sets;
    Ref<BallUnlockDataConfigurable> _remote;
    Ref<SimpleEvent> _onAllSystemsInitialized;
};

}  // namespace tj
