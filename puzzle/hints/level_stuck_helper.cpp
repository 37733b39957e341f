/*
 * Keeps one stuck-or-not state in step with the board and animates the panel and arrows to match
 * it. Once the systems are up, Subscribe ties the board, level, event and variable notifications
 * to CheckIfStuck; level end hides directly, and the hidden-colours event enters at the second
 * half of the check. That half asks the solver for moves and hands the answer to ToggleLevelStuck,
 * which drops repeats, publishes a change and calls ShowPanel. Arrows take part only after Start
 * has recorded their resting positions and sized the tween lists.
 */
#include "puzzle/hints/level_stuck_helper.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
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
    fields("stuckPanelMessage", _stuckPanelMessage);
    fields("arrows", _arrows);
}

void LevelStuckHelper::Start() {
    _arrowAnchors.clear();
    for (const auto& arrow : _arrows) {
        // A missing arrow still takes a slot, so index i means the same arrow in the anchor and
        // tween lists as in `_arrows`.
        _arrowAnchors.push_back(arrow ? arrow->GetNode().LocalPosition() : glm::vec2{});
        if (arrow) {
            arrow->SetAlpha(0);
        }
    }
    _movingTweens.resize(_arrows.size());
    _fadingTweens.resize(_arrows.size());
    if (_stuckPanelMessage) {
        // Alpha starts at 0 because ShowPanel fades from the current alpha; a panel left at 1
        // would appear at once instead of fading in.
        _stuckPanelMessage->SetAlpha(0);
        _stuckPanelMessage->GetNode().SetActive(false);
    }
}

void LevelStuckHelper::OnEnable() {
    // The systems have come up before this screen exists; hearing the past notification once is enough.
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->AddSubscriber(
            InitializerEvents::AllSystemsInitialized, [this] { Subscribe(); }, *this, true, true);
    } else {
        // With no bus there is no notification to wait for, so the handlers are connected straight
        // away.
        Subscribe();
    }
}

void LevelStuckHelper::OnDisable() {
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->RemoveSubscribers(InitializerEvents::AllSystemsInitialized, *this);
    }
    // Does nothing if the systems notification has not arrived yet, since `_subscribed` is still
    // false then.
    Unsubscribe();
}

void LevelStuckHelper::Subscribe() {
    // The flag pairs each connection with one removal; a second pass would connect every handler
    // twice.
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
    // Both flags gate the check, so a change in either asks again. When a pour starts, the check
    // returns early on the transfer flag; when it ends, the same handler reaches the solver.
    for (auto* variable : {_isTransferring.Get(), _isGameOn.Get()}) {
        if (variable != nullptr) {
            variable->Subscribe(*this, [this] { CheckIfStuck(); });
        }
    }
    if (_onLevelEnd) {
        // Goes past the solver and the play-state gates, so the panel closes at level end even if
        // the final board has no moves.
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
    // The last two events have their own handlers in Subscribe but are released the same way, by
    // owner.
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

// Also false when there is no solver, so a caller must rule that case out before reading false as
// stuck.
bool LevelStuckHelper::HasAnyMoves() const {
    return _levelSolver && !_levelSolver->GetCurrentGridAvailableMoves(false).empty();
}

void LevelStuckHelper::CheckIfStuck() {
    // Only the answer "no moves" is put off. If a move exists the check goes on at once, so a
    // shown panel can hide without waiting for a reveal.
    if (!HasAnyMoves() && _hiddenColorsController && _hiddenColorsController->IsActive()) {
        return;  // decided when the hidden colours have been updated
    }
    CheckIfStuckAfterColorsUpdated();
}

void LevelStuckHelper::CheckIfStuckAfterColorsUpdated() {
    // A variable that is not assigned does not block the check. When one of these gates does, the
    // current state is left as it is, neither shown nor hidden. The solver test belongs here
    // because HasAnyMoves would otherwise report a missing solver as a stuck board.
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
    // Recorded before anyone is told, so a listener that causes another check with the same result
    // stops at the test above. The shared flag is written before the signal, so listeners reading
    // it see the new value.
    _shown = isStuck;
    if (_isStuck) {
        _isStuck->SetValue(isStuck);
    }
    OnStuckToggled.Emit(isStuck);
    ShowPanel(isStuck);
}

void LevelStuckHelper::ShowPanel(bool isStuck) {
    auto& tweens = GetWorld().GetTweens();
    if (!_stuckPanelMessage) {
        // Without a panel there is no fade to wait for, so the event is raised immediately.
        if (isStuck && _onGettingStuck) {
            _onGettingStuck->Invoke();
        }
    } else {
        CanvasGroup* panel = _stuckPanelMessage.Get();
        // The old fade must go first, or two tweens would write the same alpha. The new one starts
        // from the current alpha: hiding a panel that has reached 0.5 runs from 0.5 to 0.
        _fadeTween.Kill();
        if (isStuck) {
            // The node is activated before the fade in, but deactivated only after the fade out,
            // so both fades can be seen.
            panel->GetNode().SetActive(true);
        }
        _fadeTween = tweens.Value(*this, panel->Alpha(), isStuck ? 1.0f : 0.0f, ANIMATION_DURATION,
                                  [panel](float alpha) { panel->SetAlpha(alpha); });
        _fadeTween.OnComplete([this, isStuck] {
            if (isStuck && _onGettingStuck) {
                _onGettingStuck->Invoke();
            } else if (!isStuck && _stuckPanelMessage) {
                _stuckPanelMessage->GetNode().SetActive(false);  // a hidden panel takes no taps
            }
        });
    }
    // Bounded by the anchors too, as before Start that list is empty and the tween lists have no
    // entries to index.
    for (std::size_t i = 0; i < _arrows.size() && i < _arrowAnchors.size(); ++i) {
        Graphic* arrow = _arrows[i].Get();
        if (arrow == nullptr) {
            continue;
        }
        Node* node = &arrow->GetNode();
        _movingTweens[i].Kill();
        _fadingTweens[i].Kill();
        _fadingTweens[i] = tweens.Value(*this, arrow->Alpha(), isStuck ? 1.0f : 0.0f, ANIMATION_DURATION,
                                        [arrow](float alpha) { arrow->SetAlpha(alpha); });
        // When hiding, the bounce has been stopped and the arrow fades out wherever it was; the
        // next show puts it back.
        if (!isStuck) {
            continue;
        }
        const glm::vec2 anchor = _arrowAnchors[i];
        // The last bounce may have stopped partway, and the new one does not move the arrow until
        // its delay is over.
        node->SetLocalPosition(anchor);
        // The delay equals the fade time, so the bounce begins once the arrow is fully visible.
        // From an anchor y of 100 it moves to 35 in 0.4 s and back in another 0.4 s.
        _movingTweens[i] = tweens
                               .Value(*this, anchor.y, anchor.y - BOUNCE_DISTANCE, MOVE_DURATION,
                                      [node, anchor](float y) {
                                          node->SetLocalPosition({anchor.x, y});
                                      })
                               .SetDelay(ANIMATION_DURATION)
                               .SetLoops(-1, LoopType::Yoyo);
    }
}

}  // namespace tj
