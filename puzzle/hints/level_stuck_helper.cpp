#include "puzzle/hints/level_stuck_helper.h"

#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/contracts/initializer_events.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/hints/level_solver.h"
#include "puzzle/level/level_board.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/modes/hidden_colors_controller.h"

namespace tj {

void LevelStuckHelper::Describe(Fields& fields) {
    fields("isTransferring", _isTransferring);
    fields("isGameOn", _isGameOn);
    fields("isStuck", _isStuck);
    fields("isDisplayingCustomPosition", _isDisplayingCustomPosition);
    fields("onBottleInverted", _onBottleInverted);
    fields("onExtraBottleAdded", _onExtraBottleAdded);
    fields("onUndoLastCommand", _onUndoLastCommand);
    fields("onGettingStuck", _onGettingStuck);
    fields("onLevelEnd", _onLevelEnd);
    fields("onHiddenColorsUpdated", _onHiddenColorsUpdated);
    fields("hiddenColorsController", _hiddenColorsController);
    fields("levelSolver", _levelSolver);
    fields("levelManager", _levelManager);
    fields("board", _board);
}

void LevelStuckHelper::OnEnable() {
    // The systems have come up before this screen exists; hearing the past notification once is enough.
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->AddSubscriber(
            InitializerEvents::AllSystemsInitialized, [this] { Subscribe(); }, *this, true, true);
    } else {
        Subscribe();
    }
}

void LevelStuckHelper::OnDisable() {
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->RemoveSubscribers(InitializerEvents::AllSystemsInitialized, *this);
    }
    Unsubscribe();
}

void LevelStuckHelper::Subscribe() {
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    if (_board) {
        _board->OnBottlesInitialized.Connect(*this, [this] { CheckIfStuck(); });
    }
    if (_levelManager) {
        _levelManager->OnGameRestart.Connect(*this, [this] { CheckIfStuck(); });
        _levelManager->OnLevelStarted.Connect(*this, [this](const LevelStartedData&) { CheckIfStuck(); });
    }
    for (auto* event : {_onBottleInverted.Get(), _onExtraBottleAdded.Get(), _onUndoLastCommand.Get()}) {
        if (event != nullptr) {
            event->Subscribe(*this, [this] { CheckIfStuck(); });
        }
    }
    for (auto* variable : {_isTransferring.Get(), _isGameOn.Get()}) {
        if (variable != nullptr) {
            variable->Subscribe(*this, [this] { CheckIfStuck(); });
        }
    }
    if (_onLevelEnd) {
        _onLevelEnd->Subscribe(*this, [this] { HideLevelStuck(); });
    }
    if (_onHiddenColorsUpdated) {
        _onHiddenColorsUpdated->Subscribe(*this, [this] { CheckIfStuckAfterColorsUpdated(); });
    }
}

void LevelStuckHelper::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    if (_board) {
        _board->OnBottlesInitialized.DisconnectOwner(*this);
    }
    if (_levelManager) {
        _levelManager->OnGameRestart.DisconnectOwner(*this);
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
    }
    for (auto* event : {_onBottleInverted.Get(), _onExtraBottleAdded.Get(), _onUndoLastCommand.Get(),
                        _onLevelEnd.Get(), _onHiddenColorsUpdated.Get()}) {
        if (event != nullptr) {
            event->Unsubscribe(*this);
        }
    }
    for (auto* variable : {_isTransferring.Get(), _isGameOn.Get()}) {
        if (variable != nullptr) {
            variable->Unsubscribe(*this);
        }
    }
}

bool LevelStuckHelper::HasAnyMoves() const {
    return _levelSolver && !_levelSolver->GetCurrentGridAvailableMoves(false).empty();
}

void LevelStuckHelper::CheckIfStuck() {
    if (!HasAnyMoves() && _hiddenColorsController && _hiddenColorsController->IsActive()) {
        return;  // decided when the hidden colours have been updated
    }
    CheckIfStuckAfterColorsUpdated();
}

void LevelStuckHelper::CheckIfStuckAfterColorsUpdated() {
    if ((_isTransferring && _isTransferring->Value()) || (_isGameOn && !_isGameOn->Value()) ||
        (_isDisplayingCustomPosition && _isDisplayingCustomPosition->Value()) || !_levelSolver) {
        return;
    }
    ToggleLevelStuck(!HasAnyMoves());
}

void LevelStuckHelper::ToggleLevelStuck(bool isStuck) {
    // Checks come in bursts (a pour's start and end both move the pour flag); only a change shows or hides.
    if (isStuck == _shown) {
        return;
    }
    _shown = isStuck;
    if (_isStuck) {
        _isStuck->SetValue(isStuck);
    }
    OnStuckToggled.Emit(isStuck);
    if (isStuck && _onGettingStuck) {
        _onGettingStuck->Invoke();
    }
}

}  // namespace tj
