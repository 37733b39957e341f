/*
 * Runs a real Application over a World in three settings: headless, windowed on SDL's dummy video
 * driver, and with a driver that has no display to open. Input goes in as raw SDL events;
 * PumpEvents takes them off the queue and forwards them to the Recorder, whose log of short
 * strings is compared in order. The other checks read the modules that the application provides to
 * the world and expect them to be gone once it is.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/application.h"
#include "engine/scene/world.h"
#include "tests/engine/render_fixtures.h"

namespace tj {
namespace {

/// Records what the application forwards.
class Recorder final : public ApplicationEvents {
public:
    void PointerDown(glm::vec2 point) override { log.push_back(Point("down", point)); }
    void PointerUp(glm::vec2 point) override { log.push_back(Point("up", point)); }
    // The cast drops any fraction, so 2.0 is logged as "wheel 2".
    void Wheel(float steps) override { log.push_back("wheel " + std::to_string(static_cast<int>(steps))); }
    void Back() override { log.push_back("back"); }
    void TextInput(const std::string& text) override { log.push_back("text " + text); }
    void QuitRequested() override { log.push_back("quit"); }
    // Static so that the expectations build their strings with the same rounding as the recorded
    // calls; comparing text then needs no float tolerance.
    static std::string Point(const std::string& what, glm::vec2 p) {
        return what + " " + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
               std::to_string(static_cast<int>(std::lround(p.y)));
    }
    std::vector<std::string> log;
};

TEST(ApplicationTest, HeadlessItGivesTheWorldItsModulesAndLoadsArtAndSound) {
    testing::TempFolder folder;
    testing::WritePng(folder.Path() / "art/ui/icon.png", 12, 12, 0xff0000ff);
    testing::WriteWav(folder.Path() / "sound/ui/click.wav", 0.1);
    World world{WorldOptions{.assetRoots = {folder.Path()}}};
    {
        // The inner block ends the application's life while the world is still there to be asked
        // about its modules afterwards.
        Application app(world, ApplicationOptions{.headless = true, .headlessSize = {108, 192}});
        EXPECT_EQ(world.Find<Sprites>(), &app.GetSprites());
        EXPECT_EQ(world.Find<Graphics>(), &app.GetGraphics());
        EXPECT_EQ(world.Find<Textures>(), &app.GetTextures());
        EXPECT_NE(app.GetSprites().Find("ui/icon"), nullptr);
        EXPECT_NE(app.GetAudio().Find("ui/click"), nullptr);
        EXPECT_TRUE(app.GetAudio().IsSilent()) << "headless runs make no sound";
        EXPECT_EQ(app.GetGraphics().OutputSize(), glm::ivec2(108, 192));

        // Headless frames are drawn only when asked (screenshots), so stepping stays cheap.
        app.Frame(1.0 / 60);
        // The count is read before Capture, which renders on demand.
        EXPECT_EQ(app.GetGraphics().FramesDrawn(), 0u);
        EXPECT_FALSE(app.GetGraphics().Capture().Empty());
        // A long stall reaches the game as one clamped step.
        const double before = world.Time();
        // Measured as a difference because the earlier Frame has already moved the world's clock.
        app.Frame(1.0);
        EXPECT_NEAR(world.Time() - before, Application::kMaxGameDelta, 1e-9);
    }
    EXPECT_EQ(world.Find<Graphics>(), nullptr) << "modules are withdrawn with the application";
}

TEST(ApplicationTest, WindowEventsReachTheGameInDesignUnits) {
    // Has to come before the Application is built, since SDL reads the variable when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    World world{WorldOptions{}};
    Application app(world, ApplicationOptions{.silent = true});
    Recorder recorder;
    app.SetEvents(&recorder);
    const glm::ivec2 size = app.WindowSize();
    ASSERT_GT(size.x, 0);

    // SDL copies the event into its queue, so passing a local is enough.
    auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 0;
    down.button.y = 0;
    push(down);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.x = size.x / 2;
    up.button.y = size.y / 2;
    push(up);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only the precise field is set and the integer y stays 0, so "wheel 2" shows which one is
    // read.
    wheel.wheel.preciseY = 2;
    push(wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    // One call drains the whole queue, and it returns false because a quit was among the events.
    EXPECT_FALSE(app.PumpEvents());
    const Viewport viewport = app.GetGraphics().GetViewport();
    const glm::vec2 corner = app.GetGraphics().PixelToDesign({0, 0});
    ASSERT_GE(recorder.log.size(), 5u);
    EXPECT_EQ(recorder.log[0], Recorder::Point("down", corner));
    // A bar above the design counts as negative or positive space outside it: a 48 pixel bar at
    // scale 0.4 would put the window's top at 1920 + 120 = 2040.
    EXPECT_NEAR(corner.y, 1920 + viewport.y / viewport.scale, 1e-3)
        << "the top of the window is the top of the design";
    // Halves with the same integer division as the pushed event, so both round alike.
    const glm::vec2 middle =
        app.GetGraphics().PixelToDesign(glm::vec2(size / 2));  // dummy video: 1 pixel a point
    EXPECT_EQ(recorder.log[1], Recorder::Point("up", middle));
    EXPECT_NEAR(middle.x, 540, 2);
    EXPECT_NEAR(middle.y, 960, 2);
    EXPECT_EQ(recorder.log[2], "back");
    EXPECT_EQ(recorder.log[3], "wheel 2");
    EXPECT_EQ(recorder.log[4], "quit");
    EXPECT_TRUE(app.Quitting());
}

TEST(ApplicationTest, WithoutADisplayItThrowsOneClearLine) {
    // Replaces the dummy driver that another test may have set in this process.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    World world{WorldOptions{}};
    try {
        Application app(world, ApplicationOptions{.silent = true});
        FAIL() << "a window opened without a display";
    } catch (const DisplayError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    // The constructor threw, so no destructor ran for the application; the world must still not be
    // left holding its graphics.
    EXPECT_EQ(world.Find<Graphics>(), nullptr);
}

}  // namespace
}  // namespace tj
