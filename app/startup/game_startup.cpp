/*
 * Prepares the shared variables when the component starts, then waits for the bus to say that all
 * systems are initialised before opening a screen. Start resets the flags, repairs the levels,
 * hooks up the screen log and subscribes; OnAllSystemsInitialized does the rest once, guarded by
 * _started. Most references are optional and tested before use.
 */
#include "app/startup/game_startup.h"

#include "engine/ui/button.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/remote/configurable.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/ui/secvential_fader.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void GameStartup::Describe(Fields& fields) {
    fields("currentLevel", _currentLevel);
    fields("playingLevel", _playingLevel);
    fields("autoRearrangeBottles", _autoRearrangeBottles);
    fields("canShowBanner", _canShowBanner);
    fields("isCustomPosition", _isCustomPosition);
    fields("isDisplayingCustomPosition", _isDisplayingCustomPosition);
    fields("onGameStarted", _onGameStarted);
    fields("playButton", _playButton);
    fields("openInGameplay", _openInGameplay);
    // This one is required because OnAllSystemsInitialized uses it without a null test.
    fields.Required("mainMenuState", _mainMenuState);
    fields("storageSystem", _storageSystem);
    fields("secventialFader", _secventialFader);
    fields("uiSystem", _uiSystem);
}

void GameStartup::Start() {
    if (_autoRearrangeBottles) {
        _autoRearrangeBottles->SetValue(true);
    }
    if (_canShowBanner) {
        _canShowBanner->SetValue(true);
    }
    if (_isCustomPosition) {
        _isCustomPosition->SetValue(false);
    }
    if (_isDisplayingCustomPosition) {
        _isDisplayingCustomPosition->SetValue(false);
    }
    SetLevels();
    if (_uiSystem) {
        // Connected before the bus subscription, so the log is listening before the first screen
        // opens.
        _uiSystem->onStateChanged.Connect(*this, [](UIStateBase* state, bool) {
            if (state != nullptr) {
                Log::Message("screen " + state->Name(), "ui", 1);
            }
        });
    }
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->AddSubscriber(
            InitializerEvents::AllSystemsInitialized, [this] { OnAllSystemsInitialized(); }, *this, true,
            true);
    }
}

void GameStartup::SetLevels() {
    // Zero and negative levels become 1, while a level such as 7 is kept.
    if (_currentLevel && _currentLevel->Value() <= 0) {
        _currentLevel->SetValue(1);
    }
    if (_playingLevel && _playingLevel->Value() <= 0) {
        _playingLevel->SetValue(1);
    }
}

void GameStartup::OnAllSystemsInitialized() {
    // The event may come again; a repeat must not reopen the menu or raise the game-started event
    // twice.
    if (_started) {
        return;
    }
    _started = true;
    if (_secventialFader) {
        _secventialFader->PlayAnimationOut();
    }
    // Going straight into play needs the switch, the UI system and the button together; if one is
    // missing, the main menu opens instead. The menu state is inserted before the click, so it is
    // already in place when the button's handlers run.
    if (_openInGameplay && _openInGameplay->Value() && _uiSystem && _playButton) {
        _uiSystem->InsertState(_mainMenuState.Get());
        _playButton->Click();
    } else {
        _mainMenuState->Activate();
    }
    if (_onGameStarted) {
        _onGameStarted->Invoke();
    }
}

}  // namespace tj
