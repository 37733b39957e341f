#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace tj {

/// What the window tells the game. Points are in design units (1080 x 1920, from the bottom left); a mouse
/// and a touch screen both give pointer presses. The game wires these to its input module.
class ApplicationEvents {
public:
    virtual ~ApplicationEvents() = default;
    virtual void PointerDown(glm::vec2 point) { (void)point; }
    virtual void PointerMove(glm::vec2 point) { (void)point; }
    virtual void PointerUp(glm::vec2 point) { (void)point; }
    /// Scroll-wheel steps, positive away from the user (content moves down).
    virtual void Wheel(float steps) { (void)steps; }
    /// Escape on a keyboard, the back key on a phone.
    virtual void Back() {}
    virtual void TextInput(const std::string& text) { (void)text; }
    virtual void FocusChanged(bool focused) { (void)focused; }
    /// The window was minimised (the game goes to the background) and restored.
    virtual void Paused() {}
    virtual void Resumed() {}
    /// The window is being closed; the application stops after this unless the game calls `Cancel`.
    virtual void QuitRequested() {}
};

}  // namespace tj
