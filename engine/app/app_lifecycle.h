#pragma once

#include "engine/core/signal.h"
#include "engine/core/trackable.h"

namespace tj {

/// The application's life as the game hears it: going to the background and back, losing and regaining
/// focus, and the request to quit. The window (or the playtest driver) raises these; the framework listens.
class AppLifecycle final : public Trackable {
public:
    Signal<bool> OnPause;  // true: to the background (minimised); false: back
    Signal<bool> OnFocus;
    Signal<> OnQuit;

    void SetPaused(bool paused) {
        if (_paused != paused) {
            _paused = paused;
            OnPause.Emit(paused);
        }
    }
    void SetFocused(bool focused) {
        if (_focused != focused) {
            _focused = focused;
            OnFocus.Emit(focused);
        }
    }
    [[nodiscard]] bool Paused() const { return _paused; }
    [[nodiscard]] bool Focused() const { return _focused; }

private:
    bool _paused = false;
    bool _focused = true;
};

}  // namespace tj
