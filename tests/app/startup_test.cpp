// The start-up of the real game as the playtest sees it: `settle` waits for the first screen, and a main
// scene that cannot be built ends the game with its file and line instead of leaving the loading screen up.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/game.h"
#include "app/launch/launch_options.h"
#include "tools/playtest/playtest_driver.h"

namespace tj {
namespace {

using Json = nlohmann::json;

// Both tests start from the same seed and the same `now`, so they differ only in the assets the
// driver is pointed at.
LaunchOptions Launch() {
    LaunchOptions launch;
    launch.seed = 1;
    launch.now = 1767225600;
    return launch;
}

// `settle` is the first command given, with no `wait` before it. If it answered while the game was
// still loading, `state` would not yet name Home.
TEST(Startup, SettleAtLaunchWaitsForTheFirstScreen) {
    PlaytestDriver driver(Launch(), "/proc/self/exe");
    ASSERT_EQ(Json::parse(driver.Execute("settle"))["ok"], true);
    EXPECT_EQ(Json::parse(driver.Execute("state"))["screen"], "Home");
}

/// An installed game whose assets are the real ones but for its main scene, which is `mainScene`.
class BrokenMainScene {
public:
    // The folder carries the process id, so test processes running side by side do not share one;
    // what an earlier process with the same id left there is cleared first. Scenes are copied as
    // real files while everything else is linked, because one scene has to be rewritten without
    // touching the real one.
    explicit BrokenMainScene(const std::string& mainScene)
        : _root(std::filesystem::temp_directory_path() / fmt::format("tint-jar-broken-{}", ::getpid())) {
        std::filesystem::remove_all(_root);
        const auto installed = _root / "share" / "tint-jar";
        std::filesystem::create_directories(installed / "scenes");
        for (const auto& root : FindAssetRoots("/proc/self/exe")) {
            for (const auto& entry : std::filesystem::directory_iterator(root)) {
                const auto name = entry.path().filename();
                if (name == "scenes") {
                    for (const auto& scene : std::filesystem::directory_iterator(entry.path())) {
                        // With several roots the first one that has a name wins: `skip_existing`
                        // keeps the scene already copied, and the `exists` check below does the
                        // same for links.
                        std::filesystem::copy_file(scene.path(),
                                                   installed / "scenes" / scene.path().filename(),
                                                   std::filesystem::copy_options::skip_existing);
                    }
                } else if (!std::filesystem::exists(installed / name)) {
                    std::filesystem::create_symlink(entry.path(), installed / name);
                }
            }
        }
        // This has to follow the copying, since it truncates the copied `main.yaml`. The stream is
        // a temporary that closes at the end of the statement, so the text is on disk before a
        // driver reads it.
        std::ofstream(installed / "scenes" / "main.yaml", std::ios::trunc) << mainScene;
    }
    // `remove_all` deletes symbolic links themselves and does not follow them, so the real assets
    // behind them stay.
    ~BrokenMainScene() { std::filesystem::remove_all(_root); }
    BrokenMainScene(const BrokenMainScene&) = delete;
    BrokenMainScene& operator=(const BrokenMainScene&) = delete;

    // Nothing is created at this path; it only names a place beside `share`, where the constructor
    // put the assets.
    [[nodiscard]] std::filesystem::path Executable() const { return _root / "bin" / "playtest"; }

private:
    std::filesystem::path _root;
};

TEST(Startup, AMainSceneThatCannotBeBuiltEndsTheGameWithItsPlace) {
    struct Case {
        const char* name;
        const char* scene;
        const char* error;
    };
    const Case cases[] = {
        {"override of a missing node",
         "nodes:\n  - name: Home\n    prefab: shell/home\n    override:\n      \"Screen/Nowhere:Rect\": {}\n",
         "main.yaml:5: prefab 'shell/home' has no node 'Screen/Nowhere'"},
        {"button bound to an unknown call",
         "nodes:\n  - name: Broken\n    components:\n      - {type: Button, onClick: "
         "[OnStartLevelPress.NoSuchCall]}\n",
         "main.yaml:4: 'OnStartLevelPress' has no call 'NoSuchCall'"},
    };
    for (const auto& test : cases) {
        // Declared before the driver, so it is destroyed after it and the folder lasts as long as
        // the game does. Both cases use the same folder name, one after the other.
        const BrokenMainScene assets(test.scene);
        PlaytestDriver driver(Launch(), assets.Executable());
        const Json answer = Json::parse(driver.Execute("settle"));
        EXPECT_EQ(answer["ok"], false) << test.name;
        EXPECT_NE(answer.value("error", "").find(test.error), std::string::npos)
            << test.name << ": " << answer;
        EXPECT_TRUE(driver.Quit()) << test.name;
        ASSERT_TRUE(driver.GetGame().Failure()) << test.name;
        EXPECT_EQ(Json::parse(driver.Execute("wait 1"))["ok"], false) << test.name;  // it stays ended
    }
}

}  // namespace
}  // namespace tj
