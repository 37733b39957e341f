/*
 * Checks the chain of awaitable triggers that the home screen runs after opening, and when the
 * screen counts as busy. A test builds the scene through Home, activates the Home state and lets
 * time run. Probe triggers on the child nodes then write their node names to `ran`, which shows
 * who was asked and in which order. The list is shared by the whole process, so the fixture
 * empties it for each test.
 */
#include <vector>

#include "engine/routine/scheduler.h"
#include "engine/scene/node.h"
#include "framework/shell/triggers/awaitable_triggers.h"
#include "framework/shell/triggers/ui_home_screen.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "shell_fixture.h"

namespace tj {
namespace {

// Global because the probes are created from scene data, which leaves a test no way to hand them a
// list of its own.
std::vector<std::string> ran;

/// A trigger that answers as its data says, a second after it is asked, and notes that it ran.
class TriggerProbe final : public IAwaitableTrigger {
public:
    void Describe(Fields& fields) override { fields("answer", _answer); }
    Task<bool> CheckTrigger() override {
        // Noted before the wait, so a trigger appears in the list once it is asked, even if it has
        // not answered yet.
        ran.push_back(GetNode().Name());
        auto second = Seconds(1);
        co_await second;
        co_return _answer;
    }

private:
    bool _answer = true;
};

class TriggersTest : public ShellTest {
protected:
    TriggersTest() {
        // A static local is initialised once per process, while the fixture is constructed anew
        // for each test; this keeps the type from being registered twice.
        static const bool registered = [] {
            Types::Global().Component<TriggerProbe>("TriggerProbe");
            return true;
        }();
        (void)registered;
        ran.clear();
        LoadAssets(R"y(
- {type: UIState, name: Home}
- {type: UIState, name: Gameplay}
- {type: UIStatePopup, name: EmptyPopup}
- {type: QuorvelGameConfig_UI, name: GameConfig_UI}
- {type: UISystem, name: UISystem, emptyPopup: EmptyPopup}
- {type: InstantToggleTransition, name: Instant, duration: 0.25}
- {type: DateTimeVariable, name: LastPlayedDate}
)y");
        Bus();
        Asset<UISystem>("UISystem").Initialize();
        Step();
    }
    // The text is spliced into the YAML list of triggers, so an empty string makes an empty chain.
    // Entries refer to the child nodes by name, and Second is the one that answers no.
    UI_HomeScreen& Home(const std::string& triggers) {
        Node& scene = LoadScene(R"y(
nodes:
  - name: Home
    components:
      - {type: UI_HomeScreen, activeStates: [Home], transition: Instant, lastPlayedDate: LastPlayedDate,
         awaitableTriggers: [)y" +
                                triggers + R"y(]}
    children:
      - {name: Content}
      - {name: First, components: [{type: TriggerProbe}]}
      - {name: Second, components: [{type: TriggerProbe, answer: false}]}
      - {name: Third, components: [{type: TriggerProbe}]}
)y");
        return *scene.Find("Home")->GetComponent<UI_HomeScreen>();
    }
};

TEST_F(TriggersTest, AChainStopsAtTheFirstTriggerThatSaysNoAndHomeStaysBusy) {
    auto& home = Home("{awaitableTrigger: First}, {awaitableTrigger: Second}, {awaitableTrigger: Third}");
    Asset<UIStateBase>("Home").Activate();
    // Leaves ample time for Third to be asked, so its absence shows that the chain really stopped.
    Run(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(home.IsBusy());
    // The date is stamped when the chain has run, whatever it answered: after the opening and two triggers.
    const auto stamped = Asset<DateTimeVariable>("LastPlayedDate").Value().time_since_epoch().count();
    // The opening takes 0.25 s and the two triggers a second each, 2.25 s together, which the
    // bounds of 2 and 3 enclose.
    EXPECT_GE(stamped, static_cast<long long>(kStartDate) + 2);
    EXPECT_LE(stamped, static_cast<long long>(kStartDate) + 3);
}

TEST_F(TriggersTest, AnEmptyChainAnswersAtOnceAndHomeIsFreeAfterItsOpening) {
    auto& home = Home("");
    Asset<UIStateBase>("Home").Activate();
    // The transition lasts 0.25 s, yet the screen is still busy at 0.3 s and has to be free by 0.5
    // s.
    Run(0.3);
    EXPECT_TRUE(home.IsBusy());
    Run(0.2);
    EXPECT_FALSE(home.IsBusy());
    EXPECT_TRUE(ran.empty());
    // Leaving the Home state makes the screen busy within the call itself, with no step in
    // between.
    Asset<UIStateBase>("Gameplay").Activate();
    EXPECT_TRUE(home.IsBusy());
}

}  // namespace
}  // namespace tj
