#pragma once

#include <functional>

#include "framework/events/event_assets.h"

namespace tj {

/// A ball set unlocked at a level end: its 0-based index, and what to call when its popup is done.
class BallModelSetActionEvent final : public Event_T2<int, std::function<void()>> {};

}  // namespace tj

namespace tj {

/// Asks an unlock popup to open. A popup that opens says so (`MarkOpened`), so the asker learns at once when
/// none did (the item was owned already, or its picture is still loading) and need not wait for a closing
/// that will never come.
class PopupDisplayEvent final : public EventAsset<> {
public:
    void Describe(Fields& fields) override {
        EventAsset<>::Describe(fields);
        fields.Call("Request", [this] { (void)Request(); });
    }
    /// Raises the event; true when a listener opened its popup.
    bool Request() {
        _opened = false;
        Invoke();
        return _opened;
    }
    void MarkOpened() { _opened = true; }

private:
    bool _opened = false;
};

}  // namespace tj
