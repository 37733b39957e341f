#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "framework/systems/quorvel_system.h"

namespace tj {

class AdsSystem;
class Condition;
class SimpleEvent;
class UIStateBase;
class UISystem;

/// The ad breaks' configuration (`GameConfig_AdBreak`): the screen states that count as play, and a
/// condition that, while it holds, means the level is over and no break may start.
class QuorvelGameConfig_AdBreak final : public Asset {
public:
    void Describe(Fields& fields) override;
    std::vector<Ref<UIStateBase>> gameplayStates;
    Ref<Condition> gameEndedCondition;
};

/// Interrupts long stretches of play with an interstitial: every `ad_breaks_cooldown` seconds of play on a
/// gameplay screen it warns with the ad-break screen for `ad_breaks_warning_time` seconds and then shows
/// an interstitial, at most `ad_breaks_per_level` times between a gameplay start and its end. The seconds
/// count only while a gameplay state is current. It runs only when the configuration switches ad breaks on
/// and the player has reached `ad_break_start_level`.
///
/// Data: the system's fields, `adsSystem`, `uiSystem`, `gameplayStarted`, `gameplayFinished`, `adBreakState`.
class AdBreakSystem final : public QuorvelSystem_Configurable<QuorvelGameConfig_AdBreak> {
public:
    AdBreakSystem() : QuorvelSystem_Configurable("GameConfig_AdBreak") {}

    void Describe(Fields& fields) override;
    void Initialize() override;

    [[nodiscard]] bool Enabled() const;
    [[nodiscard]] int InterstitialsShown() const { return _interstitialsShown; }
    [[nodiscard]] int CurrentGameplayTime() const { return _currentGameplayTime; }
    [[nodiscard]] bool Counting() const { return _routine.IsRunning(); }

private:
    void OnGameplayStarted();
    void OnGameplayFinished();
    void OnStateChanged(UIStateBase* state);
    void StartCounting();
    void StopCounting();
    Routine CountGameplay();
    void Check();
    void BreakWillAppear();
    void BreakClosed();
    [[nodiscard]] bool IsGameplayState(const UIStateBase* state);

    Ref<AdsSystem> _adsSystem;
    Ref<UISystem> _uiSystem;
    Ref<SimpleEvent> _gameplayStarted;
    Ref<SimpleEvent> _gameplayFinished;
    Ref<UIStateBase> _adBreakState;
    bool _adShown = false;
    int _interstitialsShown = 0;
    int _currentGameplayTime = 0;
    bool _subscribed = false;
    bool _checking = false;
    bool _stopAfterCheck = false;
    Task<void> _routine;
};

}  // namespace tj
