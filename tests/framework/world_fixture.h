#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/data/data_node.h"
#include "engine/scene/world.h"
#include "framework/logging/log_utils.h"

namespace tj {

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tj-test-XXXXXX").string();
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

/// The world every framework-level test starts from: its asset root is a fresh temporary folder (tests write
/// files there that the world finds, ahead of any `extraRoots`), data assets are written inline, and every
/// log line is kept. Each test program registers the types it needs before it loads anything.
class WorldFixture {
public:
    /// `clock`: the date the world reads; none gives the world its own.
    explicit WorldFixture(std::vector<std::filesystem::path> extraRoots = {}, Clock* clock = nullptr)
        : world(MakeOptions(assets, std::move(extraRoots), clock)) {
        LogUtils::SubscribeOnLog(_logOwner,
                                 [this](const LogData& data) { logs.push_back(data.GetMessage()); });
    }
    WorldFixture(const WorldFixture&) = delete;
    WorldFixture& operator=(const WorldFixture&) = delete;
    virtual ~WorldFixture() = default;

    void LoadAssets(const std::string& yaml) { world.Assets().LoadDocument(ReadDataText(yaml, "test.yaml")); }
    template <typename T>
    T& Asset(const std::string& name) {
        return world.Assets().Get<T>(name);
    }
    /// One frame of `seconds` game and real time.
    void Step(double seconds = 0.1) { world.Update(seconds); }

    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempFolder assets;
    World world;
    std::vector<std::string> logs;

private:
    static WorldOptions MakeOptions(const TempFolder& folder, std::vector<std::filesystem::path> extraRoots,
                                    Clock* clock) {
        extraRoots.insert(extraRoots.begin(), folder.Path());
        WorldOptions options{std::move(extraRoots)};
        options.clock = clock;
        return options;
    }

    Trackable _logOwner;
};

}  // namespace tj
