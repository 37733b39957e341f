#pragma once

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/app/application_events.h"
#include "engine/audio/audio.h"
#include "engine/render/graphics.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"

namespace tj {

class World;

struct ApplicationOptions {
    std::string title = "Tint Jar";
    /// A PNG for the window icon; none when empty or missing.
    std::filesystem::path icon;
    /// No window: drawing goes to memory (the playtest, tests), frames are drawn only when asked.
    bool headless = false;
    glm::ivec2 headlessSize{1080, 1920};
    /// No sound device is opened; playbacks still run their course.
    bool silent = false;
    int framesPerSecond = 60;
};

/// The game's window and frame loop. Making one opens the window (portrait 9:16, about 85% of the display
/// height, resizable, at least 405 x 720, high-DPI) or, headless, a drawing surface in memory; it makes
/// the engine's drawing and sound modules (Textures, Sprites, Graphics, Audio), gives them to the world and
/// loads the art and sound of the world's asset roots, so data loaded afterwards can name sprites and
/// sounds. `Run` pumps window events into `ApplicationEvents` and steps the world at 60 frames a second,
/// a game step never longer than 1/15 s, until the window closes or `Quit` is called.
///
/// Without a display it throws DisplayError with one line to print.
class Application final {
public:
    static constexpr double kMaxGameDelta = 1.0 / 15;

    Application(World& world, ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    void SetEvents(ApplicationEvents* events) { _events = events; }
    /// Runs frames until quit; returns the process exit code.
    int Run();
    /// Handles the window events waiting now; false once quitting.
    bool PumpEvents();
    /// One frame: the world update with `realDelta` (the game step clamped), which also draws.
    void Frame(double realDelta);
    void Quit() { _quitting = true; }
    /// Keeps running after `QuitRequested` (a game that asks first).
    void Cancel() { _quitting = false; }
    [[nodiscard]] bool Quitting() const { return _quitting; }

    [[nodiscard]] World& GetWorld() { return _world; }
    [[nodiscard]] Textures& GetTextures() { return _textures; }
    [[nodiscard]] Sprites& GetSprites() { return *_sprites; }
    [[nodiscard]] Graphics& GetGraphics() { return *_graphics; }
    [[nodiscard]] Audio& GetAudio() { return *_audio; }
    [[nodiscard]] bool IsHeadless() const { return _options.headless; }
    /// The window's size in screen points (not pixels), or the headless size.
    [[nodiscard]] glm::ivec2 WindowSize() const;

private:
    struct Window;
    void HandleEvent(const void* event);
    [[nodiscard]] glm::vec2 WindowPointToDesign(float x, float y) const;

    World& _world;
    ApplicationOptions _options;
    std::unique_ptr<Window> _window;
    Textures _textures;
    std::unique_ptr<RenderBackend> _backend;
    std::unique_ptr<Sprites> _sprites;
    std::unique_ptr<Graphics> _graphics;
    std::unique_ptr<Audio> _audio;
    ApplicationEvents* _events = nullptr;
    bool _quitting = false;
    bool _minimised = false;
    bool _pointerDown = false;
};

}  // namespace tj
