#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/launch/launch_options.h"
#include "engine/core/clock.h"
#include "engine/core/trackable.h"

namespace tj {

class AppLifecycle;
class Application;
class Input;
class ManualClock;
struct PlatformAccess;
class PlatformServices;
class Settings;
class World;
class WindowEvents;

/// One launch of the game: its settings, its world, the platform services, the window (or, headless, a
/// drawing surface in memory) and the scenes. Making a Game starts it up to the loading screen; `Run` then
/// runs the window's frame loop, and the playtest driver steps it with `Step` instead. A game can be
/// created and destroyed in one process, as often as a test likes.
class Game final : public Trackable {
public:
    struct Options {
        LaunchOptions launch;
        std::filesystem::path executable;
        bool headless = false;
        /// Stepped time: the date starts at `launch.now` (or the real date) and moves only with the game.
        bool steppedClock = false;
    };

    explicit Game(Options options);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The window's frame loop; returns the exit code.
    int Run();
    /// One frame of `seconds` (the playtest's stepped clock). An error out of a frame (a broken scene that
    /// the loading screen builds, say) ends the game: it is rethrown, and every later step throws it again.
    void Step(double seconds);
    /// The error that ended a stepped game, if one did.
    [[nodiscard]] const std::optional<std::string>& Failure() const { return _failure; }

    [[nodiscard]] World& GetWorld() { return *_world; }
    [[nodiscard]] Application& GetApplication() { return *_application; }
    [[nodiscard]] Input& GetInput() { return *_input; }
    [[nodiscard]] AppLifecycle& Lifecycle() { return *_lifecycle; }
    [[nodiscard]] WindowEvents& Events() { return *_windowEvents; }
    [[nodiscard]] PlatformServices& Platform() { return *_platform; }
    [[nodiscard]] const Settings& GetSettings() const { return *_settings; }
    /// The stepped clock, when the game runs on one (null otherwise).
    [[nodiscard]] ManualClock* SteppedClock() { return _manualClock.get(); }

private:
    Options _options;
    std::unique_ptr<Settings> _settings;
    std::unique_ptr<ManualClock> _manualClock;
    std::unique_ptr<World> _world;
    std::unique_ptr<PlatformServices> _platform;
    std::unique_ptr<PlatformAccess> _platformAccess;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Input> _input;
    std::unique_ptr<AppLifecycle> _lifecycle;
    std::unique_ptr<WindowEvents> _windowEvents;
    std::optional<std::string> _failure;
};

}  // namespace tj
