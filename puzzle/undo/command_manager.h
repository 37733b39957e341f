#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "puzzle/undo/command.h"

namespace tj {

class BoolVariable;
class BottleClickEvent;
class BuyResourceEvent;
class CommandsRegisteredModifiedEvent;
class CommandsRegisteredVariable;
class GameStateVariable;
class HiddenColorsController;
class HintDisplayer;
class ILevelBoard;
class IntVariable;
class IPowerUpState;
class LevelManager;
class SavingComponentConnector;
class SimpleEvent;
class UndoLastCommandEvent;
class UndosRemainingModifiedEvent;
struct LevelStartedData;

/// What the undo button needs of the undo stack.
class ICommandManager {
public:
    virtual ~ICommandManager() = default;
    [[nodiscard]] virtual bool UndoPossible() const = 0;
    virtual void UndoLastCommand() = 0;
    [[nodiscard]] virtual int GetLastBottleIndex() const = 0;
};

/// The undo stack: every completed move of the level, the most recent on top. An undo takes a pour's balls
/// off its target and puts them back on its source, or turns an inverted bottle back, and spends one undo of
/// the player's; it is free during the undo button's first-use tutorial and when the hint points at the undo
/// button while the player owns none. The number of undos in a level is capped by the stack's capacity, which
/// grows by its setting whenever the stack fills. The stack is mirrored into the saved move list after every
/// change and rebuilt from it at every level start, so a resumed level keeps its history; a history that no
/// longer fits the board (a kill between overlapping pours) is dropped rather than played.
///
/// Data: `maxCommandsRegistered` (capacity, above 0), the events it raises (see the fields), `undos` (the
/// owned undos, "Undos" by default), `isGameOn`, `isTransferring`, `powerUpsTutorial`,
/// `hiddenColorsController`, `hintDisplayer`, `board`, `currentGameState`, `playingGameState`,
/// `levelManager`, `savingConnector`, `undoPowerUp`. Data may bind `UndoLastCommand` (the undo button).
class CommandManager final : public Component, public ICommandManager {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RegisterCommand(const data::Command& command);
    [[nodiscard]] bool UndoPossible() const override;
    void UndoLastCommand() override;
    [[nodiscard]] int GetLastBottleIndex() const override;
    [[nodiscard]] int CountCommandsRegistered() const { return static_cast<int>(_commandsRegistered.size()); }
    /// The stack in stored form, top first.
    [[nodiscard]] std::vector<SaveCommand> GetSavedCommands() const;
    void ResetCommands();
    void ResetCommands(const LevelStartedData& levelStartedData);
    /// Undos the player may still use in this level.
    [[nodiscard]] int GetRemainingUndos() const;
    [[nodiscard]] int MaxCommandsRegistered() const { return _maxCommandsRegistered; }

    /// The remaining undos changed; the undo button's count shows it.
    Signal<int> OnRemainingUndosChanged;

private:
    void SetCommands(const std::vector<SaveCommand>& saved);
    void ExtendStack();
    void Publish();
    void UpdateUndosRemainingText();
    void DropHistory();
    [[nodiscard]] int UndosUsed() const;
    [[nodiscard]] BottleList Bottles() const;
    void SubscribeToBottles();

    int _maxCommandsRegistered = 5;
    int _extendAmount = 5;
    Ref<SimpleEvent> _onHideCurrentPowerUpTutorial;
    Ref<SimpleEvent> _onPowerUpUsageAllowed;
    Ref<SimpleEvent> _onLastCommandUndo;
    Ref<SimpleEvent> _onInversionUndo;
    Ref<BottleClickEvent> _onUnhighlightBottleInstant;
    Ref<UndosRemainingModifiedEvent> _onUndosUsedModifiedEvent;
    Ref<CommandsRegisteredModifiedEvent> _onCommandsRegisteredModified;
    Ref<UndoLastCommandEvent> _onUndoLastCommandEvent;
    Ref<BuyResourceEvent> _onBuyResource;
    Ref<IntVariable> _undosOwned;
    Ref<BoolVariable> _isGameOn;
    Ref<BoolVariable> _isTransferring;
    Ref<BoolVariable> _powerUpsTutorial;
    Ref<HiddenColorsController> _hiddenColorsController;
    Ref<HintDisplayer> _hintDisplayer;
    Ref<ILevelBoard> _board;
    Ref<GameStateVariable> _currentGameState;
    Ref<GameStateVariable> _playingGameState;
    Ref<LevelManager> _levelManager;
    Ref<SavingComponentConnector> _savingConnector;
    Ref<IPowerUpState> _undoPowerUp;

    std::vector<data::Command> _commandsRegistered;  // back is the top
    bool _subscribed = false;
};

}  // namespace tj
