#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tj {

class BackgroundsUnlockingManager;
class BallSetUnlocks;
class BallUnlockingManager;
class BottleUnlockingManager;
class Image;
class IntVariable;
class Label;
class ListVariable_Int;
class LocalizationSystem;
class PopupDisplayEvent;
class ProgressBar;
class Rect;
class SimpleEvent;
class UnlockTable;

/// The three bars of the win screen that count the levels to the next ball set, bottle theme and
/// background. Each shows the furthest level against the next unlock level plus one and moves by one level
/// per win at the furthest level (a replay shows the count and does not move). When the win reaches an
/// item that was given at this level end, the bar ends by asking for its unlock popup and leaves its task to
/// the popup's closing; in every other case it completes its task itself.
///
/// Data: `scaleDuration`, `fillDuration`, `currentLevel`, `playingLevel`, `unlockedBallModels`, the three
/// popup events, per bar (`ball`, `bottle`, `background`) a `{targetText, progressText, bar, group,
/// previews}` record, `winBarFillingSFX`, `localizationSystem`, the three managers, `ballSets`,
/// `onLevelEnded`, `onLevelStarted`.
class RewardsAnimator final : public Component {
public:
    enum class Kind { Ball, Bottle, Background };
    static constexpr int kNoLevel = INT_MAX;

    struct BarViews {
        Ref<Label> targetText;
        Ref<Label> progressText;
        Ref<ProgressBar> bar;
        Ref<Rect> group;
        std::vector<Ref<Image>> previews;
        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Computes the next unlock level of each kind.
    void Initialize();
    [[nodiscard]] bool HasAnimation(Kind kind) const;
    [[nodiscard]] int NextLevel(Kind kind) const { return _bars[Index(kind)].requiredLevel; }
    [[nodiscard]] Sequence CreateAnimation(Kind kind, Completion task);
    [[nodiscard]] std::optional<int> GetMaxBottleAvailableLevel() const;
    [[nodiscard]] std::optional<int> GetMaxBackgroundAvailableLevel() const;
    void Hide();

private:
    struct Bar {
        int requiredLevel = kNoLevel;
        std::string requiredKey;
        int lastShownProgress = 0;
        Sequence sequence;
    };
    static std::size_t Index(Kind kind) { return static_cast<std::size_t>(kind); }
    [[nodiscard]] const UnlockTable* TableOf(Kind kind) const;
    [[nodiscard]] BarViews& ViewsOf(Kind kind);
    [[nodiscard]] int CurrentLevel() const;
    void ComputeRequired(Kind kind);
    void ShowPreview(Kind kind);
    [[nodiscard]] bool ItemOfThisLevelUnlocked(Kind kind) const;
    [[nodiscard]] PopupDisplayEvent* PopupEventOf(Kind kind) const;

    float _scaleDuration = 0.2f;
    float _fillDuration = 0.5f;
    Ref<IntVariable> _currentLevel;
    Ref<IntVariable> _playingLevel;
    Ref<ListVariable_Int> _unlockedBallModels;
    Ref<PopupDisplayEvent> _onBottleUnlockedPopupDisplay;
    Ref<PopupDisplayEvent> _onBackgroundUnlockedPopupDisplay;
    Ref<PopupDisplayEvent> _onBallUnlockedPopupDisplay;
    BarViews _ball;
    BarViews _bottle;
    BarViews _background;
    SoundRef _winBarFillingSFX;
    Ref<LocalizationSystem> _localizationSystem;
    Ref<BottleUnlockingManager> _bottleUnlockingManager;
    Ref<BackgroundsUnlockingManager> _backgroundsUnlockingManager;
    Ref<BallUnlockingManager> _ballUnlockingManager;
    Ref<BallSetUnlocks> _ballSets;
    Ref<SimpleEvent> _onLevelEnded;
    Ref<SimpleEvent> _onLevelStarted;
    Bar _bars[3];
    bool _replay = false;
};

}  // namespace tj
