#pragma once

#include <functional>

#include "engine/scene/asset.h"

namespace tj {

class BoolEvent;
class QuorvelSystem;

/// How a time system hears that the game went to the background and came back: from its `pauseEvent` asset
/// when the data gives one, otherwise from the application's own pause notice on the bus. Listening again
/// replaces the earlier subscription, so a system started twice still hears each pause once.
class PauseListener {
public:
    void Listen(QuorvelSystem& owner, std::function<void(bool)> onPause);
    void Stop(QuorvelSystem& owner);

    /// The data field, so the owner's `Describe` lists it as "pauseEvent".
    Ref<BoolEvent>& Event() { return _pauseEvent; }

private:
    Ref<BoolEvent> _pauseEvent;
};

}  // namespace tj
