#pragma once

#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

/// Something a screen runs when it opens (a popup to show, an announcement) that answers, once done,
/// whether the screen's other triggers may run after it. The live features implement it as scene components.
class IAwaitableTrigger : public Component {
public:
    virtual Task<bool> CheckTrigger() = 0;
};

/// One entry of a chain of triggers.
///
/// Data: `awaitableTrigger` (the trigger component's node).
struct AwaitableTrigger {
    Ref<IAwaitableTrigger> awaitableTrigger;
    void Describe(Fields& fields) { fields.Required("awaitableTrigger", awaitableTrigger); }
    [[nodiscard]] IAwaitableTrigger* Trigger() const { return awaitableTrigger.Get(); }
};

/// Runs the triggers one after another, a frame apart, and stops at the first that answers false; answers
/// whether all answered true (an empty chain does, at once). A trigger that is gone counts as true.
Task<bool> CheckTriggers(const Trackable& owner, std::vector<AwaitableTrigger> triggers);

}  // namespace tj
