/*
 * Runs a screen's trigger chain after an opening, with input blocked while the transition plays.
 * `OnOpened` stops the previous run and starts `RunTriggers`, which waits, lifts the block, awaits
 * the chain and calls `OnChainEnded`. `_blocking` remembers across runs whether a block is held,
 * so additions and removals stay paired.
 */
#include "framework/shell/triggers/ui_home_screen.h"

#include <chrono>
#include <cmath>

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"
#include "framework/variables/processes_variable.h"
#include "framework/variables/variable_kinds.h"

namespace tj {
namespace {

/// The opening waits this much longer than the transition, so the last frame of it has shown.
constexpr double kAfterTransition = 0.1;

}  // namespace

void UIBehaviour_TriggerChain::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("globalInputBlocked", _globalInputBlocked);
    fields("awaitableTriggers", _awaitableTriggers);
}

void UIBehaviour_TriggerChain::OnOpened() {
    UIBehaviour::OnOpened();
    _checking.Stop();
    // An opening that replaces one still waiting keeps a single block.
    if (_globalInputBlocked && !_blocking) {
        _globalInputBlocked->AddProcess(_blockProcess, 1);
    }
    _blocking = true;
    _checking = RunTriggers();
}

void UIBehaviour_TriggerChain::OnClosed() {
    UIBehaviour::OnClosed();
    // Set on closing, so the screen already reads as busy when it opens again; the field's initial
    // value covers the first opening.
    _isBusy = true;
}

Routine UIBehaviour_TriggerChain::RunTriggers() {
    const double transition = TransitionDuration() + kAfterTransition;
    if (_realTime) {
        auto wait = RealSeconds(transition);
        co_await wait;
    } else {
        auto wait = Seconds(transition);
        co_await wait;
    }
    if (_globalInputBlocked && _blocking) {
        _globalInputBlocked->RemoveProcess(_blockProcess, 1);
    }
    _blocking = false;
    auto chain = CheckTriggers(*this, _awaitableTriggers);
    const bool ok = co_await chain;
    OnChainEnded();
    // A chain that reports false leaves the screen busy, although `OnChainEnded` has run by then.
    if (ok) {
        _isBusy = false;
    }
}

void UI_HomeScreen::Describe(Fields& fields) {
    UIBehaviour_TriggerChain::Describe(fields);
    fields("lastPlayedDate", _lastPlayedDate);
}

// Drops the fraction of the world clock's time: 12.9 seconds become 12.
DateTime UI_HomeScreen::GetDateTimeNow() const {
    return DateTime(
        std::chrono::seconds(static_cast<std::int64_t>(std::floor(GetWorld().GetClock().UnixSeconds()))));
}

void UI_HomeScreen::OnChainEnded() {
    if (_lastPlayedDate) {
        _lastPlayedDate->SetValue(GetDateTimeNow());
    }
}

}  // namespace tj
