/*
 * Checks how Settings combines declared defaults, an optional player file and --set overrides,
 * with each later layer winning over the earlier ones. The declarations fix which names exist and
 * which kind of value each holds, and a setting remembers where it was last set. That origin also
 * appears in error messages, so several checks compare it word for word. Two tests read the
 * environment as well, for the player file's place and for the settings shipped with the game.
 */
#include "platform/settings/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "platform/settings/service_mode.h"
#include "tests/platform/temp_folder.h"

namespace tj {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr std::string_view kDeclarations = R"(# comment
net.address: ""
net.timeoutMs: 5000
net.scale: 1.5
net.enabled: true
remote.mode: normal
device.language: "42"
)";

TEST(Settings, DefaultsThenPlayerFileThenOverrides) {
    testing::TempFolder folder;
    testing::WriteBytes(folder / "declared.yaml", kDeclarations);
    // The timeout is set in all three places, 5000 then 100 then 250, so the override must win.
    // The address has no override, and its value here must beat the empty default.
    testing::WriteBytes(folder / "player.yaml", "net.timeoutMs: 100\nnet.address: http://example.test\n");

    Settings settings =
        Settings::Load({folder / "declared.yaml", folder / "player.yaml", {"net.timeoutMs=250"}});

    EXPECT_EQ(settings.Int("net.timeoutMs"), 250);
    EXPECT_EQ(settings.Origin("net.timeoutMs"), "--set net.timeoutMs=250");
    EXPECT_EQ(settings.Text("net.address"), "http://example.test");
    EXPECT_EQ(settings.Origin("net.address"), (folder / "player.yaml").string() + ":2");
    EXPECT_DOUBLE_EQ(settings.Double("net.scale"), 1.5);
    EXPECT_TRUE(settings.Flag("net.enabled"));
    EXPECT_EQ(settings.Origin("net.enabled"), (folder / "declared.yaml").string() + ":5");
    // Quoted, a number is text.
    EXPECT_EQ(settings.Text("device.language"), "42");
}

TEST(Settings, MissingPlayerFileIsFine) {
    testing::TempFolder folder;
    testing::WriteBytes(folder / "declared.yaml", kDeclarations);
    Settings settings = Settings::Load({folder / "declared.yaml", folder / "absent.yaml", {}});
    EXPECT_EQ(settings.Int("net.timeoutMs"), 5000);
}

// One wrong input and the part of the message it must produce. An empty override stands for none
// given.
struct BadInput {
    std::string_view playerFile;
    std::string_view override;
    std::string_view message;
};

TEST(Settings, BadInputNamesTheFileAndLine) {
    const std::array cases = {
        BadInput{"net.timeoutMs: 1\nnet.adress: x\n", "", "player.yaml:2: unknown setting net.adress"},
        BadInput{"", "net.tiemout=3", "--set net.tiemout=3: unknown setting net.tiemout"},
        BadInput{"", "net.timeoutMs", "--set net.timeoutMs: expected NAME=VALUE"},
        BadInput{"", "net.timeoutMs=soon", "--set net.timeoutMs=soon: net.timeoutMs wants a whole number"},
        BadInput{"", "net.enabled=maybe", "--set net.enabled=maybe: net.enabled wants true or false"},
        BadInput{"\n\nnet.scale: wide\n", "", "player.yaml:3: net.scale wants a number, not \"wide\""},
        BadInput{"net.address: a\nnet.address: b\n", "",
                 "player.yaml:2: net.address is already set on line 1"},
        BadInput{"net.address: [a, b]\n", "", "player.yaml:1: net.address must be a single value"},
        BadInput{"net.address: a\n  b: [c\n", "", "player.yaml:2: "},
        BadInput{"- a\n- b\n", "", "player.yaml:1: expected a mapping"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(std::string(bad.message));
        testing::TempFolder folder;
        testing::WriteBytes(folder / "declared.yaml", kDeclarations);
        // For the override cases this writes an empty file, which has to load as a file that sets
        // nothing.
        testing::WriteBytes(folder / "player.yaml", bad.playerFile);
        std::vector<std::string> overrides;
        if (!bad.override.empty()) {
            overrides.emplace_back(bad.override);
        }
        try {
            (void)Settings::Load({folder / "declared.yaml", folder / "player.yaml", overrides});
            ADD_FAILURE() << "loaded";
        } catch (const SettingsError& error) {
            EXPECT_THAT(error.what(), HasSubstr(bad.message));
            EXPECT_THAT(std::string(error.what()), ::testing::Not(HasSubstr("\n")));
        }
    }
}

TEST(Settings, DeclarationsNeedADefault) {
    EXPECT_THROW((void)Settings::FromText("a.b:\n", "declared.yaml"), SettingsError);
}

TEST(Settings, ReadingUndeclaredOrAsAnotherKindThrows) {
    Settings settings = Settings::FromText(kDeclarations, "declared.yaml");
    EXPECT_THROW((void)settings.Text("net.nothing"), SettingsError);
    EXPECT_THROW((void)settings.Int("net.address"), SettingsError);
    EXPECT_THROW((void)settings.Flag("net.timeoutMs"), SettingsError);
}

TEST(Settings, ServiceModeNamesWhereABadChoiceWasSet) {
    Settings settings = Settings::FromText(kDeclarations, "declared.yaml");
    EXPECT_EQ(ReadServiceMode(settings, "remote.mode", {ServiceMode::Normal, ServiceMode::Fail}),
              ServiceMode::Normal);
    settings.ApplyOverride("remote.mode=stall");
    // The caller lists the modes it supports, so the same stall is accepted with this list and
    // refused with the next one.
    EXPECT_EQ(ReadServiceMode(settings, "remote.mode", {ServiceMode::Normal, ServiceMode::Stall}),
              ServiceMode::Stall);
    try {
        (void)ReadServiceMode(settings, "remote.mode", {ServiceMode::Normal, ServiceMode::Fail});
        ADD_FAILURE() << "accepted";
    } catch (const SettingsError& error) {
        EXPECT_THAT(error.what(),
                    StartsWith("--set remote.mode=stall: remote.mode is \"stall\", not one of normal, fail"));
    }
}

TEST(Settings, PlayerFileFollowsTheConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    // Copied because the pointer from getenv may no longer hold once the variable is changed.
    const std::string restore = saved ? saved : "";
    setenv("XDG_CONFIG_HOME", "/somewhere", 1);
    EXPECT_EQ(Settings::PlayerFile(), "/somewhere/tint-jar/settings.yaml");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::PlayerFile(),
              std::filesystem::path(std::getenv("HOME")) / ".config/tint-jar/settings.yaml");
    if (saved) {
        setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    }
}

TEST(Settings, ShippedSettingsLoadAndSendNothing) {
    const std::filesystem::path source = std::getenv("TJ_SOURCE_DIR");
    Settings settings = Settings::Load({source / "assets/settings.yaml", std::nullopt, {}});
    // Goes by how names end, so a new address setting is covered as long as it follows the same
    // naming.
    for (const auto& name : settings.Names()) {
        if (name.ends_with("Address") || name.ends_with(".source")) {
            EXPECT_EQ(settings.Text(name), "") << name << " ships with an address";
        }
    }
    // Without these two, the loop would also pass if the names changed and it matched nothing.
    EXPECT_TRUE(settings.Has("remote.source"));
    EXPECT_TRUE(settings.Has("net.probeAddress"));
}

}  // namespace
}  // namespace tj
