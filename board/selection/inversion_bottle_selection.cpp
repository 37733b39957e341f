/*
 * Turns one tap into an inversion and announces the result through events. Entering the policy
 * dims what cannot be used and raises the isInversionSelected flag; leaving it undoes both. Select
 * does not end the policy itself: onColorsInverted tells listeners that an inversion has been
 * done.
 */
#include "board/selection/inversion_bottle_selection.h"

#include "board/manager/bottle_manager.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/bottle/bottle_events.h"
#include "puzzle/modes/hidden_colors_controller.h"

namespace tj {

void InversionBottleSelection::Describe(Fields& fields) {
    SelectionAlgorithm::Describe(fields);
    fields("uiFadeValue", _uiFadeValue);
    fields("contentFadeValue", _contentFadeValue);
    fields("marginFadeValue", _marginFadeValue);
    fields("fadeDuration", _fadeDuration);
    fields("isInversionSelected", _isInversionSelected);
    fields("onColorsInverted", _onColorsInverted);
    fields("onBottleModified", _onBottleModified);
    fields("onUnhighlightBottleInstant", _onUnhighlightBottleInstant);
    fields("topButtons", _topButtons);
    fields("bottomButtons", _bottomButtons);
    fields("hiddenColorsController", _hiddenColorsController);
}

void InversionBottleSelection::Select(BottleController& bottleController) {
    // An unset canSelectBottle variable counts as permission. A refused tap returns before any
    // event, so listeners of onColorsInverted hear only of inversions that took place.
    if ((_canSelectBottle && !_canSelectBottle->Value()) || GetBottleManager().IsTransferring() ||
        !BottleController::CanInvert(&bottleController)) {
        return;
    }
    if (_onUnhighlightBottleInstant) {
        _onUnhighlightBottleInstant->Invoke(&bottleController);
    }
    // A bottle with hidden colours is inverted by their controller instead of directly; exactly
    // one of the two paths runs, as running both would invert twice.
    if (_hiddenColorsController && _hiddenColorsController->IsActive() &&
        _hiddenColorsController->HasHiddenColors(bottleController)) {
        _hiddenColorsController->InvertColors(bottleController);
    } else {
        bottleController.InvertColors();
    }
    // Both events come after the inversion, so listeners that read the bottles find the new order.
    if (_onBottleModified) {
        _onBottleModified->Invoke(GetBottleManager().BottleControllers(), GetBottleManager().ActiveBottles());
    }
    if (_onColorsInverted) {
        _onColorsInverted->Invoke();
    }
}

void InversionBottleSelection::FadeGroups(float alpha) {
    const std::array<const Ref<CanvasGroup>*, 2> groups{&_topButtons, &_bottomButtons};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Slot i belongs to group i. The running tween is killed first, otherwise a quick switch
        // in and out would leave two tweens writing the same alpha.
        _groupTweens[i].Kill();
        if (const Ref<CanvasGroup>& group = *groups[i]) {
            // The lambdas outlive this loop, so they capture their own Ref and test it on each
            // call in case the group has gone.
            Ref<CanvasGroup> target = group;
            _groupTweens[i] = GetWorld().GetTweens().To(
                *this, [target] { return target ? target->Alpha() : 1.0f; },
                [target](float value) {
                    if (target) {
                        target->SetAlpha(value);
                    }
                },
                alpha, _fadeDuration);
        }
    }
}

void InversionBottleSelection::OnAlgorithmSelected() {
    const auto pool = GetBottleManager().BottleControllers();
    // Both limits are needed: with 12 active bottles and a pool of 10, the loop ends after index
    // 9.
    for (int i = 0; i < GetBottleManager().ActiveBottles() && i < static_cast<int>(pool.size()); ++i) {
        BottleController* bottle = pool[static_cast<std::size_t>(i)].Get();
        // Only bottles that cannot be inverted fade, by default to 0.8 for the content and 0.5 for
        // the margin.
        if (bottle != nullptr && !BottleController::CanInvert(bottle)) {
            bottle->FadeBottleContent(_contentFadeValue, _fadeDuration);
            bottle->FadeBottleMargin(_marginFadeValue, _fadeDuration);
        }
    }
    FadeGroups(_uiFadeValue);
    if (_isInversionSelected) {
        _isInversionSelected->SetValue(true);
    }
}

void InversionBottleSelection::OnAlgorithmDeselected() {
    const auto pool = GetBottleManager().BottleControllers();
    for (int i = 0; i < GetBottleManager().ActiveBottles() && i < static_cast<int>(pool.size()); ++i) {
        // Restores every active bottle without asking CanInvert again, since its answer may have
        // changed since the bottles were dimmed.
        if (BottleController* bottle = pool[static_cast<std::size_t>(i)].Get()) {
            bottle->FadeBottleContent(1, _fadeDuration);
            bottle->FadeBottleMargin(1, _fadeDuration);
        }
    }
    FadeGroups(1);
    if (_isInversionSelected) {
        _isInversionSelected->SetValue(false);
    }
}

}  // namespace tj
