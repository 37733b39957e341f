#pragma once

#include "engine/app/application_events.h"

namespace tj {

class AppLifecycle;
class Application;
class Input;

/// Passes the window's events to the game: pointer, wheel, back key and typed text to the input module;
/// minimising, focus and closing to the application's life cycle, which the framework hears.
class WindowEvents final : public ApplicationEvents {
public:
    WindowEvents(Application& application, Input& input, AppLifecycle& lifecycle)
        : _application(application), _input(input), _lifecycle(lifecycle) {}

    void PointerDown(glm::vec2 point) override;
    void PointerMove(glm::vec2 point) override;
    void PointerUp(glm::vec2 point) override;
    void Wheel(float steps) override;
    void Back() override;
    void TextInput(const std::string& text) override;
    void FocusChanged(bool focused) override;
    void Paused() override;
    void Resumed() override;
    void QuitRequested() override;

private:
    Application& _application;
    Input& _input;
    AppLifecycle& _lifecycle;
};

}  // namespace tj
