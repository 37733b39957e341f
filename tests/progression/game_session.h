#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "tools/playtest/playtest_driver.h"

namespace tj {

/// One launch of the real game on the playtest driver's stepped clock, over a data folder the test keeps, so
/// a second launch over the same folder is a relaunch. Commands answer as JSON; `Must` fails the test on a
/// refused one.
class GameSession {
public:
    /// A fixed date, so that nothing shown depends on the day the test runs.
    static constexpr double kNow = 1767225600;  // 2026-01-01

    GameSession(const std::filesystem::path& data,
                std::vector<std::pair<std::string, std::string>> store = {})
        : _driver(Launch(data, std::move(store)), "/proc/self/exe") {
        Must("wait 3");
        Must("settle");
    }

    nlohmann::json Must(const std::string& command) {
        auto answer = nlohmann::json::parse(_driver.Execute(command));
        EXPECT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
        return answer;
    }
    nlohmann::json State() { return Must("state"); }
    /// Taps the middle of a node's rectangle, found by its path in the world's scene.
    void TapNode(const Node& node) {
        const glm::vec2 at = node.GetComponent<Rect>()->ScreenCenter();
        Must("tap " + std::to_string(at.x) + " " + std::to_string(1920 - at.y));
    }
    [[nodiscard]] World& GetWorld() { return _driver.GetGame().GetWorld(); }

private:
    static LaunchOptions Launch(const std::filesystem::path& data,
                                std::vector<std::pair<std::string, std::string>> store) {
        LaunchOptions launch;
        launch.dataDir = data;
        launch.seed = 1;
        launch.now = kNow;
        launch.store = std::move(store);
        return launch;
    }

    PlaytestDriver _driver;
};

}  // namespace tj
