/*
 * Starts the whole set of platform services from the settings file that ships with the game, with
 * single values overridden per test, and checks that they work together on one data folder.
 * Answers from the remote configuration and the network check arrive through the MainQueue, so
 * each test that fetches has to drain it. Start-up problems surface as exceptions from the
 * constructor: SettingsError for a bad value, StorageError for an unusable or already locked
 * folder.
 */
#include "platform/platform_services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/storage_error.h"
#include "tests/platform/loopback.h"
#include "tests/platform/temp_folder.h"

namespace tj {
namespace {

// Needs TJ_SOURCE_DIR in the environment, since the path is built directly from it. Each override
// has the form "key=value", such as "remote.mode=sometimes".
Settings Shipped(std::vector<std::string> overrides = {}) {
    const std::filesystem::path source = std::getenv("TJ_SOURCE_DIR");
    return Settings::Load({source / "assets/settings.yaml", std::nullopt, std::move(overrides)});
}

TEST(PlatformServices, WithTheShippedSettingsEverythingAnswersAndNothingIsSent) {
    testing::TempFolder folder;
    MainQueue queue;
    Trackable owner;
    // The override leaves no link opener, so OpenLink below is refused and the test starts no
    // outside program.
    PlatformServices platform(Shipped({"device.linkOpener="}), folder / "data", queue);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / PlatformServices::kSaveStoreFile));
    EXPECT_TRUE(platform.StartupNotes().empty());

    std::optional<bool> fetched;
    std::optional<bool> online;
    platform.RemoteConfig().Fetch(owner, [&](bool ok) { fetched = ok; });
    platform.Network().Check(owner, [&](bool answer) { online = answer; });
    // One drain is enough for both answers because the shipped settings involve no transfer to
    // wait for, which the InFlight() check confirms.
    queue.Drain();
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(online, true);
    EXPECT_EQ(platform.Http().InFlight(), 0u);
    EXPECT_EQ(platform.ScreenSafeArea().For(1080, 1920), (ScreenRect{0, 0, 1080, 1920}));
    EXPECT_EQ(platform.Links().OpenLink("https://example.test"), LinkResult::Refused);

    platform.SaveStore().SetInt("PlayerData_Coins", 250);
    ASSERT_TRUE(platform.SaveStore().Flush());
}

TEST(PlatformServices, ASecondCopyOnTheSameDataFolderIsRefused) {
    testing::TempFolder folder;
    MainQueue queue;
    std::string installId;
    {
        // This block ends the first copy, and with it the hold on the folder, before the folder is
        // opened again below.
        PlatformServices first(Shipped(), folder.Path(), queue);
        installId = first.Device().InstallId();
        first.SaveStore().SetInt("PlayerData_Coins", 250);
        // Flushed so that the value is stored before the first copy goes; it is read back as 250
        // by the last one.
        ASSERT_TRUE(first.SaveStore().Flush());
        try {
            PlatformServices second(Shipped(), folder.Path(), queue);
            ADD_FAILURE() << "two copies on one folder";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr("another copy of Tint Jar is already running"));
        }
    }
    PlatformServices again(Shipped(), folder.Path(), queue);
    EXPECT_EQ(again.SaveStore().Int("PlayerData_Coins"), 250);
    EXPECT_EQ(again.Device().InstallId(), installId);
}

TEST(PlatformServices, BadSettingsOrFoldersStopStartUpWithOneLine) {
    testing::TempFolder folder;
    MainQueue queue;
    EXPECT_THROW(PlatformServices(Shipped({"remote.mode=sometimes"}), folder.Path(), queue), SettingsError);
    // A plain file stands where the data folder should be, so the folder cannot be made.
    testing::WriteBytes(folder / "file", "");
    EXPECT_THROW(PlatformServices(Shipped(), folder / "file", queue), StorageError);
}

TEST(PlatformServices, RemoteValuesComeFromTheSourceSetting) {
    testing::TempFolder folder;
    testing::WriteBytes(folder / "remote.json", R"({"levelRandomizerEnabled":true})");
    MainQueue queue;
    Trackable owner;
    PlatformServices platform(Shipped({"remote.source=" + (folder / "remote.json").string()}),
                              folder / "data", queue);
    std::optional<bool> activated;
    // Activation starts inside the fetch callback because it applies what the fetch brought in;
    // starting both at once would leave their order open.
    platform.RemoteConfig().Fetch(owner, [&](bool) {
        platform.RemoteConfig().Activate(owner, [&](bool changed) { activated = changed; });
    });
    // "activated" is set by the inner callback alone, so waiting for it covers both steps.
    ASSERT_TRUE(testing::DrainUntil(queue, [&] { return activated.has_value(); }));
    EXPECT_TRUE(platform.RemoteConfig().Bool("levelRandomizerEnabled"));
}

}  // namespace
}  // namespace tj
