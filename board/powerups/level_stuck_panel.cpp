/*
 * Shows or hides a panel and its arrows whenever the stuck helper reports a change. Start has to
 * size the lists kept per arrow before ToggleLevelStuck can animate any arrow. Each toggle stops
 * the fades and bounces of the previous one before it starts its own. When showing, a timer begins
 * the bounces after the fade-in; when hiding, the panel is put back once its fade-out completes.
 */
#include "board/powerups/level_stuck_panel.h"

#include <algorithm>

#include "board/tutorial/aid_texts.h"
#include "board/tutorial/aid_tweens.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/localization/localization_system.h"
#include "puzzle/hints/level_stuck_helper.h"

namespace tj {

void LevelStuckPanel::Describe(Fields& fields) {
    fields.Required("stuckHelper", _stuckHelper);
    fields("arrows", _arrows);
    fields("positions", _positions);
    fields("stuckMessageText", _stuckMessageText);
    fields("stuckMessageKey", _stuckMessageKey);
    fields("localizationSystem", _localizationSystem);
    fields("stuckContainerImage", _stuckContainerImage);
    fields("stuckPanelPosition", _stuckPanelPosition);
    fields.Required("stuckPanelMessage", _stuckPanelMessage);
}

void LevelStuckPanel::Start() {
    _stuckPanelMessage->SetAlpha(0);
    _endPosition.assign(_arrows.size(), 0);
    for (std::size_t i = 0; i < _arrows.size() && i < _positions.size(); ++i) {
        if (_positions[i]) {
            // The bounce ends 65 units below the anchor: an anchor at local y 200 gives an end
            // height of 135.
            _endPosition[i] = _positions[i]->GetNode().LocalPosition().y - BOUNCE_HEIGHT;
        }
    }
    for (auto& arrow : _arrows) {
        if (arrow) {
            arrow->SetAlpha(0);
        }
    }
    _movingTweens.resize(_arrows.size());
    _fadingTweens.resize(_arrows.size());
}

void LevelStuckPanel::OnEnable() {
    _stuckHelper->OnStuckToggled.Connect(*this, [this](bool isStuck) { ToggleLevelStuck(isStuck); });
}

void LevelStuckPanel::OnDisable() {
    if (_stuckHelper) {
        _stuckHelper->OnStuckToggled.DisconnectOwner(*this);
    }
}

void LevelStuckPanel::StopBounces() {
    // The timer has to be stopped along with the tweens. Otherwise hiding the panel within 0.2
    // seconds of showing it would still set the arrows bouncing.
    _bounceStart.Stop();
    for (auto& tween : _movingTweens) {
        tween.Kill();
    }
}

void LevelStuckPanel::ToggleLevelStuck(bool isStuck) {
    _showing = isStuck;
    Node& panel = _stuckPanelMessage->GetNode();
    if (isStuck && _stuckMessageText) {
        ShowLocalized(*_stuckMessageText, _localizationSystem.Get(), _stuckMessageKey);
    }
    // A panel without a place of its own to show at stays where the scene put it.
    const bool moves = _stuckPanelPosition && &_stuckPanelPosition->GetNode() != &panel;
    if (isStuck && moves) {
        // Taken once, before the first move. Reading it at each showing could pick up the shown
        // place as the resting place, if the panel is called back before its fade-out has returned
        // it.
        if (!_defaultPosition) {
            _defaultPosition = panel.WorldPosition();
        }
        panel.SetWorldPosition(_stuckPanelPosition->GetNode().WorldPosition());
    }
    _fadeTween.Kill();
    _fadeTween =
        FadeGroup(*_stuckPanelMessage, isStuck ? 1.0f : 0.0f, ANIMATION_DURATION).OnComplete([this, isStuck] {
            // Putting the panel back waits for the end of the fade-out, so it does not jump while
            // still visible.
            if (isStuck) {
                return;
            }
            // Ready for the next showing.
            if (_defaultPosition) {
                _stuckPanelMessage->GetNode().SetWorldPosition(*_defaultPosition);
            }
            if (_stuckMessageText) {
                _stuckMessageText->SetAlpha(1);
            }
            if (_stuckContainerImage) {
                _stuckContainerImage->SetAlpha(1);
            }
        });

    StopBounces();
    // Before Start has run, the tween list is empty and the count is 0, so a toggle that early
    // leaves the arrows alone instead of indexing past the list.
    const std::size_t count = std::min(_arrows.size(), _fadingTweens.size());
    for (std::size_t i = 0; i < count; ++i) {
        Image* arrow = _arrows[i].Get();
        if (arrow == nullptr) {
            continue;
        }
        // A killed bounce leaves its arrow somewhere along the path, so each showing begins again
        // from the anchor.
        if (isStuck && i < _positions.size() && _positions[i]) {
            arrow->GetNode().SetLocalPosition(_positions[i]->GetNode().LocalPosition());
        }
        _fadingTweens[i].Kill();
        _fadingTweens[i] = FadeGraphic(*arrow, isStuck ? 1.0f : 0.0f, ANIMATION_DURATION);
    }
    if (!isStuck) {
        return;
    }
    _bounceStart = GetWorld().GetScheduler().After(*this, ANIMATION_DURATION, [this, count] {
        for (std::size_t i = 0; i < count && i < _endPosition.size(); ++i) {
            if (Image* arrow = _arrows[i].Get()) {
                Node& node = arrow->GetNode();
                // The arrow keeps its own x, so the bounce is purely vertical.
                _movingTweens[i] = Bob(node, {node.LocalPosition().x, _endPosition[i]}, MOVE_DURATION);
            }
        }
    });
}

}  // namespace tj
