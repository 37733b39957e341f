/*
 * Points the player at a target on screen with a hand, a text panel and a tap area, and lets go of
 * the target when it closes. Requests come from the checker or the onboarding event, and both lead
 * to OnboardTarget, which records the target and calls StartOnboarding at once or after a delay.
 * That call raises the target's canvas, lays the tap area over it and activates the state; a tap
 * runs the target's action. OnClosed reports the tutorial, resets or removes the canvas and
 * forgets the target.
 */
#include "framework/shell/triggers/generic_onboarding.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "framework/bus/facade.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/shell/animation/animation_controller.h"
#include "framework/shell/text/bus_localization.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"

namespace tj {

void UIBehaviour_GenericOnboarding::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("genericOnboardingEvent", _genericOnboardingEvent);
    fields("delay", _delay);
    fields("textOffset", _textOffset);
    fields("handOffset", _handOffset);
    fields("handMoveOffset", _handMoveOffset);
    fields("handMoveDuration", _handMoveDuration);
    fields("onboardingChecker", _onboardingChecker);
    fields("onboardingTargets", _onboardingTargets);
    fields.Required("text", _text);
    fields.Required("textPanel", _textPanel);
    fields.Required("hand", _hand);
    fields("animator", _animator);
    fields.Required("button", _button);
}

void UIBehaviour_GenericOnboarding::Awake() {
    UIBehaviour::Awake();
    // A script waiting for the game to settle waits for the overlay to come up.
    GetWorld().AddBusyProbe(*this, [this] { return _pendingStart.IsRunning(); });
}

// Both sources are optional. Each connection made here is undone in OnDisable, so turning the
// component off and on does not double it.
void UIBehaviour_GenericOnboarding::OnEnable() {
    UIBehaviour::OnEnable();
    if (_onboardingChecker) {
        _onboardingChecker->onboardingAction.Connect(
            *this, [this](const OnboardingVariable_Checker::OnboardingObject& onboarding) {
                OnboardingAction(onboarding);
            });
    }
    if (_genericOnboardingEvent) {
        _genericOnboardingEvent->Subscribe(*this, [this](std::string text, Ref<OnboardingTarget> target) {
            if (target) {
                OnboardTarget(text, *target, _delay);
            }
        });
    }
}

void UIBehaviour_GenericOnboarding::OnDisable() {
    UIBehaviour::OnDisable();
    if (_onboardingChecker) {
        _onboardingChecker->onboardingAction.DisconnectOwner(*this);
    }
    if (_genericOnboardingEvent) {
        _genericOnboardingEvent->Unsubscribe(*this);
    }
}

void UIBehaviour_GenericOnboarding::OnboardingAction(
    const OnboardingVariable_Checker::OnboardingObject& onboarding) {
    // A target belongs to the notice when it refers to the same variable; empty entries in the
    // list are passed over.
    for (auto& target : _onboardingTargets) {
        if (target && target->variable == onboarding.variable) {
            OnboardTarget(onboarding.variable->Value().text, *target, _delay);
        }
    }
}

void UIBehaviour_GenericOnboarding::OnboardTarget(const std::string& onboardingText, OnboardingTarget& target,
                                                  float delay) {
    auto& world = GetWorld();
    // With localization off nothing changes: an earlier target and its pending start stay as they
    // are.
    if (!LocalizationEnabled(world)) {
        return;
    }
    _currentTarget = target;
    target.Initialize();
    _keepCanvas = false;
    // Empty text leaves the label's old wording in place.
    if (!onboardingText.empty()) {
        _text->SetText(LocalizeOnBus(world, onboardingText));
    }
    // A new request replaces one still waiting, so the earlier delay cannot bring up the overlay
    // for the wrong target.
    _pendingStart.Stop();
    if (delay <= 0) {
        StartOnboarding(onboardingText, target);
        return;
    }
    // The target may be destroyed during the delay, so the callback holds a Ref and checks it
    // instead of keeping the plain reference.
    Ref<OnboardingTarget> later(target);
    _pendingStart = world.GetScheduler().After(*this, delay, [this, onboardingText, later] {
        if (later) {
            StartOnboarding(onboardingText, *later);
        }
    });
}

// The tween reaches the node through a Ref and so can outlive it: reads then give zero and writes
// do nothing.
Tween UIBehaviour_GenericOnboarding::MoveTo(Node& node, glm::vec2 world, float seconds) {
    Ref<Node> moving(node);
    return GetWorld().GetTweens().To(
        *this, [moving] { return moving ? moving->WorldPosition() : glm::vec2(0); },
        [moving](glm::vec2 value) {
            if (moving) {
                moving->SetWorldPosition(value);
            }
        },
        world, seconds);
}

void UIBehaviour_GenericOnboarding::StartOnboarding(const std::string& onboardingText,
                                                    OnboardingTarget& target) {
    Node& targetNode = target.GetNode();
    // The target is lifted above the veil in a layer of its own; the tap area over it presses it, so the
    // target itself takes no taps meanwhile.
    if (auto* canvas = targetNode.GetComponent<Canvas>()) {
        // Remembers that the canvas was already there, so that OnClosed resets it and does not
        // destroy it.
        _keepCanvas = true;
        _targetCanvas = canvas;
    } else {
        _targetCanvas = &targetNode.AddComponent<Canvas>();
    }
    _targetCanvas->SetOverrideSorting(true);
    _targetCanvas->SetOrder(kTargetSortingOrder);
    _targetCanvas->SetTakesTaps(false);

    auto* targetRect = targetNode.GetComponent<Rect>();
    auto* buttonRect = _button->GetNode().GetComponent<Rect>();
    // The tap area takes on the target's anchors and size, so it covers the same extent; if either
    // rect is missing it keeps its own.
    if (targetRect != nullptr && buttonRect != nullptr) {
        buttonRect->SetAnchors(targetRect->AnchorMin(), targetRect->AnchorMax());
        buttonRect->SetSize(targetRect->Size());
    }
    Ref<OnboardingTarget> pressed(target);
    // The same button serves each target in turn, so the previous handler is removed first;
    // otherwise one tap would run the actions of both.
    _button->OnClick.DisconnectOwner(*this);
    _button->OnClick.Connect(*this, [this, pressed] {
        if (!pressed) {
            return;
        }
        // Popups are cleared before the action runs, so one that the action itself opens is not
        // closed again.
        if (!pressed->skipPopupClear) {
            const auto& states = GetActiveStates();
            if (!states.empty() && states.front() && states.front()->System() != nullptr) {
                states.front()->System()->ClearAllPopups();
            }
        }
        pressed->Action();
    });

    const glm::vec2 p = targetRect != nullptr ? targetRect->ScreenCenter() : targetNode.WorldPosition();
    MoveTo(_button->GetNode(), p, kMoveSeconds);
    if (_animator) {
        _animator->SetEnabled(true);
        _animator->PlayButton();
    }
    // For a target at (300, 500) and a _handOffset of 80 the hand first goes to (300, 420). The
    // loop's far end, p minus _handMoveOffset, is measured from the target and not from this
    // resting place.
    const glm::vec2 rest = p - glm::vec2(0, _handOffset);
    // An endless tween does not finish by itself, so the last one is killed before the hand is
    // sent elsewhere; otherwise both would set its position.
    _handMoveTween.Kill();
    MoveTo(_hand->GetNode(), rest, kMoveSeconds).OnComplete([this, rest, p] {
        // Begun only when the approach has finished, so that the two tweens do not move the hand
        // at the same time.
        _handMoveTween = MoveTo(_hand->GetNode(), p - _handMoveOffset, _handMoveDuration)
                             .SetLoops(kEndless, LoopType::Yoyo)
                             .SetEase(Ease::InOutSine);
        (void)rest;
    });
    if (onboardingText.empty()) {
        _textPanel->GetNode().SetWorldPosition({10000, 10000});
    } else {
        MoveTo(_textPanel->GetNode(), {_textPanel->GetNode().WorldPosition().x, p.y + _textOffset},
               kMoveSeconds);
    }
    // The state is activated last, once the canvas, the tap handler and the tweens are in place.
    const auto& states = GetActiveStates();
    if (!states.empty() && states.front()) {
        states.front()->Activate();
    }
}

void UIBehaviour_GenericOnboarding::OnClosed() {
    UIBehaviour::OnClosed();
    // The hand's loop has no end of its own and a delayed start could still fire after closing, so
    // both are stopped before the early return below.
    _handMoveTween.Kill();
    _pendingStart.Stop();
    // The target is cleared at the end of this method, so a second close reports nothing.
    if (!_currentTarget) {
        return;
    }
    if (auto* bus = Facade::Instance(GetWorld())) {
        bus->Execute(AnalyticsCommands::TutorialCompleted,
                     TutorialCompletedParameters{_currentTarget->tutorialName});
    }
    if (_targetCanvas) {
        // A canvas the target already had stays, with its sorting override off and its taps on
        // again; one added for the onboarding is destroyed.
        if (_keepCanvas) {
            _targetCanvas->SetOverrideSorting(false);
            _targetCanvas->SetTakesTaps(true);
        } else {
            _targetCanvas->Destroy();
        }
    }
    _targetCanvas.Reset();
    _currentTarget.Reset();
}

}  // namespace tj
