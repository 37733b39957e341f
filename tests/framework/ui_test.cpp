/*
 * Drives the UI state machine through whole navigation sequences and checks which screens are
 * open, which has focus and what remains in the history. A state is activated by name, the
 * UISystem updates its history, and the UIBehaviour components in the scene open or close their
 * content. Probes for screen parts and analytics record events in static lists that the fixture
 * clears for each test. The later tests cover transitions, staggered elements and pausing.
 */
#include "analytics_probe.h"
#include "framework/bus/facade.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/ui_behaviour.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"

namespace tj {
namespace {

// Shared by the probes in the scene, which the world creates from YAML and which therefore cannot
// be handed a reference to the fixture. The order of its entries is the order in which screens
// opened and closed.
std::vector<std::string> parts;

/// A screen part that notes when its screen opens and closes.
class PartProbe final : public UIBehaviour_Component {
public:
    // Ties the YAML key "label" to the member, so each probe in the scene can sign its entries
    // with its own name.
    void Describe(Fields& fields) override { fields("label", _label); }
    // The base version runs first, so the note is added after the part's own activation has been
    // handled.
    void Activated() override {
        UIBehaviour_Component::Activated();
        parts.push_back(_label + " open");
    }
    void Deactivated() override {
        UIBehaviour_Component::Deactivated();
        parts.push_back(_label + " closed");
    }

private:
    std::string _label;
};

class UiTest : public FrameworkTest {
protected:
    // The recorded lists are cleared and the analytics probe is put on the bus before the UI
    // starts, so entries from an earlier test cannot mix with this one's. Assets come before the
    // scene because the screens name states and a transition, and the UISystem is initialized once
    // both exist.
    UiTest() {
        static const bool registered = [] {
            Types::Global().Component<PartProbe>("PartProbe");
            return true;
        }();
        (void)registered;
        parts.clear();
        AnalyticsProbe::Events().clear();
        Facade::CreateInstance(world).AddSystem<AnalyticsProbe>();
        LoadAssets(R"y(
- {type: UIStatePopup, name: NoPopup}
- {type: UISystem, name: UISystem, emptyPopup: NoPopup}
- {type: UIState, name: Home}
- {type: UIState, name: Gameplay}
- {type: UIState, name: Settings}
- {type: UIStatePopup, name: Shop}
- {type: UIStatePopup, name: Reward}
- {type: UIStatePassivePopup, name: Toast}
- {type: MoveTransition, name: SlideLeft, direction: Left, duration: 0.5}
- {type: BoolVariable, name: IsGameOn}
- {type: BoolVariable, name: CanPause, default: true}
- {type: PauseHandler, name: Pauser, gameState: Gameplay}
)y");
        // Each screen has a node named Content, which is the part that gets moved and switched on
        // or off. Only GameScreen has a transition, and only the shop has animatable elements, so
        // these effects stay out of the tests that do not need them.
        world.LoadScene(ReadDataText(R"y(
nodes:
  - name: HomeScreen
    components: [{type: UIBehaviour, activeStates: [Home]}]
    children:
      - name: Content
        components: [{type: PartProbe, label: home}]
  - name: GameScreen
    components: [{type: UIBehaviour, activeStates: [Gameplay], transition: SlideLeft}]
    children: [{name: Content}]
  - name: ShopPopup
    components: [{type: UIBehaviour, activeStates: [Shop]}]
    children:
      - name: Content
        components: [{type: PartProbe, label: shop}]
        children:
          - {name: Coin, components: [{type: UIAnimatable}]}
          - {name: Gem, components: [{type: UIAnimatable}]}
  - name: RewardPopup
    components: [{type: UIBehaviour, activeStates: [Reward]}]
    children: [{name: Content}]
  - name: ToastPopup
    components: [{type: UIBehaviour, activeStates: [Toast]}]
    children: [{name: Content}]
)y",
                                     "ui.yaml"),
                        "Main");
        ui().Initialize();
        Step();
    }
    UISystem& ui() { return Asset<UISystem>("UISystem"); }
    UIBehaviour& Screen(const std::string& name) {
        return *world.FindScene("Main")->Find(name)->GetComponent<UIBehaviour>();
    }
    void Go(const std::string& state) { Asset<UIStateBase>(state).Activate(); }
    // Lists the states from oldest to newest. The last entry need not be the current state, as the
    // test for going back a screen shows.
    std::vector<std::string> History() {
        std::vector<std::string> names;
        for (auto* state : ui().States()) {
            names.push_back(state->Name());
        }
        return names;
    }
};

// Going from Home to Shop to Reward keeps all three in the history but just Home and Reward open.
// The first back reopens Shop, the second closes it and returns focus to Home.
TEST_F(UiTest, PopupsStackOverAScreenThatStaysOpenWithoutFocusAndGoBackOneByOne) {
    Go("Home");
    Go("Shop");
    Go("Reward");
    EXPECT_TRUE(Screen("HomeScreen").IsOpen());
    EXPECT_FALSE(Screen("HomeScreen").Focused());
    EXPECT_FALSE(Screen("ShopPopup").IsOpen());  // a popup gives way to the next; only a passive one does not
    EXPECT_TRUE(Screen("RewardPopup").IsOpen());
    EXPECT_EQ(History(), (std::vector<std::string>{"Home", "Shop", "Reward"}));

    ui().OnBack();
    EXPECT_EQ(ui().CurrentState()->Name(), "Shop");
    EXPECT_TRUE(Screen("ShopPopup").IsOpen());
    EXPECT_FALSE(Screen("RewardPopup").IsOpen());
    ui().OnBack();
    EXPECT_EQ(ui().CurrentState()->Name(), "Home");
    EXPECT_FALSE(Screen("ShopPopup").IsOpen());
    EXPECT_TRUE(Screen("HomeScreen").Focused());
    // Home opens once and has no closing entry, since popups take its focus but leave it open.
    // Shop appears twice because Reward closed it and going back opened it again.
    EXPECT_EQ(parts, (std::vector<std::string>{"home open", "shop open", "shop closed", "shop open",
                                               "shop closed"}));
    const auto& last = AnalyticsProbe::Events().back();
    EXPECT_EQ(last.name, "screen_change");
    EXPECT_EQ(AnalyticsProbe::ParameterOf(last, "from")->ValueText(), "Shop");
    EXPECT_EQ(AnalyticsProbe::ParameterOf(last, "to")->ValueText(), "Home");
}

// The popup is taken out of the middle of the history although a screen stands on top. Gameplay is
// therefore still current afterwards, and this back step changes no visible screen.
TEST_F(UiTest, BackRemovesTheNearestPopupWhereverItStands) {
    Go("Home");
    Go("Shop");
    Go("Gameplay");  // history Home, Shop, Gameplay
    ui().OnBack();
    EXPECT_EQ(History(), (std::vector<std::string>{"Home", "Gameplay"}));
    EXPECT_EQ(ui().CurrentState()->Name(), "Gameplay");
}

// The counterpart for screens: Settings is removed and Home becomes current, although Shop is
// still the last entry in the history.
TEST_F(UiTest, BackAScreenKeepsThePopupsAfterIt) {
    Go("Home");
    Go("Settings");
    Go("Shop");
    ui().OnBack_Screen();
    EXPECT_EQ(History(), (std::vector<std::string>{"Home", "Shop"}));
    EXPECT_EQ(ui().CurrentState()->Name(), "Home");
}

TEST_F(UiTest, ClearingEveryPopupGivesTheScreenBeneathItsInputBack) {
    Go("Gameplay");
    Go("Shop");
    Go("Reward");
    ui().ClearAllPopups();
    EXPECT_EQ(ui().CurrentState()->Name(), "Gameplay");
    EXPECT_TRUE(Screen("GameScreen").Focused());
    EXPECT_FALSE(Screen("ShopPopup").IsOpen());
    EXPECT_FALSE(Screen("RewardPopup").IsOpen());
    EXPECT_EQ(History(), (std::vector<std::string>{"Gameplay"}));

    Go("Shop");
    // The empty popup acts as a request to close and does not enter the history. Shop leaves the
    // history as well, so Gameplay alone remains.
    Go("NoPopup");  // the empty popup closes the popup and refocuses the screen
    EXPECT_FALSE(Screen("ShopPopup").IsOpen());
    EXPECT_TRUE(Screen("GameScreen").Focused());
    EXPECT_EQ(History(), (std::vector<std::string>{"Gameplay"}));
}

// Unlike Reward in the first test, Toast does not close Shop. Home still lacks focus because a
// popup remains above it.
TEST_F(UiTest, APassivePopupLeavesOpenPopupsOpen) {
    Go("Home");
    Go("Shop");
    Go("Toast");
    EXPECT_TRUE(Screen("ShopPopup").IsOpen());
    EXPECT_TRUE(Screen("ToastPopup").IsOpen());
    EXPECT_FALSE(Screen("HomeScreen").Focused());
}

// In the first case everything between the two Settings entries goes, together with one of the
// two, which leaves Home, Settings, Shop. In the second, the repeated Home closes a loop over
// Settings, and what follows it is kept: Home, Settings.
TEST_F(UiTest, LoopsInTheHistoryAreCutAtTheirFirstRepeat) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::string> after;
    };
    for (const auto& [before, after] :
         {Case{{"Home", "Settings", "Gameplay", "Settings", "Shop"}, {"Home", "Settings", "Shop"}},
          Case{{"Home", "Settings", "Home", "Settings"}, {"Home", "Settings"}}}) {
        // The states are inserted straight into the history without being activated, so the
        // history must be emptied between cases or the first result would lead the second.
        ui().Reset();
        for (const auto& name : before) {
            ui().InsertState(&Asset<UIStateBase>(name));
        }
        ui().RemoveStateLoops();
        EXPECT_EQ(History(), after);
    }
}

TEST_F(UiTest, ATransitionMovesTheContentOutBeforeItIsSwitchedOff) {
    Go("Gameplay");
    // Longer than the 0.5 second slide, so the entry has finished and the content rests at its
    // origin before the exit is measured.
    Step(0.6);
    Node& content = *world.FindScene("Main")->Find("GameScreen/Content");
    EXPECT_EQ(content.LocalPosition(), glm::vec2(0, 0));
    Go("Home");
    // Halfway through the exit. The content must already have moved left but still be active, or
    // the slide would not be visible.
    Step(0.25);
    EXPECT_TRUE(content.ActiveSelf());
    EXPECT_LT(content.LocalPosition().x, -100.0f);
    // Brings the exit to 0.55 seconds, past its duration, and the extra step leaves a frame for
    // the content to be switched off at its final position.
    Step(0.3);
    Step(0.1);
    EXPECT_EQ(content.LocalPosition(), glm::vec2(-1180, 0));
    EXPECT_FALSE(content.ActiveSelf());
}

TEST_F(UiTest, AScreensElementsPopInOneAfterAnother) {
    Go("Home");
    Go("Shop");
    Node& coin = *world.FindScene("Main")->Find("ShopPopup/Content/Coin");
    Node& gem = *world.FindScene("Main")->Find("ShopPopup/Content/Gem");
    // Elements are set to zero scale as soon as the popup opens, before a frame has run, so they
    // do not flash at full size. After 0.02 seconds the first has begun to grow while the second
    // still waits its turn.
    EXPECT_EQ(coin.LocalScale().x, 0.0f);
    Step(0.02);
    EXPECT_GT(coin.LocalScale().x, 0.0f);
    EXPECT_EQ(gem.LocalScale().x, 0.0f);  // a stagger later
    for (int i = 0; i < 4; ++i) {
        Step(0.1);
    }
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(gem.LocalScale().x, 1.0f);
}

// Covers three cases in turn: pausing during play, pausing while CanPause forbids it, and pausing
// from a screen other than the configured gameState. Each one depends on the flags and the screen
// set just before it.
TEST_F(UiTest, PausingFromPlayStopsItAndUnpausingRestoresIt) {
    auto& pauser = Asset<PauseHandler>("Pauser");
    auto& isGameOn = Asset<BoolVariable>("IsGameOn");
    Go("Gameplay");
    isGameOn.SetValue(true);
    pauser.Pause(&Asset<UIStateBase>("Reward"));
    EXPECT_FALSE(isGameOn.Value());
    EXPECT_EQ(ui().CurrentState()->Name(), "Reward");
    pauser.Unpause();
    EXPECT_TRUE(isGameOn.Value());
    EXPECT_EQ(ui().CurrentState()->Name(), "Gameplay");

    // The refused call must leave the screen as it was; Reward is not opened.
    Asset<BoolVariable>("CanPause").SetValue(false);  // a pour is in flight
    pauser.Pause(&Asset<UIStateBase>("Reward"));
    EXPECT_EQ(ui().CurrentState()->Name(), "Gameplay");

    // CanPause is restored first, otherwise the pause from Home would be refused and the last
    // check would pass without testing anything.
    Asset<BoolVariable>("CanPause").SetValue(true);
    Go("Home");
    isGameOn.SetValue(false);
    pauser.Pause(&Asset<UIStateBase>("Shop"));
    pauser.Unpause();
    EXPECT_FALSE(isGameOn.Value());  // paused from a menu: the flag is left alone
}

class Waiter : public Trackable {
public:
    // The awaitable is held in a local, which lives in the coroutine frame while the wait is
    // suspended. The flag is set after the wait, so it shows whether the coroutine was resumed.
    Task<void> Wait(PauseHandler& pauser) {
        auto wait = pauser.WaitForUnpause();
        co_await wait;
        done = true;
    }
    bool done = false;
};

TEST_F(UiTest, WaitingForUnpauseEndsWhenPlayIsOnAgain) {
    auto& pauser = Asset<PauseHandler>("Pauser");
    Go("Gameplay");
    Asset<BoolVariable>("IsGameOn").SetValue(true);
    pauser.Pause(&Asset<UIStateBase>("Shop"));
    // Declared before the task and so destroyed after it, because the coroutine writes to the
    // waiter through its this pointer.
    Waiter waiter;
    auto task = waiter.Wait(pauser);
    // A frame passes while the game is still paused, which shows that the wait does not simply end
    // at the next frame. After Unpause one more frame is enough.
    Step();
    EXPECT_FALSE(waiter.done);
    pauser.Unpause();
    Step();
    EXPECT_TRUE(waiter.done);
}

}  // namespace
}  // namespace tj
