/*
 * Keeps one remembered move or an undo flag, plus two arrow sprites with a bobbing tween each.
 * ShowMove and ShowUndo put the arrows in position through Place and set their visibility through
 * Toggle. From then on the bottle events merely swap which arrow is visible, and they do so as
 * long as a move is remembered. HideHint forgets the move, so later events leave the hidden arrows
 * alone.
 */
#include "board/powerups/hint_arrows.h"

#include "board/manager/bottle_manager.h"
#include "board/tutorial/aid_tweens.h"
#include "board/views/board_events.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "framework/events/event_assets.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"

namespace tj {

void HintArrows::Describe(Fields& fields) {
    fields.Required("arrowDown", _arrowDown);
    fields.Required("arrowUp", _arrowUp);
    fields("arrowMoveDuration", _arrowMoveDuration);
    fields("arrowMoveDistance", _arrowMoveDistance);
    fields("arrowPositionOffset", _arrowPositionOffset);
    fields("arrowPositionOffsetUndo", _arrowPositionOffsetUndo);
    fields("undoButton", _undoButton);
    fields.Required("bottleManager", _bottleManager);
    fields("onBottleSelected", _onBottleSelected);
    fields("onBottleDeselected", _onBottleDeselected);
    fields("onBottleModelChanged", _onBottleModelChanged);
}

void HintArrows::Start() {
    _arrowDown->SetEnabled(false);
    _arrowUp->SetEnabled(false);
}

void HintArrows::OnEnable() {
    if (_onBottleSelected) {
        _onBottleSelected->Subscribe(*this, [this](BottleController* bottle) {
            // A null bottle becomes -1, which cannot match the hinted source because ShowMove
            // accepts indices from 0 up.
            CheckHideDownArrow(bottle != nullptr ? _bottleManager->IndexOf(bottle) : -1);
        });
    }
    if (_onBottleDeselected) {
        _onBottleDeselected->Subscribe(*this, [this] { CheckShowDownArrow(); });
    }
    if (_onBottleModelChanged) {
        _onBottleModelChanged->Subscribe(*this, [this](int) { CheckShowDownArrow(); });
    }
}

void HintArrows::OnDisable() {
    if (_onBottleSelected) {
        _onBottleSelected->Unsubscribe(*this);
    }
    if (_onBottleDeselected) {
        _onBottleDeselected->Unsubscribe(*this);
    }
    if (_onBottleModelChanged) {
        _onBottleModelChanged->Unsubscribe(*this);
    }
}

bool HintArrows::DownArrowShown() const {
    return _arrowDown && _arrowDown->Enabled();
}

bool HintArrows::UpArrowShown() const {
    return _arrowUp && _arrowUp->Enabled();
}

// Pauses the bob instead of killing it, so the same tween can run on when the selection swaps the
// arrows back.
void HintArrows::Toggle(SpriteRenderer* arrow, Tween& bob, bool shown) {
    if (arrow == nullptr) {
        return;
    }
    arrow->SetEnabled(shown);
    if (shown) {
        bob.Play();
    } else {
        bob.Pause();
    }
}

void HintArrows::Place(SpriteRenderer& arrow, glm::vec2 world, Tween& bob) {
    Node& node = arrow.GetNode();
    // The order matters. The old bob goes first, or it would keep pulling the node along its
    // former path. The end point is read after the move, in local space: a node landing at local y
    // 400 with a distance of (0, 30) bobs towards 430.
    bob.Kill();
    node.SetWorldPosition(world);
    bob = Bob(node, node.LocalPosition() + _arrowMoveDistance, _arrowMoveDuration);
}

// Both bottles are looked up before anything is changed, so a move with an index outside the board
// leaves the current hint as it was.
void HintArrows::ShowMove(const solver::Move& move) {
    const BottleList bottles = _bottleManager->BottleControllers();
    const auto at = [&](int index) -> const BottleController* {
        return index >= 0 && index < static_cast<int>(bottles.size()) ? bottles[index].Get() : nullptr;
    };
    const BottleController* source = at(move.Bottle1);
    const BottleController* target = at(move.Bottle2);
    if (source == nullptr || target == nullptr) {
        return;
    }
    _move = move;
    _undo = false;
    // Both arrows are placed now although one stays hidden; picking the source bottle later then
    // needs no more than a Toggle.
    Place(*_arrowDown, source->GetNode().WorldPosition() + _arrowPositionOffset, _tweenDown);
    Place(*_arrowUp, target->GetNode().WorldPosition() + _arrowPositionOffset, _tweenUp);
    Toggle(_arrowDown.Get(), _tweenDown, true);
    Toggle(_arrowUp.Get(), _tweenUp, false);
    // The source may have been picked before the hint arrived. No selection event would follow in
    // that case, so the swap is made at once.
    const int selected = _bottleManager->GetSelectedBottleIndex();
    if (selected >= 0) {
        CheckHideDownArrow(selected);
    }
}

void HintArrows::ShowUndo() {
    // Without a move, CheckHideDownArrow and CheckShowDownArrow do nothing, so bottle events
    // cannot disturb the undo arrow.
    _move.reset();
    _undo = true;
    Toggle(_arrowDown.Get(), _tweenDown, false);
    if (!_undoButton) {
        return;
    }
    // The undo button lives on the HUD, in screen units; the arrows live among the bottles.
    const glm::vec2 screen = _undoButton->ScreenCenter();
    const Camera* camera = Camera::Main(GetWorld());
    const glm::vec2 world = camera != nullptr ? camera->ScreenToWorld(screen) : screen;
    Place(*_arrowUp, world + _arrowPositionOffsetUndo, _tweenUp);
    Toggle(_arrowUp.Get(), _tweenUp, true);
}

void HintArrows::HideHint() {
    _move.reset();
    _undo = false;
    Toggle(_arrowDown.Get(), _tweenDown, false);
    Toggle(_arrowUp.Get(), _tweenUp, false);
}

// Reacts to the hinted source alone: for a move from 2 to 5, selecting 3 leaves the arrows as they
// are, while selecting 2 hides the down arrow and shows the up arrow over 5.
void HintArrows::CheckHideDownArrow(int selectedIndex) {
    if (_move && selectedIndex == _move->Bottle1) {
        Toggle(_arrowDown.Get(), _tweenDown, false);
        Toggle(_arrowUp.Get(), _tweenUp, true);
    }
}

void HintArrows::CheckShowDownArrow() {
    if (_move && !_undo) {
        Toggle(_arrowDown.Get(), _tweenDown, true);
        Toggle(_arrowUp.Get(), _tweenUp, false);
    }
}

}  // namespace tj
