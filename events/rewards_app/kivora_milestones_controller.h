#pragma once

#include <vector>

#include "board/manager/board_hooks.h"
#include "engine/scene/fields.h"

namespace tj {

class PopupDisplayEvent;
class ResourceRewardArrayEvent;

/// Turns moments of play into the rewards app's milestones and sends them by name on the bus: a level
/// solved (with hidden colours or not), one, five and ten bottles completed in a level (each once until the
/// next level is solved), the chest opened and a new bottle theme, background or ball set announced (each
/// every time). It never learns what became of them; without the app's client they are dropped.
///
/// Data: `onChestOpen`, `onBottleUnlockedPopupDisplay`, `onBackgroundUnlockedPopupDisplay`,
/// `onBallUnlockedPopupDisplay`.
class KivoraMilestonesController final : public IBoardMilestones {
public:
    /// The milestones the game gives; each is sent by its name.
    enum class Award {
        hidden_level_complete = 0,
        level_complete = 1,
        reward_chest_unlocked = 2,
        new_bottle_unlocked = 3,
        new_background_unlocked = 4,
        new_ball_unlocked = 5,
        one_tube_used = 6,
        five_tubes_used = 7,
        ten_tubes_used = 8,
    };
    [[nodiscard]] static const char* Name(Award award);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBottleFilled(int numberOfBottlesFilled) override;
    void OnLevelEnded(bool hiddenColors) override;
    void GiveAward(Award award);

    [[nodiscard]] const std::vector<Award>& AwardedThisLevel() const { return _awardedThisLevel; }

private:
    Ref<ResourceRewardArrayEvent> _onChestOpen;
    Ref<PopupDisplayEvent> _onBottleUnlockedPopupDisplay;
    Ref<PopupDisplayEvent> _onBackgroundUnlockedPopupDisplay;
    Ref<PopupDisplayEvent> _onBallUnlockedPopupDisplay;
    std::vector<Award> _awardedThisLevel;
};

}  // namespace tj
