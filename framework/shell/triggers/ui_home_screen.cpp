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

void UI_HomeScreen::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("lastPlayedDate", _lastPlayedDate);
    fields("globalInputBlocked", _globalInputBlocked);
    fields("awaitableTriggers", _awaitableTriggers);
}

DateTime UI_HomeScreen::GetDateTimeNow() const {
    return DateTime(
        std::chrono::seconds(static_cast<std::int64_t>(std::floor(GetWorld().GetClock().UnixSeconds()))));
}

void UI_HomeScreen::OnOpened() {
    UIBehaviour::OnOpened();
    _checking.Stop();
    // An opening that replaces one still waiting keeps a single block.
    if (_globalInputBlocked && !_blocking) {
        _globalInputBlocked->AddProcess(kBlockProcess, 1);
    }
    _blocking = true;
    _checking = RunTriggers();
}

void UI_HomeScreen::OnClosed() {
    UIBehaviour::OnClosed();
    _isBusy = true;
}

Routine UI_HomeScreen::RunTriggers() {
    auto wait = Seconds(TransitionDuration() + kAfterTransition);
    co_await wait;
    if (_globalInputBlocked && _blocking) {
        _globalInputBlocked->RemoveProcess(kBlockProcess, 1);
    }
    _blocking = false;
    auto chain = CheckTriggers(*this, _awaitableTriggers);
    const bool ok = co_await chain;
    if (_lastPlayedDate) {
        _lastPlayedDate->SetValue(GetDateTimeNow());
    }
    if (ok) {
        _isBusy = false;
    }
}

void UIBehaviour_AwaitableTriggers::Describe(Fields& fields) {
    UIBehaviour::Describe(fields);
    fields("globalInputBlocked", _globalInputBlocked);
    fields("awaitableTriggers", _awaitableTriggers);
}

void UIBehaviour_AwaitableTriggers::OnOpened() {
    UIBehaviour::OnOpened();
    _checking.Stop();
    // An opening that replaces one still waiting keeps a single block.
    if (_globalInputBlocked && !_blocking) {
        _globalInputBlocked->AddProcess(kBlockProcess, 1);
    }
    _blocking = true;
    _checking = RunTriggers();
}

void UIBehaviour_AwaitableTriggers::OnClosed() {
    UIBehaviour::OnClosed();
    _isBusy = true;
}

Routine UIBehaviour_AwaitableTriggers::RunTriggers() {
    auto wait = RealSeconds(TransitionDuration() + kAfterTransition);
    co_await wait;
    if (_globalInputBlocked && _blocking) {
        _globalInputBlocked->RemoveProcess(kBlockProcess, 1);
    }
    _blocking = false;
    auto chain = CheckTriggers(*this, _awaitableTriggers);
    if (co_await chain) {
        _isBusy = false;
    }
}

}  // namespace tj
