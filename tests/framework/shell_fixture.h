#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_types.h"
#include "framework/bus/facade.h"
#include "framework/logging/log_utils.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"

namespace tj {

/// A world with the framework's and the shell's types on a clock the test moves, with data written inline and
/// the log lines it produced. `Step` moves game time, real time and the date together.
/// The date every shell test starts on: 2026-01-01 00:00:00 UTC.
inline constexpr double kStartDate = 1'767'225'600;

/// Registers the framework's and the shell's types once per test program.
inline void RegisterShellTestTypes() {
    static const bool registered = [] {
        RegisterEngineTypes(Types::Global());
        RegisterUiTypes(Types::Global());
        RegisterFrameworkTypes(Types::Global());
        RegisterShellTypes(Types::Global());
        return true;
    }();
    (void)registered;
}

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        RegisterShellTestTypes();
        LogUtils::SubscribeOnLog(_logOwner,
                                 [this](const LogData& data) { logs.push_back(data.GetMessage()); });
    }

    void LoadAssets(const std::string& yaml) {
        world->Assets().LoadDocument(ReadDataText(yaml, "test.yaml"));
    }
    Node& LoadScene(const std::string& yaml) {
        return world->LoadScene(ReadDataText(yaml, "scene.yaml"), "test");
    }
    template <typename T>
    T& Asset(const std::string& name) {
        return world->Assets().Get<T>(name);
    }
    Facade& Bus() {
        if (auto* bus = Facade::Instance(*world)) {
            return *bus;
        }
        return Facade::CreateInstance(*world);
    }
    void Step(double seconds = 0.1) {
        clock.Advance(seconds);
        world->Update(seconds);
    }
    /// Steps in frames of `frame` seconds until `seconds` have passed.
    void Run(double seconds, double frame = 0.1) {
        for (double passed = 0; passed < seconds - 1e-9; passed += frame) {
            Step(frame);
        }
    }
    /// A fresh world on the same clock, as a relaunch of the game gives.
    void Relaunch() {
        world.reset();
        world = std::make_unique<World>(WorldOptions{.clock = &clock});
    }

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    ManualClock clock{kStartDate};
    std::unique_ptr<World> world = std::make_unique<World>(WorldOptions{.clock = &clock});
    std::vector<std::string> logs;
    Trackable holder;

private:
    Trackable _logOwner;
};

}  // namespace tj
