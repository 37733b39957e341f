/*
 * Forwards each window event straight to the input module or the life cycle, keeping no state
 * besides its references. Closing is the one event with two steps: the quit signal goes out first,
 * then the application is told to quit.
 */
#include "app/window_events.h"

#include "engine/app/app_lifecycle.h"
#include "engine/app/application.h"
#include "engine/input/input.h"

namespace tj {

void WindowEvents::PointerDown(glm::vec2 point) {
    _input.PointerDown(point);
}
void WindowEvents::PointerMove(glm::vec2 point) {
    _input.PointerMove(point);
}
void WindowEvents::PointerUp(glm::vec2 point) {
    _input.PointerUp(point);
}
void WindowEvents::Wheel(float steps) {
    _input.Wheel(steps);
}
void WindowEvents::Back() {
    _input.Back();
}
void WindowEvents::TextInput(const std::string& text) {
    _input.TextInput(text);
}
void WindowEvents::FocusChanged(bool focused) {
    _lifecycle.SetFocused(focused);
}
// Paused and Resumed set the two values of one flag, which is separate from the focus that
// FocusChanged reports.
void WindowEvents::Paused() {
    _lifecycle.SetPaused(true);
}
void WindowEvents::Resumed() {
    _lifecycle.SetPaused(false);
}

void WindowEvents::QuitRequested() {
    // Everyone saves what they must while the game still stands; the application then stops.
    _lifecycle.OnQuit.Emit();
    _application.Quit();
}

}  // namespace tj
