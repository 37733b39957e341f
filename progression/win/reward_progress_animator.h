#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BoolVariable_Configurable;
class FloatVariable;
class IntVariable;
class Label;
class ProgressBar;
class Rect;
class SimpleEvent;
class WinChestHandler;

/// The chest bar of the win screen: the chest points against the points the chest needs. After a win at
/// the furthest level the bar moves from the old count to the new one; after a replay it shows the count
/// and does not move. A full bar opens the chest after a short delay, and the win screen then waits for the
/// player to collect it; otherwise the bar's task completes at its end.
///
/// Data: `scaleDuration`, `fillDuration`, `rewardAvailable` (the chest is on), `openChestDelay`,
/// `rewardProgress` (the chest points), `progressText`, `rewardProgressBar`, `group` (the bar's node,
/// scaled in), `winChestHandler`, `winBarFillingSFX`, `playingLevel`, `currentLevel`, `onLevelEnded`,
/// `onLevelStarted`.
class RewardProgressAnimator final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] bool IsRewardAvailable() const;
    /// The bar's paused sequence; none while the chest is off.
    [[nodiscard]] std::optional<Sequence> CreateRewardProgressSequence(Completion task);
    [[nodiscard]] bool IsReplay() const { return _replay; }
    void Hide();

private:
    void ShowProgress(int shown);

    float _scaleDuration = 0.2f;
    float _fillDuration = 0.5f;
    Ref<BoolVariable_Configurable> _rewardAvailable;
    Ref<FloatVariable> _openChestDelay;
    Ref<IntVariable> _rewardProgress;
    Ref<Label> _progressText;
    Ref<ProgressBar> _rewardProgressBar;
    Ref<Rect> _group;
    Ref<WinChestHandler> _winChestHandler;
    SoundRef _winBarFillingSFX;
    Ref<IntVariable> _playingLevel;
    Ref<IntVariable> _currentLevel;
    Ref<SimpleEvent> _onLevelEnded;
    Ref<SimpleEvent> _onLevelStarted;
    int _lastShownProgress = 0;
    bool _replay = false;
};

/// Whether the level just won (read at its end, before the level counter moves on) was below the furthest.
[[nodiscard]] bool IsReplayedLevel(const IntVariable* playingLevel, const IntVariable* currentLevel);

}  // namespace tj
