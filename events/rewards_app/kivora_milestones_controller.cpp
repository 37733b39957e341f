#include "events/rewards_app/kivora_milestones_controller.h"

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "events/rewards_app/kivora_contract.h"
#include "framework/bus/facade.h"
#include "progression/chest/reward.h"
#include "progression/cosmetics/unlock_events.h"

namespace tj {

const char* KivoraMilestonesController::Name(Award award) {
    switch (award) {
        case Award::hidden_level_complete:
            return "hidden_level_complete";
        case Award::level_complete:
            return "level_complete";
        case Award::reward_chest_unlocked:
            return "reward_chest_unlocked";
        case Award::new_bottle_unlocked:
            return "new_bottle_unlocked";
        case Award::new_background_unlocked:
            return "new_background_unlocked";
        case Award::new_ball_unlocked:
            return "new_ball_unlocked";
        case Award::one_tube_used:
            return "one_tube_used";
        case Award::five_tubes_used:
            return "five_tubes_used";
        case Award::ten_tubes_used:
            return "ten_tubes_used";
    }
    return "";
}

void KivoraMilestonesController::Describe(Fields& fields) {
    fields("onChestOpen", _onChestOpen);
    fields("onBottleUnlockedPopupDisplay", _onBottleUnlockedPopupDisplay);
    fields("onBackgroundUnlockedPopupDisplay", _onBackgroundUnlockedPopupDisplay);
    fields("onBallUnlockedPopupDisplay", _onBallUnlockedPopupDisplay);
}

void KivoraMilestonesController::OnEnable() {
    if (auto* chest = _onChestOpen.Get()) {
        chest->Subscribe(
            *this, [this](const std::vector<ResourceReward>&) { GiveAward(Award::reward_chest_unlocked); });
    }
    if (auto* bottle = _onBottleUnlockedPopupDisplay.Get()) {
        bottle->Subscribe(*this, [this] { GiveAward(Award::new_bottle_unlocked); });
    }
    if (auto* background = _onBackgroundUnlockedPopupDisplay.Get()) {
        background->Subscribe(*this, [this] { GiveAward(Award::new_background_unlocked); });
    }
    if (auto* ball = _onBallUnlockedPopupDisplay.Get()) {
        ball->Subscribe(*this, [this] { GiveAward(Award::new_ball_unlocked); });
    }
}

void KivoraMilestonesController::OnDisable() {
    if (auto* chest = _onChestOpen.Get()) {
        chest->Unsubscribe(*this);
    }
    for (auto* event : {_onBottleUnlockedPopupDisplay.Get(), _onBackgroundUnlockedPopupDisplay.Get(),
                        _onBallUnlockedPopupDisplay.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
}

void KivoraMilestonesController::OnBottleFilled(int numberOfBottlesFilled) {
    Award award;
    switch (numberOfBottlesFilled) {
        case 10:
            award = Award::ten_tubes_used;
            break;
        case 5:
            award = Award::five_tubes_used;
            break;
        case 1:
            award = Award::one_tube_used;
            break;
        default:
            return;
    }
    if (std::find(_awardedThisLevel.begin(), _awardedThisLevel.end(), award) == _awardedThisLevel.end()) {
        GiveAward(award);
    }
}

void KivoraMilestonesController::OnLevelEnded(bool hiddenColors) {
    GiveAward(hiddenColors ? Award::hidden_level_complete : Award::level_complete);
    _awardedThisLevel.clear();
}

void KivoraMilestonesController::GiveAward(Award award) {
    _awardedThisLevel.push_back(award);
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Execute(KivoraCommands::FireMilestone, std::string(Name(award)));
    }
}

}  // namespace tj
