/*
 * Counts seconds of play in a coroutine and, when the cooldown is reached, asks the interstitial
 * handler for an ad with a warning before it. The gameplay-started event resets the counters and
 * starts the count, UI state changes pause or resume it, and the gameplay-finished event stops it.
 * The handler reports back through two callbacks, one before the ad and one at its close, which
 * track how many breaks the level has used. Stops asked for while the count is inside its own
 * check are deferred through a pair of flags.
 */
#include "services/ads/ad_break_system.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "framework/events/event_assets.h"
#include "framework/systems/conditions.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "services/ads/ads_system.h"
#include "services/ads/interstitial_ads_handler.h"

namespace tj {

void QuorvelGameConfig_AdBreak::Describe(Fields& fields) {
    fields("gameplayStates", gameplayStates);
    fields("gameEndedCondition", gameEndedCondition);
}

void AdBreakSystem::Describe(Fields& fields) {
    QuorvelSystem_Configurable::Describe(fields);
    fields.Required("adsSystem", _adsSystem);
    fields("uiSystem", _uiSystem);
    if (fields.GetMode() == Fields::Mode::Bind && !_uiSystem) {
        _uiSystem.Reset(UISystem::TheOnly(fields.GetWorld()));
    }
    fields("gameplayStarted", _gameplayStarted);
    fields("gameplayFinished", _gameplayFinished);
    fields("adBreakState", _adBreakState);
}

void AdBreakSystem::Initialize() {
    QuorvelSystem::Initialize();
    MarkInitialized(SystemInitializationStatus::Ok);
    // A second Initialize must not connect the handlers again, or one event would run them twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    if (auto* ui = _uiSystem.Get()) {
        ui->onStateChanged.Connect(*this, [this](UIStateBase* state, bool) { OnStateChanged(state); });
    }
    if (auto* started = _gameplayStarted.Get()) {
        started->Subscribe(*this, [this] { OnGameplayStarted(); });
    }
    if (auto* finished = _gameplayFinished.Get()) {
        finished->Subscribe(*this, [this] { OnGameplayFinished(); });
    }
}

bool AdBreakSystem::Enabled() const {
    if (!_adsSystem) {
        return false;
    }
    const auto& config = _adsSystem->ActiveConfig();
    return config.adBreaksEnabled && _adsSystem->CurrentLevel() >= config.adBreakStartLevel;
}

bool AdBreakSystem::IsGameplayState(const UIStateBase* state) {
    const auto* config = Config();
    return state != nullptr && config != nullptr &&
           std::any_of(config->gameplayStates.begin(), config->gameplayStates.end(),
                       [state](const Ref<UIStateBase>& gameplay) { return gameplay == state; });
}

void AdBreakSystem::OnGameplayStarted() {
    if (!Enabled()) {
        return;
    }
    _interstitialsShown = 0;
    _currentGameplayTime = 0;
    _adShown = false;
    StartCounting();
}

void AdBreakSystem::OnGameplayFinished() {
    StopCounting();
    _interstitialsShown = 0;
    _currentGameplayTime = 0;
    _adShown = false;
}

void AdBreakSystem::OnStateChanged(UIStateBase* state) {
    // Passing this test also proves that _adsSystem is set, which the dereference below relies on.
    if (!Enabled()) {
        return;
    }
    // Off the board, or once the level had all its breaks, the seconds counted so far are kept.
    if (_interstitialsShown < _adsSystem->ActiveConfig().adBreaksPerLevel && IsGameplayState(state)) {
        StartCounting();
    } else {
        StopCounting();
    }
}

void AdBreakSystem::StartCounting() {
    if (_checking) {
        _stopAfterCheck = false;  // the running count goes on
        return;
    }
    // A count already running is left alone, so moving between two gameplay states neither
    // restarts the current second nor runs two counts at once.
    if (!_routine.IsRunning()) {
        _routine = CountGameplay();
    }
}

void AdBreakSystem::StopCounting() {
    if (_checking) {
        // Asked from inside the count's own check: it ends itself once the check returns.
        _stopAfterCheck = true;
        return;
    }
    _routine.Stop();
}

Routine AdBreakSystem::CountGameplay() {
    while (true) {
        auto second = Seconds(1);
        co_await second;
        // The total is a member and grows only after a full second, so a stop drops the unfinished
        // second and keeps the rest.
        ++_currentGameplayTime;
        _checking = true;
        _stopAfterCheck = false;
        Check();
        _checking = false;
        if (_stopAfterCheck) {
            co_return;
        }
    }
}

void AdBreakSystem::Check() {
    if (!_adsSystem || _currentGameplayTime < _adsSystem->ActiveConfig().adBreaksCooldown) {
        return;
    }
    // Cleared before the attempt, so a refused break also waits a whole cooldown. With a cooldown
    // of 60, the check at 59 returns early, the one at 60 goes on, and the next attempt comes 60
    // counted seconds later.
    _currentGameplayTime = 0;
    const auto* config = Config();
    if (config != nullptr && config->gameEndedCondition && config->gameEndedCondition->IsValid()) {
        return;
    }
    std::string result;
    _adsSystem->InterstitialAds().AttemptShow(
        QU_InterstitialAdsHandler::kAdBreakPlacement, [this] { BreakClosed(); }, result, true,
        _adsSystem->ActiveConfig().adBreaksWarningTime, [this] { BreakWillAppear(); }, false);
}

void AdBreakSystem::BreakWillAppear() {
    _adShown = true;
    // Counted at the warning, so an attempt that never gets this far uses up none of the level's
    // breaks.
    ++_interstitialsShown;
    if (auto* state = _adBreakState.Get()) {
        state->Activate();
    }
}

void AdBreakSystem::BreakClosed() {
    // Without a warning the break screen was not activated here, and going back would leave some
    // other screen.
    if (_adShown) {
        if (auto* ui = _uiSystem.Get()) {
            ui->OnBack();
        }
        _adShown = false;
    }
    if (_adsSystem && _interstitialsShown >= _adsSystem->ActiveConfig().adBreaksPerLevel) {
        StopCounting();
    }
}

}  // namespace tj
