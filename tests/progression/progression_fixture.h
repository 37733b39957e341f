#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/register_types.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/bus/subsystem.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/contracts/storage_commands.h"
#include "framework/register_types.h"
#include "progression/register_types.h"
#include "tests/framework/world_fixture.h"

namespace tj {

/// Answers what the economy asks of the bus: the analytics events it sends, and the current level.
class EconomyBus final : public Subsystem {
public:
    void AddSupportedCommandGroups() override {
        SupportCommands<CustomAnalyticsCommands>();
        SupportCommands<StorageCommands>();
    }
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (command == CustomAnalyticsCommands::LogEvent) {
            if (events != nullptr) {
                events->push_back(std::any_cast<AnalyticsEvent>(parameters));
            }
            return {};
        }
        if (command == StorageCommands::GetCurrentLevel) {
            return level;
        }
        return {};
    }
    std::vector<AnalyticsEvent>* events = nullptr;
    int level = 7;
};

/// A world with the framework's and the progression's types, data written inline, a bus that records the
/// analytics, and the log lines it produced.
class ProgressionWorld : public WorldFixture {
public:
    explicit ProgressionWorld(std::vector<std::filesystem::path> extraRoots = {}, Clock* clock = nullptr)
        : WorldFixture(std::move(extraRoots), clock) {
        static const bool registered = [] {
            RegisterEngineTypes(Types::Global());
            RegisterFrameworkTypes(Types::Global());
            RegisterProgressionTypes(Types::Global());
            return true;
        }();
        (void)registered;
        auto& bus = Facade::CreateInstance(world).AddSystem<EconomyBus>();
        bus.events = &events;
        economyBus = &bus;
    }
    ~ProgressionWorld() override {
        world.UnloadAllScenes();
        // The world outlives the recorded events; what it sends while it is torn down is not recorded.
        economyBus->events = nullptr;
    }

    Node& LoadScene(const std::string& yaml) {
        return world.LoadScene(ReadDataText(yaml, "scene.yaml"), "test");
    }
    void Steps(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }
    [[nodiscard]] int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }

    std::vector<AnalyticsEvent> events;
    EconomyBus* economyBus = nullptr;
};

class ProgressionTest : public ::testing::Test, public ProgressionWorld {};

}  // namespace tj
