/*
 * Drives the settings popup inside the full shell scene by tapping nodes and reading back
 * variables, labels and analytics. Tests open the shell with Open, reach the popup through
 * OpenSettings and then work on paths below kPanel. A second Open within one test plays the part
 * of a relaunch, so what the player chose before it must still hold after it. The strings given to
 * Open are key=value settings, such as a link address or the device language.
 */
#include "analytics_probe.h"
#include "engine/ui/toggle.h"
#include "framework/localization/language.h"
#include "framework/variables/variable_kinds.h"
#include "shell_scene_fixture.h"

namespace tj {
namespace {

constexpr const char* kPanel = "SettingsPopup/Panel/Content/";

class SettingsTest : public ShellSceneTest {
protected:
    // A failed ASSERT here leaves this helper but not the test that called it. The half second
    // gives the popup time to become the current state.
    void OpenSettings() {
        Tap("Screens/Home/Menu/Safe/TopBar/Settings");
        Run(0.5);
        ASSERT_EQ(Current(), "Settings");
    }
    // The row must exist and carry a Toggle on its Switch child, as the result is dereferenced
    // unchecked.
    Toggle& Switch(const std::string& row) {
        return *At(std::string(kPanel) + row + "/Switch").GetComponent<Toggle>();
    }
    // Walks the whole list and keeps overwriting the match, so the newest event of that name wins.
    // Returns null if none was sent.
    const Parameter* LastIsOn(const std::string& event) {
        const AnalyticsEvent* last = nullptr;
        for (const auto& sent : AnalyticsProbe::Events()) {
            if (sent.name == event) {
                last = &sent;
            }
        }
        return last != nullptr ? AnalyticsProbe::ParameterOf(*last, "is_on") : nullptr;
    }
};

TEST_F(SettingsTest, SwitchesAndTheLanguageChangeAtOnceAndForGood) {
    // The list is reached through a static call and is not tied to this fixture, so it is emptied
    // before events are looked up by name.
    AnalyticsProbe::Events().clear();
    Open();
    Bus().AddSystem<AnalyticsProbe>();
    OpenSettings();
    EXPECT_TRUE(Switch("Music").IsOn());

    Tap(std::string(kPanel) + "Music/Switch");
    EXPECT_FALSE(Asset<BoolVariable>("MusicOn").Value());
    EXPECT_TRUE(Asset<BoolVariable>("SoundOn").Value());
    // The variable has changed as soon as the tap returns, while the analytics event is looked for
    // one step later.
    Step();
    ASSERT_NE(LastIsOn("music_changed"), nullptr);
    EXPECT_EQ(LastIsOn("music_changed")->ValueText(), "False");

    Tap(std::string(kPanel) + "Languages/German");
    Step();
    EXPECT_EQ(Asset<LanguageVariable>("CurrentLanguage").Value(), Language::German);
    EXPECT_EQ(Text(std::string(kPanel) + "Ribbon/Title"), "Einstellungen");
    EXPECT_EQ(Text("Screens/Home/Menu/Safe/TabBar/Tabs/Home/Label"), "Start");
    // The chosen language stays chosen when its own switch is tapped again.
    Tap(std::string(kPanel) + "Languages/German");
    Step();
    EXPECT_TRUE(At(std::string(kPanel) + "Languages/German").GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(Asset<LanguageVariable>("CurrentLanguage").Value(), Language::German);
    Back();
    Run(0.5);

    // Nothing is set again after this second Open, so the muted music and the German texts must
    // come from what was saved.
    Open();
    EXPECT_FALSE(Asset<BoolVariable>("MusicOn").Value());
    EXPECT_EQ(Text("Screens/Home/Screen/Content/Play"), "Spielen");
    OpenSettings();
    EXPECT_FALSE(Switch("Music").IsOn());
    EXPECT_TRUE(Switch("Sound").IsOn());
    EXPECT_TRUE(At(std::string(kPanel) + "Languages/German").GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(At(std::string(kPanel) + "Languages/English").GetComponent<Toggle>()->IsOn());
}

TEST_F(SettingsTest, ALinkWithoutAnAddressIsHiddenAndOneWithAnAddressShows) {
    Open();
    OpenSettings();
    EXPECT_FALSE(At(std::string(kPanel) + "Links").ActiveSelf());

    // One address is enough to show the Links group, but the Privacy entry inside it still has
    // none and stays hidden.
    Open({"links.support=https://example.org/help"});
    OpenSettings();
    EXPECT_TRUE(Reachable(std::string(kPanel) + "Links/Support"));
    EXPECT_FALSE(At(std::string(kPanel) + "Links/Privacy").ActiveSelf());
    // Drops earlier log lines so that the match below can come only from this tap.
    logs.clear();
    Tap(std::string(kPanel) + "Links/Support");
    EXPECT_TRUE(Logged("Opening URL: https://example.org/help"));
}

TEST_F(SettingsTest, OpeningThePopupLeavesTheChosenTabAsItIs) {
    Open();
    const auto tab = "Screens/Home/Menu/Safe/TabBar/Tabs/Home";
    OpenSettings();
    // The current state is now Settings, not Home, yet the Home tab must keep its size of 250 by
    // 206.
    EXPECT_EQ(At(tab).GetComponent<Rect>()->SizeDelta(), glm::vec2(250, 206));
}

TEST_F(SettingsTest, InArabicTextsRunRightToLeftAndBackInEnglish) {
    Open({"device.language=ar"});
    OpenSettings();
    // The same label pointer is read again after the switch to English, so text and direction must
    // be updated in place, without rebuilding the label.
    auto* title = At(std::string(kPanel) + "Ribbon/Title").GetComponent<Label>();
    EXPECT_EQ(title->Text(), "الإعدادات");
    EXPECT_TRUE(title->RightToLeft());
    auto* caption = At("Screens/Home/Screen/Content/Play").GetComponentInChildren<Label>(true);
    EXPECT_TRUE(caption->RightToLeft()) << caption->Text();
    Tap(std::string(kPanel) + "Languages/English");
    Step();
    EXPECT_EQ(title->Text(), "Settings");
    EXPECT_FALSE(title->RightToLeft());
}

}  // namespace
}  // namespace tj
