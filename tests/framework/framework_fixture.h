#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/data_node.h"
#include "engine/register_types.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_types.h"
#include "framework/logging/log_utils.h"
#include "framework/register_types.h"

namespace tj {

/// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tj-framework-XXXXXX").string();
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

/// A world with the framework's types, data assets written inline, and the log lines it produced.
class FrameworkTest : public ::testing::Test {
public:
    FrameworkTest() {
        static const bool registered = [] {
            RegisterEngineTypes(Types::Global());
            RegisterUiTypes(Types::Global());
            RegisterFrameworkTypes(Types::Global());
            return true;
        }();
        (void)registered;
        LogUtils::SubscribeOnLog(_logOwner,
                                 [this](const LogData& data) { logs.push_back(data.GetMessage()); });
    }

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

    /// The world's asset root: tests write files there that the world finds.
    TempFolder assets;
    World world{WorldOptions{{assets.Path()}}};
    std::vector<std::string> logs;

private:
    Trackable _logOwner;
};

}  // namespace tj
