/*
 * Covers what the game learns from the machine it runs on: language, install id, hardware facts
 * and usable screen area, and also how it hands links to an outside program. Parsing, screen
 * arithmetic and link filtering are checked as plain input and output tables. The install id is
 * tested across two openings of one preference file, and the launcher with a real script that
 * records what it was given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <regex>

#include "platform/device/device_info.h"
#include "platform/device/link_launcher.h"
#include "platform/device/locale.h"
#include "platform/device/safe_area.h"
#include "tests/platform/loopback.h"
#include "tests/platform/temp_folder.h"

namespace tj {
namespace {

using Kind = PreferenceStore::Kind;

TEST(Locale, ReadsPosixNamesAndLanguageTags) {
    struct Case {
        std::string_view name;
        Locale locale;
    };
    // Encoding and modifier are cut off, separators may be "_" or "-", and the region is put in
    // upper case. In "zh_Hans_CN" the script part is skipped, "419" shows that a region may be
    // digits, and the C and POSIX names fall back to English with no region.
    const std::array cases = {
        Case{"de_DE.UTF-8", {"de", "DE"}},
        Case{"pt_BR", {"pt", "BR"}},
        Case{"pt-br", {"pt", "BR"}},
        Case{"fr", {"fr", ""}},
        Case{"ar_EG.utf8@latin", {"ar", "EG"}},
        Case{"zh_Hans_CN", {"zh", "CN"}},
        Case{"es-419", {"es", "419"}},
        Case{"C", {"en", ""}},
        Case{"POSIX", {"en", ""}},
        Case{"C.UTF-8", {"en", ""}},
        Case{"", {"en", ""}},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(ParseLocale(test.name), test.locale) << test.name;
    }
    EXPECT_EQ(ParseLocale("pt_BR.UTF-8").Tag(), "pt-BR");
    // Without a region the tag has no trailing hyphen.
    EXPECT_EQ(ParseLocale("fr").Tag(), "fr");
}

TEST(DeviceInfo, TheInstallIdStaysWithTheDataFolder) {
    testing::TempFolder folder;
    std::string first;
    {
        // The inner scope closes this store before the same file is opened again, so an equal id
        // below must have come from the file.
        PreferenceStore store = PreferenceStore::Open(folder / "prefs.db", Kind::Plain);
        first = DeviceInfo(store, "").InstallId();
    }
    // The fixed 4 and the [89ab] position are the version and variant marks of a random UUID.
    EXPECT_TRUE(std::regex_match(
        first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << first;
    PreferenceStore reopened = PreferenceStore::Open(folder / "prefs.db", Kind::Plain);
    EXPECT_EQ(DeviceInfo(reopened, "").InstallId(), first);

    testing::TempFolder other;
    PreferenceStore fresh = PreferenceStore::Open(other / "prefs.db", Kind::Plain);
    // A second folder on the same machine gets another id, so the id is not derived from the
    // hardware.
    EXPECT_NE(DeviceInfo(fresh, "").InstallId(), first);
}

TEST(DeviceInfo, DescribesTheMachineAndTakesTheLanguageSetting) {
    testing::TempFolder folder;
    PreferenceStore store = PreferenceStore::Open(folder / "prefs.db", Kind::Plain);
    const DeviceInfo device(store, "pt-BR");
    EXPECT_EQ(device.UserLocale(), (Locale{"pt", "BR"}));
    EXPECT_FALSE(device.Model().empty());
    EXPECT_THAT(device.OperatingSystem(), ::testing::HasSubstr("Linux"));
    // regex_match covers the whole string, so the version must be exactly three dotted numbers
    // with no suffix.
    EXPECT_TRUE(std::regex_match(std::string(device.AppVersion()), std::regex(R"(\d+\.\d+\.\d+)")));
    EXPECT_GE(device.ProcessorCount(), 1);
    EXPECT_GT(device.MemoryMegabytes(), 0);
}

TEST(SafeArea, IsTheScreenLessItsInsets) {
    EXPECT_EQ(SafeArea().For(1080, 1920), (ScreenRect{0, 0, 1080, 1920}));
    // The rectangle is x, y, width, height: 2400 - 80 - 80 leaves a height of 2240 starting at y
    // 80.
    EXPECT_EQ(SafeArea({.top = 80, .bottom = 80}).For(1080, 2400), (ScreenRect{0, 80, 1080, 2240}));
    EXPECT_EQ(SafeArea({.left = 132, .right = 132}).For(2400, 1080), (ScreenRect{132, 0, 2136, 1080}));
    // A negative inset counts as 0, and one larger than the screen gives height 0, not a negative
    // size.
    EXPECT_EQ(SafeArea({.left = -5, .top = 3000}).For(1080, 1920), (ScreenRect{0, 0, 1080, 0}));
}

TEST(LinkLauncher, OnlyWebAndMailLinksAreOpened) {
    const std::array allowed = {"https://example.test/support?i=1", "HTTP://EXAMPLE.TEST",
                                "mailto:help@example.test?subject=%5BTint-Jar%5D%20-%20Feedback"};
    for (const char* url : allowed) {
        EXPECT_TRUE(LinkLauncher::Allowed(url)) << url;
    }
    // Other schemes, bare hosts, a scheme with nothing behind it, control characters and text that
    // a program could read as an option are all turned down.
    const std::array refused = {
        "",       "file:///etc/passwd", "javascript:alert(1)",       "ftp://example.test",
        "-h",     "https://",           "https://example.test/\nrm", "example.test",
        "mailto:"};
    for (const char* url : refused) {
        EXPECT_FALSE(LinkLauncher::Allowed(url)) << url;
    }
    LinkLauncher switchedOff("");
    EXPECT_EQ(switchedOff.OpenLink("https://example.test"), LinkResult::Refused);
    // An allowed link whose opener cannot be started gives Failed, which is distinct from Refused.
    LinkLauncher missing("/nonexistent/opener");
    EXPECT_EQ(missing.OpenLink("https://example.test"), LinkResult::Failed);
}

TEST(LinkLauncher, TheLinkReachesTheOpenerAsOneArgumentWithNoShell) {
    testing::TempFolder folder;
    const auto opener = folder / "opener";
    const auto received = folder / "received";
    // The script writes its argument count and then each argument to a side file, and renames it
    // last, so once "received" exists it is complete.
    testing::WriteBytes(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + received.string() +
                                    ".part\" && mv \"" + received.string() + ".part\" \"" +
                                    received.string() + "\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const auto planted = folder / "planted";
    // Holds quotes, a space, $(...), backticks, a semicolon and a pipe. A shell would split the
    // text or run touch, and the "planted" file would then appear.
    const std::string url = "https://example.test/a?b=1&c='x' \"y\"$(touch " + planted.string() +
                            ");`touch " + planted.string() + "`|true";

    LinkLauncher launcher(opener.string());
    EXPECT_EQ(launcher.OpenLink(url), LinkResult::Opened);
    // The script runs as a separate process, so its output is waited for, not expected on return.
    ASSERT_TRUE(testing::WaitUntil([&] { return std::filesystem::exists(received); }));
    // The leading 1 is the script's argument count, so the URL came through whole and unchanged.
    EXPECT_EQ(testing::ReadBytes(received), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists(planted));
}

}  // namespace
}  // namespace tj
