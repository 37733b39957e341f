/*
 * Loads a small scene of three labels beside the opened shell and checks how their texts follow a
 * variable and the current language. Open has to run before LoadTexts, because its second argument
 * declares the Seconds variable that the scene refers to by name. After a change the tests run a
 * Step before reading the labels.
 */
#include <tuple>

#include "engine/ui/label.h"
#include "framework/shell/text/variable_display.h"
#include "framework/variables/variable_kinds.h"
#include "shell_scene_fixture.h"

namespace tj {
namespace {

class TextsTest : public ShellSceneTest {
protected:
    // Works only after LoadTexts, and the node must exist and carry a Label, since nothing is
    // checked on the way.
    Label& Shown(const std::string& node) {
        return *world->FindScene("texts")->Find(node)->GetComponent<Label>();
    }
    void LoadTexts() {
        world->LoadScene(ReadDataText(R"y(
nodes:
  - name: Countdown
    components:
      - {type: Rect}
      - {type: Label}
      - {type: UIText_VariableDisplayAsTime, variable: Seconds, localizationSystem: LocalizationSystem}
  - name: Balance
    components:
      - {type: Rect}
      - {type: Label}
      - {type: UIText_VariableDisplay_Generic, variable: Seconds, context: "{0} s"}
  - name: Greeting
    components:
      - {type: Rect}
      - {type: Label}
      - {type: LocalizedTextWithKeySelection_Parametrized, localizationKey: level_number, parameter: "7"}
)y",
                                      "texts.yaml"),
                         "texts");
        Step();
    }
};

TEST_F(TextsTest, ADurationShowsDaysInThePlayersLanguageOrClockDigits) {
    Open({}, "- {type: IntVariable, name: Seconds}");
    LoadTexts();
    auto& seconds = Asset<IntVariable>("Seconds");
    // The values sit around the limits: 86399 is one second short of a day and still shows clock
    // digits, 90000 is a day and an hour but shows just the day, and 59 has no hour part.
    const std::tuple<int, const char*> cases[] = {
        {172800, "2 days"}, {90000, "1 day"}, {86399, "23:59:59"},
        {3600, "01:00:00"}, {59, "00:59"},    {0, "00:00"},
    };
    for (const auto& [value, text] : cases) {
        seconds.SetValue(value);
        Step();
        EXPECT_EQ(Shown("Countdown").Text(), text) << value;
        EXPECT_EQ(Shown("Balance").Text(), std::to_string(value) + " s") << value;
    }
    EXPECT_EQ(Shown("Greeting").Text(), "Level 7");

    Asset<LanguageVariable>("CurrentLanguage").SetValue(Language::German);
    seconds.SetValue(172800);
    Step();
    EXPECT_EQ(Shown("Countdown").Text(), "2 Tage");
    EXPECT_EQ(Shown("Greeting").Text(), "Level 7");
    // "Level 7" reads the same in English and German, so French is what proves that the greeting
    // follows the language.
    Asset<LanguageVariable>("CurrentLanguage").SetValue(Language::French);
    Step();
    EXPECT_EQ(Shown("Greeting").Text(), "Niveau 7");
}

}  // namespace
}  // namespace tj
