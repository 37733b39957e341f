#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/bus/subsystem.h"
#include "framework/contracts/analytics_commands.h"
#include "framework/contracts/storage_commands.h"
#include "framework/logging/log_utils.h"
#include "framework/register_types.h"
#include "progression/register_types.h"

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
            events->push_back(std::any_cast<AnalyticsEvent>(parameters));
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

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tj-progression-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// A world with the framework's and the progression's types, data written inline, a bus that records the
/// analytics, and the log lines it produced.
class ProgressionWorld {
public:
    explicit ProgressionWorld(std::vector<std::filesystem::path> extraRoots = {}, Clock* clock = nullptr)
        : world(MakeOptions(assets, extraRoots, clock)) {
        static const bool registered = [] {
            RegisterEngineTypes(Types::Global());
            RegisterFrameworkTypes(Types::Global());
            RegisterProgressionTypes(Types::Global());
            return true;
        }();
        (void)registered;
        LogUtils::SubscribeOnLog(_logOwner,
                                 [this](const LogData& data) { logs.push_back(data.GetMessage()); });
        auto& bus = Facade::CreateInstance(world).AddSystem<EconomyBus>();
        bus.events = &events;
        economyBus = &bus;
    }
    ProgressionWorld(const ProgressionWorld&) = delete;
    ProgressionWorld& operator=(const ProgressionWorld&) = delete;
    virtual ~ProgressionWorld() { world.UnloadAllScenes(); }

    void LoadAssets(const std::string& yaml) { world.Assets().LoadDocument(ReadDataText(yaml, "test.yaml")); }
    Node& LoadScene(const std::string& yaml) {
        return world.LoadScene(ReadDataText(yaml, "scene.yaml"), "test");
    }
    template <typename T>
    T& Asset(const std::string& name) {
        return world.Assets().Get<T>(name);
    }
    void Step(double seconds = 0.1) { world.Update(seconds); }
    void Steps(int count, double seconds = 0.1) {
        for (int i = 0; i < count; ++i) {
            Step(seconds);
        }
    }
    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] int EventCount(const std::string& name) const {
        int count = 0;
        for (const auto& event : events) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }

    static WorldOptions MakeOptions(const TempFolder& folder, std::vector<std::filesystem::path> extraRoots,
                                    Clock* clock = nullptr) {
        extraRoots.insert(extraRoots.begin(), folder.Path());
        WorldOptions options{std::move(extraRoots)};
        options.clock = clock;
        return options;
    }

    TempFolder assets;
    World world;
    std::vector<AnalyticsEvent> events;
    std::vector<std::string> logs;
    EconomyBus* economyBus = nullptr;

private:
    Trackable _logOwner;
};

class ProgressionTest : public ::testing::Test, public ProgressionWorld {};

}  // namespace tj
