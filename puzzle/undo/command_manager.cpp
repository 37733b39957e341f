/*
 * Records the completed moves of a level and reverses the latest one on request. Bottles report a
 * move through OnCommandCompleted, which leads to RegisterCommand. UndoLastCommand first checks
 * whether an undo is permitted, then whether the move still fits the board, and only then charges
 * for it, pops it and reverts the bottles. Publish sends the stack out top first, and SetCommands
 * expects that same order. The number of undos used is read from the level manager's current
 * state; this class only announces new values by event.
 */
#include "puzzle/undo/command_manager.h"

#include "engine/scene/fields.h"
#include "framework/events/event_assets.h"
#include "framework/logging/game_log.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/hints/hint_displayer.h"
#include "puzzle/level/game_state_variable.h"
#include "puzzle/level/level_board.h"
#include "puzzle/level/level_events.h"
#include "puzzle/level/level_manager.h"
#include "puzzle/level/power_up_state.h"
#include "puzzle/level/saving_component_connector.h"
#include "puzzle/modes/hidden_colors_controller.h"
#include "puzzle/undo/commands_registered_variable.h"
#include "puzzle/undo/undo_rules.h"

namespace tj {

void CommandManager::Describe(Fields& fields) {
    fields("maxCommandsRegistered", _maxCommandsRegistered);
    fields("onHideCurrentPowerUpTutorial", _onHideCurrentPowerUpTutorial);
    fields("onPowerUpUsageAllowed", _onPowerUpUsageAllowed);
    fields("onLastCommandUndo", _onLastCommandUndo);
    fields("onInversionUndo", _onInversionUndo);
    fields("onUnhighlightBottleInstant", _onUnhighlightBottleInstant);
    fields("onUndosUsedModifiedEvent", _onUndosUsedModifiedEvent);
    fields("onCommandsRegisteredModified", _onCommandsRegisteredModified);
    fields("onUndoLastCommandEvent", _onUndoLastCommandEvent);
    fields("onBuyResource", _onBuyResource);
    fields("undos", _undosOwned);
    fields("isGameOn", _isGameOn);
    fields("isTransferring", _isTransferring);
    fields("powerUpsTutorial", _powerUpsTutorial);
    fields("hiddenColorsController", _hiddenColorsController);
    fields("hintDisplayer", _hintDisplayer);
    fields("board", _board);
    fields("currentGameState", _currentGameState);
    fields("playingGameState", _playingGameState);
    fields("levelManager", _levelManager);
    fields("savingConnector", _savingConnector);
    fields("undoPowerUp", _undoPowerUp);
    fields.Call("UndoLastCommand", [this] { UndoLastCommand(); });
    // Checked only when reading. A capacity of 0 would block undos through the cap and also make
    // the growth step 0, since Awake copies it.
    if (fields.GetMode() == Fields::Mode::Read && _maxCommandsRegistered <= 0) {
        throw fields.Error("maxCommandsRegistered must be above 0");
    }
}

void CommandManager::Awake() {
    // Copied before the capacity can grow, so each extension adds the configured amount: 5, 10, 15
    // rather than 5, 10, 20.
    _extendAmount = _maxCommandsRegistered;
    _commandsRegistered.reserve(static_cast<std::size_t>(_maxCommandsRegistered));
    if (_levelManager) {
        _levelManager->OnLevelStarted.Connect(*this,
                                              [this](const LevelStartedData& data) { ResetCommands(data); });
        _levelManager->OnLevelEnded.Connect(*this, [this] { ResetCommands(); });
    }
    if (_undosOwned) {
        _undosOwned->Subscribe(*this, [this] { UpdateUndosRemainingText(); });
    }
}

void CommandManager::Start() {
    SubscribeToBottles();
    UpdateUndosRemainingText();
}

void CommandManager::OnDestroy() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.DisconnectOwner(*this);
        _levelManager->OnLevelEnded.DisconnectOwner(*this);
    }
    if (_undosOwned) {
        _undosOwned->Unsubscribe(*this);
    }
    for (const auto& bottle : Bottles()) {
        if (bottle) {
            bottle->OnCommandCompleted.DisconnectOwner(*this);
        }
    }
}

void CommandManager::SubscribeToBottles() {
    // Start and every level start may call this. Without the flag a bottle would be connected
    // again and one move would be registered several times.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    for (const auto& bottle : Bottles()) {
        if (bottle) {
            bottle->OnCommandCompleted.Connect(
                *this, [this](const data::Command& command) { RegisterCommand(command); });
        }
    }
}

BottleList CommandManager::Bottles() const {
    return _board ? _board->BottleControllers() : BottleList{};
}

int CommandManager::UndosUsed() const {
    const auto* record = _levelManager ? _levelManager->CurrentState() : nullptr;
    return record != nullptr ? record->Value().UndosUsed : 0;
}

void CommandManager::RegisterCommand(const data::Command& command) {
    // With a setting of 5, the sixth move raises the capacity to 10 before it is stored, which
    // also raises the cap on undos.
    if (static_cast<int>(_commandsRegistered.size()) >= _maxCommandsRegistered) {
        ExtendStack();
    }
    _commandsRegistered.push_back(command);
    Publish();
}

void CommandManager::ExtendStack() {
    _commandsRegistered.reserve(_commandsRegistered.size() + static_cast<std::size_t>(_extendAmount));
    _maxCommandsRegistered += _extendAmount;
}

std::vector<SaveCommand> CommandManager::GetSavedCommands() const {
    std::vector<SaveCommand> saved;
    saved.reserve(_commandsRegistered.size());
    const auto board = Bottles();
    // Walking from the back puts the latest move first. A move whose bottle is not on the board is
    // left out, so the result can be shorter than the stack.
    for (auto move = _commandsRegistered.rbegin(); move != _commandsRegistered.rend(); ++move) {
        if (auto stored = move->GetSavingCommand(board)) {
            saved.push_back(*stored);
        }
    }
    return saved;
}

void CommandManager::Publish() {
    if (_onCommandsRegisteredModified) {
        _onCommandsRegisteredModified->Invoke(GetSavedCommands());
    }
}

// Owned undos and the running state of the game are not considered here; UndoLastCommand checks
// those itself, so true does not guarantee that an undo will happen.
bool CommandManager::UndoPossible() const {
    return UndosUsed() < _maxCommandsRegistered && !_commandsRegistered.empty() &&
           !(_isTransferring && _isTransferring->Value());
}

// The bottle that the latest move started from; -1 covers both an empty stack and a bottle that is
// not on the board.
int CommandManager::GetLastBottleIndex() const {
    if (_commandsRegistered.empty()) {
        return -1;
    }
    return GetBottleIndex(Bottles(), _commandsRegistered.back().StartBottleController.Get());
}

int CommandManager::GetRemainingUndos() const {
    if (_levelManager == nullptr || _levelManager->CurrentState() == nullptr) {
        return 0;
    }
    const int owned = _undosOwned ? _undosOwned->Value() : 0;
    // The smaller limit wins: with 8 owned, a capacity of 5 and 3 used, 2 remain. The outer bound
    // keeps the count from going negative when more were used than the capacity allows.
    return std::max(0, std::min(owned, _maxCommandsRegistered - UndosUsed()));
}

void CommandManager::UpdateUndosRemainingText() {
    OnRemainingUndosChanged.Emit(GetRemainingUndos());
}

void CommandManager::DropHistory() {
    Log::Warning("The saved history does not fit the board; it is dropped.", "CommandManager", 0);
    // The whole stack goes, not just the top, because older moves assume the later ones were
    // undone first. Publishing then passes the empty list on to the listeners.
    _commandsRegistered.clear();
    Publish();
}

void CommandManager::UndoLastCommand() {
    const bool introducing = _undoPowerUp && _undoPowerUp->IsInitializing();
    const bool active = !_undoPowerUp || _undoPowerUp->IsActive();
    // While the tutorial variable is set, the undo must be active or in its introduction. With no
    // power-up state wired it counts as active.
    if (_powerUpsTutorial && _powerUpsTutorial->Value() && !active && !introducing) {
        return;
    }
    const bool hintUndo = _hintDisplayer && _hintDisplayer->IsUndoHint();
    const int owned = _undosOwned ? _undosOwned->Value() : 0;
    // This comes before the checks on the stack, so a player without undos gets the purchase
    // request even when there is nothing to undo.
    if (owned < 1 && !hintUndo && !introducing) {
        if (_onBuyResource) {
            _onBuyResource->Invoke(_undosOwned.Get());
        }
        return;
    }
    if (UndosUsed() >= _maxCommandsRegistered || _commandsRegistered.empty() ||
        (_isTransferring && _isTransferring->Value()) || (_isGameOn && !_isGameOn->Value())) {
        return;
    }
    const auto board = Bottles();
    // A copy, since the stack entry is popped before the bottles are reverted.
    const data::Command move = _commandsRegistered.back();
    const auto saved = move.GetSavingCommand(board);
    std::vector<BottleState> states;
    std::vector<SlotCodes> real;
    for (const auto& bottle : board) {
        // An empty board entry still gets a default state and codes, which keeps both lists
        // aligned with the board indices stored in the move.
        states.push_back(bottle ? bottle->State() : BottleState{});
        real.push_back(bottle ? bottle->GetBottle().RealCodes() : SlotCodes{});
    }
    // Decided before anything is charged, so dropping the history costs the player no undo.
    if (!saved || !UndoFits(*saved, states, real)) {
        DropHistory();
        return;
    }

    // The introduction is free whatever the player owns. A hinted undo is free only at 0 owned;
    // with 2 owned it leaves 1.
    const bool free = introducing || (hintUndo && owned < 1);
    if (!free && _undosOwned) {
        _undosOwned->SetValue(owned - 1);
    }
    if (_onUndosUsedModifiedEvent) {
        _onUndosUsedModifiedEvent->Invoke(UndosUsed() + 1);
    }
    if (introducing) {
        if (_onHideCurrentPowerUpTutorial) {
            _onHideCurrentPowerUpTutorial->Invoke();
        }
        if (_onPowerUpUsageAllowed) {
            _onPowerUpUsageAllowed->Invoke();
        }
    }
    _commandsRegistered.pop_back();

    // Both references are non-null here: a missing bottle has index -1, which gives no stored
    // form, and that case has already returned.
    BottleController& start = *move.StartBottleController;
    BottleController& end = *move.EndBottleController;
    if (!move.IsInversion()) {
        if (_onUnhighlightBottleInstant) {
            _onUnhighlightBottleInstant->Invoke(&end);
            _onUnhighlightBottleInstant->Invoke(&start);
        }
        // UndoFits has already confirmed that the target's top run matches and that the source has
        // room for it.
        end.Clear(move.ColorsAmountTransferred);
        start.Add(move.ColorsAmountTransferred, move.ColorTransferred);
    } else {
        if (_onUnhighlightBottleInstant) {
            _onUnhighlightBottleInstant->Invoke(&end);
        }
        // In an inversion start and end are the same bottle. When the hidden-colours controller is
        // active it takes over the reversal and receives the whole move; otherwise the bottle
        // needs only the length of the run.
        if (_hiddenColorsController && _hiddenColorsController->IsActive()) {
            _hiddenColorsController->RevertColorsInversion(move);
        } else {
            end.RevertColorsInversion(move.ColorsAmountTransferred);
        }
        if (_onInversionUndo) {
            _onInversionUndo->Invoke();
        }
    }
    if (_onLastCommandUndo) {
        _onLastCommandUndo->Invoke();
    }
    if (_onUndoLastCommandEvent) {
        _onUndoLastCommandEvent->Invoke(&end);
    }
    // Sent after the bottles have been told to revert, so listeners get the shortened stack last.
    Publish();
    UpdateUndosRemainingText();
}

void CommandManager::ResetCommands() {
    _commandsRegistered.clear();
    if (_onUndosUsedModifiedEvent) {
        _onUndosUsedModifiedEvent->Invoke(0);
    }
    UpdateUndosRemainingText();
}

void CommandManager::ResetCommands(const LevelStartedData& levelStartedData) {
    if (!_onCommandsRegisteredModified || !_onUndosUsedModifiedEvent || !_currentGameState ||
        !_playingGameState) {
        return;
    }
    SubscribeToBottles();
    // Without a level record or a saved list this stays empty, and SetCommands then simply clears
    // the moves of the previous level.
    std::vector<SaveCommand> saved;
    if (levelStartedData.GameState != nullptr && _savingConnector) {
        if (auto* moves = _savingConnector->MovesOf(*levelStartedData.GameState)) {
            saved = moves->Value();
        }
    }
    SetCommands(saved);
    UpdateUndosRemainingText();
}

void CommandManager::SetCommands(const std::vector<SaveCommand>& saved) {
    _commandsRegistered.clear();
    const auto board = Bottles();
    // The saved list has the latest move first, so it is read backwards: C, B, A is pushed as A,
    // B, C and C ends up on top. A skipped entry leaves a gap, but UndoFits still tests each move
    // when it is undone.
    for (auto entry = saved.rbegin(); entry != saved.rend(); ++entry) {
        if (auto move = data::Command::FromSaved(*entry, board)) {
            _commandsRegistered.push_back(*move);
        } else {
            Log::Warning("A saved move names a bottle that is not on the board; it is skipped.",
                         "CommandManager", 0);
        }
    }
}

}  // namespace tj
