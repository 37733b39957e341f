#pragma once

#include <utility>
#include <vector>

#include "board/selection/selection_algorithm.h"
#include "board/selection/tap_policy.h"
#include "engine/routine/task.h"

namespace tj {

class BottleDisplay;
class BottleModelChangedEvent;
class IntIntEvent;

/// The two-tap move: the first tap selects a source and lifts its top run, the second names the target
/// and starts the pour; a tap on a bottle that cannot take the colour drops the source and counts as a new
/// first tap. A running pour does not lock the board: other bottles can be selected and poured meanwhile.
/// While a pour still waits for its source's lift, taps on its source and its target are ignored, since
/// the pour has already counted on both as they are.
class NormalBottleSelector final : public SelectionAlgorithm {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Select(BottleController& bottleController) override;
    void OnAlgorithmSelected() override {}
    void OnAlgorithmDeselected() override {}

    /// Ends the pours that still wait for a lift, without starting them (a new level is being built).
    void Reset();
    /// Whether a pour from or into this bottle is still waiting for its lift.
    [[nodiscard]] bool IsWaitingForLift(const BottleController& bottleController) const;

private:
    [[nodiscard]] TapBottle Facts(BottleController& bottle) const;
    void StartMove(BottleController& source, BottleController& target);
    void FinishWaiting(const BottleController* source);
    void RollBackCounters();

    Ref<IntIntEvent> _onMakingMove;
    Ref<BottleModelChangedEvent> _onBottleModelChanged;
    Ref<BottleDisplay> _bottleDisplay;

    std::vector<std::pair<Ref<BottleController>, Ref<BottleController>>> _waitingPours;
    std::vector<Routine> _pours;
    int _customPositionSubscription = 0;
};

}  // namespace tj
