/*
 * Opens an SDL window or a headless backend, builds textures, sprites, graphics and audio around
 * it and provides them to the world. Run then repeats one cycle: handle the waiting SDL events,
 * update the world by the time that passed, and sleep for what is left of the frame. Input is
 * turned into calls on ApplicationEvents, with pointer positions converted to design coordinates
 * first. Two flags steer the loop: one ends it, the other slows it while the window is minimised.
 */
#include "engine/app/application.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <string>

#include "engine/scene/world.h"

namespace tj {

namespace {
constexpr float kDisplayShare = 0.85f;
// The smallest size has the 9:16 shape that the constructor gives the window: 720 * 9 / 16 = 405.
constexpr int kMinWidth = 405;
constexpr int kMinHeight = 720;
}  // namespace

/// The SDL window and the video subsystem that it holds.
struct Application::Window {
    SDL_Window* window = nullptr;
    ~Window() {
        // The handle is still null when SDL_CreateWindow failed; the video subsystem has to be
        // released even then.
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Application::Application(World& world, ApplicationOptions options)
    : _world(world), _options(std::move(options)) {
    // A headless run leaves _window null, which WindowSize and PumpEvents use to tell the two
    // modes apart.
    if (_options.headless) {
        _backend = RenderBackend::Headless(_options.headlessSize, _textures);
    } else {
        // Keeps high-DPI output allowed, so the drawing area may have more pixels than the window
        // has points; WindowPointToDesign makes up for the difference.
        SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw DisplayError(std::string("cannot open a window: no display (") + SDL_GetError() + ")");
        }
        // Without a display SDL may fall back to a driver that shows nothing; unless one was asked for by
        // name, that is no display at all.
        const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
        if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && driver != "x11" && driver != "wayland") {
            // No Window object exists yet to release the subsystem, so it is done by hand before
            // the throw.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw DisplayError("cannot open a window: no display (set DISPLAY or WAYLAND_DISPLAY)");
        }
        // Created before the SDL window itself, so that a throw further down still shuts the video
        // subsystem through its destructor.
        _window = std::make_unique<Window>();
        // These values stand if the bounds query fails, as its result is not checked. Its 800
        // points would give 680, which the minimum raises to 720 by 405. A usable height of 1040
        // gives 884 by 497.
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        const int height =
            std::max(kMinHeight, static_cast<int>(static_cast<float>(usable.h) * kDisplayShare));
        const int width = std::max(kMinWidth, height * 9 / 16);
        _window->window =
            SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
        if (_window->window == nullptr) {
            throw DisplayError(std::string("cannot open a window: ") + SDL_GetError());
        }
        SDL_SetWindowMinimumSize(_window->window, kMinWidth, kMinHeight);
        if (!_options.icon.empty() && std::filesystem::exists(_options.icon)) {
            try {
                Bitmap icon = LoadPng(_options.icon);
                // The surface borrows the bitmap's pixels instead of copying them, so the bitmap
                // must outlive it. A row is four bytes per pixel wide.
                SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
                    icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
                if (surface != nullptr) {
                    SDL_SetWindowIcon(_window->window, surface);
                    // SDL keeps its own copy of the icon, so the surface can go right away.
                    SDL_FreeSurface(surface);
                }
            } catch (const std::exception& error) {
                std::cerr << error.what() << "\n";  // a game without its icon still runs
            }
        }
        _backend = RenderBackend::ForWindow(_window->window, _textures);
    }
    _sprites = std::make_unique<Sprites>(_textures);
    _graphics = std::make_unique<Graphics>(_world, _backend.get());
    _graphics->SetAutoDraw(!_options.headless);
    // Headless implies silent, whatever the silent option says.
    _audio = std::make_unique<Audio>(_world, AudioOptions{.silent = _options.silent || _options.headless});
    _world.Provide(_textures);
    _world.Provide(*_sprites);
    _world.Provide(*_graphics);
    _world.Provide(*_audio);
    _sprites->Load(_world.AssetRoots());
    _audio->Load(_world.AssetRoots());
}

Application::~Application() {
    // All four services are withdrawn before the first is destroyed, so the world does not offer
    // one that is gone. Destruction then runs against the order of building: graphics holds a
    // plain pointer to the backend, and the backend was made from the raw window handle, so each
    // goes before what it depends on.
    _world.Withdraw<Audio>();
    _world.Withdraw<Graphics>();
    _world.Withdraw<Sprites>();
    _world.Withdraw<Textures>();
    _audio.reset();
    _graphics.reset();
    _sprites.reset();
    _backend.reset();
    _window.reset();
}

glm::ivec2 Application::WindowSize() const {
    if (!_window) {
        return _options.headlessSize;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window->window, &width, &height);
    return {width, height};
}

int Application::Run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // A rate of zero or less counts as one frame per second, which avoids a division by zero.
    const double frameSeconds = 1.0 / std::max(1, _options.framesPerSecond);
    Uint64 last = SDL_GetPerformanceCounter();
    while (PumpEvents()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Measured from one frame start to the next, so the sleep at the end of the previous frame
        // is included.
        const double realDelta = static_cast<double>(now - last) / frequency;
        last = now;
        Frame(realDelta);
        // Leaves without a last sleep when the quit came during the frame.
        if (_quitting) {
            break;
        }
        // Vsync usually holds the pace; this keeps it when nothing was drawn or vsync is off.
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        if (spent < frameSeconds) {
            // Rounded down to whole milliseconds: at 60 frames per second with 10 ms spent, 6.67
            // ms remain and the delay is 6.
            SDL_Delay(static_cast<Uint32>((frameSeconds - spent) * 1000));
        }
        if (_minimised) {
            // Waits up to 100 ms more per frame to save work while minimised. The null argument
            // leaves the event in the queue for PumpEvents, and an arriving event ends the wait
            // early.
            SDL_WaitEventTimeout(nullptr, 100);
        }
    }
    return 0;
}

void Application::Frame(double realDelta) {
    // Game time is capped, so a long stall moves the game by one bounded step, while the real time
    // is passed on in full.
    _world.Update(std::min(realDelta, kMaxGameDelta), realDelta);
}

bool Application::PumpEvents() {
    if (_window) {
        SDL_Event event;
        // Stops at the event that asks to quit; later ones stay in the queue.
        while (!_quitting && SDL_PollEvent(&event) != 0) {
            HandleEvent(&event);
        }
    }
    return !_quitting;
}

glm::vec2 Application::WindowPointToDesign(float x, float y) const {
    // Mouse positions come in window points; drawing is in pixels, which differ on high-DPI screens.
    const glm::vec2 points = WindowSize();
    const glm::vec2 pixels = _graphics->OutputSize();
    // A window 405 points wide with 810 pixels of output has scale 2, so x = 100 becomes pixel
    // 200. A window size of zero falls back to 1 instead of dividing by zero.
    const glm::vec2 scale = points.x > 0 && points.y > 0 ? pixels / points : glm::vec2(1);
    return _graphics->PixelToDesign(glm::vec2(x, y) * scale);
}

void Application::HandleEvent(const void* raw) {
    const auto& event = *static_cast<const SDL_Event*>(raw);
    // Takes the calls when no listener is set, so the cases below need no null check.
    ApplicationEvents fallback;
    ApplicationEvents& events = _events != nullptr ? *_events : fallback;
    switch (event.type) {
        case SDL_QUIT:
            _quitting = true;
            events.QuitRequested();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                _pointerDown = true;
                events.PointerDown(WindowPointToDesign(static_cast<float>(event.button.x),
                                                       static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release is passed on only if its press was seen, which drops one whose press
            // happened outside the window.
            if (event.button.button == SDL_BUTTON_LEFT && _pointerDown) {
                _pointerDown = false;
                events.PointerUp(WindowPointToDesign(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            events.PointerMove(
                WindowPointToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign; -1 turns it back, so a flipped 0.5
            // becomes -0.5.
            const float steps =
                event.wheel.preciseY * (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            if (steps != 0) {
                events.Wheel(steps);
            }
            break;
        }
        case SDL_KEYDOWN:
            // Repeats of a held key are ignored, so one press gives one Back.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                events.Back();
            }
            break;
        case SDL_TEXTINPUT:
            events.TextInput(event.text.text);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _minimised = true;
            events.Paused();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _minimised = false;
            events.Resumed();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    events.FocusChanged(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    events.FocusChanged(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    // The flag keeps a pause from being reported again when the background event
                    // has already set it.
                    if (!_minimised) {
                        _minimised = true;
                        events.Paused();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // Restored also arrives when a maximised window returns to its normal size, so
                    // a resume is reported only after a minimise.
                    if (_minimised) {
                        _minimised = false;
                        events.Resumed();
                    }
                    _world.MarkChanged();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                    _world.MarkChanged();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace tj
