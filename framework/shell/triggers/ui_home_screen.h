#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "framework/shell/triggers/awaitable_triggers.h"
#include "framework/ui/ui_behaviour.h"
#include "framework/variables/serializers.h"

namespace tj {

class DateTimeVariable;
class ProcessesVariable;

/// The home screen. When it opens it keeps the player's taps out until its opening has played, then runs its
/// chain of triggers (the live features' announcements) and stamps the date the player was last at home.
/// `IsBusy` stays true from every opening until the chain has run through.
///
/// Data: the screen fields, `lastPlayedDate`, `globalInputBlocked`, `awaitableTriggers`.
class UI_HomeScreen final : public UIBehaviour {
public:
    static constexpr const char* kBlockProcess = "check_triggers_wait_for_home_screen";

    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsBusy() const { return _isBusy; }
    void SetBusy(bool busy) { _isBusy = busy; }
    [[nodiscard]] virtual DateTime GetDateTimeNow() const;

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    Routine RunTriggers();

    Ref<DateTimeVariable> _lastPlayedDate;
    Ref<ProcessesVariable> _globalInputBlocked;
    std::vector<AwaitableTrigger> _awaitableTriggers;
    bool _isBusy = true;
    bool _blocking = false;
    Routine _checking;
};

/// Any other screen with a chain of triggers: it keeps taps out for its opening transition (real time, so a
/// paused game still opens) and then runs the chain.
///
/// Data: the screen fields, `globalInputBlocked`, `awaitableTriggers`.
class UIBehaviour_AwaitableTriggers final : public UIBehaviour {
public:
    static constexpr const char* kBlockProcess = "check_triggers_wait_transition";

    void Describe(Fields& fields) override;
    [[nodiscard]] bool IsBusy() const { return _isBusy; }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    Routine RunTriggers();

    Ref<ProcessesVariable> _globalInputBlocked;
    std::vector<AwaitableTrigger> _awaitableTriggers;
    bool _isBusy = true;
    bool _blocking = false;
    Routine _checking;
};

}  // namespace tj
