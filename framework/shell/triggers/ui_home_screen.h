#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "framework/shell/triggers/awaitable_triggers.h"
#include "framework/ui/ui_behaviour.h"
#include "framework/variables/serializers.h"

namespace tj {

class DateTimeVariable;
class ProcessesVariable;

/// A screen that runs a chain of triggers (the live features' announcements) each time it opens. It keeps the
/// player's taps out until its opening transition has played, then runs the chain; `IsBusy` stays true from
/// every opening until the chain has run through. The two kinds below differ only in the clock the wait
/// runs on, the name of their input block and what they do once the chain has ended.
///
/// Data: the screen fields, `globalInputBlocked`, `awaitableTriggers`.
class UIBehaviour_TriggerChain : public UIBehaviour {
public:
    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    void SetBusy(bool busy) { _isBusy = busy; }

protected:
    /// `blockProcess` names the input block; `realTime` waits for the transition on the real clock.
    UIBehaviour_TriggerChain(const char* blockProcess, bool realTime)
        : _blockProcess(blockProcess), _realTime(realTime) {}

    void OnOpened() override;
    void OnClosed() override;
    /// Runs when the chain has ended, whether or not it ran through.
    virtual void OnChainEnded() {}

private:
    Routine RunTriggers();

    const char* _blockProcess;
    bool _realTime;
    Ref<ProcessesVariable> _globalInputBlocked;
    std::vector<AwaitableTrigger> _awaitableTriggers;
    bool _isBusy = true;
    bool _blocking = false;
    Routine _checking;
};

/// The home screen: its chain waits on the game clock, and every run stamps the date the player was last at
/// home.
///
/// Data: the chain's fields, `lastPlayedDate`.
class UI_HomeScreen final : public UIBehaviour_TriggerChain {
public:
    static constexpr const char* kBlockProcess = "check_triggers_wait_for_home_screen";

    UI_HomeScreen() : UIBehaviour_TriggerChain(kBlockProcess, false) {}
    void Describe(Fields& fields) override;
    [[nodiscard]] virtual DateTime GetDateTimeNow() const;

protected:
    void OnChainEnded() override;

private:
    Ref<DateTimeVariable> _lastPlayedDate;
};

/// Any other screen with a chain of triggers: it waits for its opening on the real clock, so a paused game
/// still opens.
class UIBehaviour_AwaitableTriggers final : public UIBehaviour_TriggerChain {
public:
    static constexpr const char* kBlockProcess = "check_triggers_wait_transition";

    UIBehaviour_AwaitableTriggers() : UIBehaviour_TriggerChain(kBlockProcess, true) {}
};

}  // namespace tj
