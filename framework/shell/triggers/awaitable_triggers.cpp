/*
 * Awaits a list of triggers in order and folds their answers into one, holding the list by value
 * so it lasts as long as the coroutine.
 */
#include "framework/shell/triggers/awaitable_triggers.h"

#include "engine/routine/scheduler.h"

namespace tj {

Task<bool> CheckTriggers(const Trackable& owner, std::vector<AwaitableTrigger> triggers) {
    (void)owner;
    for (const auto& entry : triggers) {
        bool ok = true;
        if (auto* trigger = entry.Trigger()) {
            auto task = trigger->CheckTrigger();
            ok = co_await task;
        }
        // The frame passes before the answer is looked at, so a refusal also comes back a frame
        // later.
        auto frame = NextFrame();
        co_await frame;
        if (!ok) {
            co_return false;
        }
    }
    co_return true;
}

}  // namespace tj
