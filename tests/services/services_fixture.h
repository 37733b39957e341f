/*
 * Gives service tests a world that can be ended and started again while the data under it stays.
 * The stores, device, clock and settings belong to the fixture, and each new world receives
 * references to them, so what one launch saves the next can read. A test usually calls UseSettings
 * first if it needs settings, then LoadAssets, then Step to let time pass.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/data/data_node.h"
#include "engine/scene/world.h"
#include "framework/bus/facade.h"
#include "framework/logging/log_utils.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"
#include "framework/systems/platform_access.h"
#include "platform/device/device_info.h"
#include "platform/settings/settings.h"
#include "platform/storage/preference_store.h"
#include "services/register_types.h"
#include "tests/platform/temp_folder.h"

namespace tj {

/// A game world with the services' types, a data folder of its own with a plain store in it, and the log
/// lines it produced. `Relaunch` ends the world and starts a fresh one on the same folder, as the next run of
/// the game would.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        // Types::Global() is shared by the whole test program while this constructor runs for each
        // test, so a static initialiser does the registration just once.
        static const bool registered = [] {
            RegisterFrameworkTypes(Types::Global());
            RegisterShellTypes(Types::Global());
            RegisterServicesTypes(Types::Global());
            return true;
        }();
        (void)registered;
        // Subscribed before the stores and the world are made, so lines logged while they start
        // are caught too.
        LogUtils::SubscribeOnLog(_logOwner,
                                 [this](const LogData& data) { logs.push_back(data.GetMessage()); });
        store.emplace(PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain));
        saves.emplace(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "test"));
        device.emplace(*store, "");
        NewWorld();
    }
    // Ends the world while the other members still exist. Left to member order, the logs would be
    // destroyed before the world, and a line logged during its shutdown would have nowhere to go.
    ~ServicesTest() override { world.reset(); }

    // Resets first so that the old world is gone before the new one is built; assigning alone
    // would have both alive on the same stores. The clock is not set back, so time carries on
    // across launches.
    void NewWorld() {
        world.reset();
        world = std::make_unique<World>(WorldOptions{{}, &clock, 7});
        access.plainStore = &*store;
        access.saveStore = &*saves;
        access.device = &*device;
        world->Provide<PlatformAccess>(access);
        if (settings) {
            world->Provide<Settings>(*settings);
        }
    }
    void Relaunch(const std::string& yaml) {
        NewWorld();
        LoadAssets(yaml);
    }
    void LoadAssets(const std::string& yaml) {
        world->Assets().LoadDocument(ReadDataText(yaml, "test.yaml"));
    }
    // Replaces any earlier settings and hands them to the current world. Later worlds get the same
    // object, so overrides applied to it survive a relaunch.
    void UseSettings(const std::string& yaml) {
        settings.emplace(Settings::FromText(yaml, "settings.yaml"));
        world->Provide<Settings>(*settings);
    }
    template <typename T>
    T& Asset(const std::string& name) {
        return world->Assets().Get<T>(name);
    }
    Facade& Bus() { return *Facade::Instance(*world); }
    /// Frames of `seconds` game and real time each.
    void Step(double seconds = 0.1, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world->Update(seconds);
        }
    }
    // Searches the lines of the whole test, including those from worlds already ended.
    [[nodiscard]] bool Logged(const std::string& part) const {
        for (const auto& line : logs) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    ManualClock clock{1'800'000'000};
    // Declared before the stores, so they are destroyed, and their files let go, before the folder
    // is.
    testing::TempFolder folder;
    std::optional<PreferenceStore> store;
    std::optional<PreferenceStore> saves;
    std::optional<DeviceInfo> device;
    std::optional<Settings> settings;
    PlatformAccess access;
    std::unique_ptr<World> world;
    std::vector<std::string> logs;

private:
    Trackable _logOwner;
};

}  // namespace tj
