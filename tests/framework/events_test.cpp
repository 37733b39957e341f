/*
 * Checks how event assets call their listeners: in order of subscription, from the list as it
 * stood when Invoke began, with code subscribers ahead of listeners named in data. Listener
 * objects act as owners, and either their destruction or an Unsubscribe ends what they registered.
 * Callbacks run inside Invoke, so results are checked right after it.
 */
#include <string>
#include <vector>

#include "framework/events/event_assets.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class Listener : public Trackable {};

class EventsTest : public FrameworkTest {
protected:
    EventsTest() {
        LoadAssets(R"y(
- {type: IntEvent, name: Scored}
- {type: SimpleEvent, name: Relay}
- {type: SimpleEvent, name: Fired, listeners: [Relay.Invoke]}
)y");
    }
    Listener a, b;
};

TEST_F(EventsTest, CallbacksRunInOrderOnTheSnapshotTakenWhenTheInvokeBegan) {
    auto& scored = Asset<IntEvent>("Scored");
    EXPECT_FALSE(scored.HasListeners());
    scored.Invoke(1);  // nobody listens: nothing happens

    std::vector<std::string> heard;
    Listener late;
    scored.Subscribe(a, [&](int value) {
        heard.push_back("a" + std::to_string(value));
        scored.Unsubscribe(b);  // b still hears this one
        scored.Subscribe(
            late, [&](int v) { heard.push_back("late" + std::to_string(v)); });  // first hears the next
    });
    scored.Subscribe(b, [&](int value) { heard.push_back("b" + std::to_string(value)); });
    scored.Invoke(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a2", "b2"}));
    heard.clear();
    // Otherwise a's callback would run again on the next event, record a3 and register late a
    // second time.
    scored.Unsubscribe(a);
    scored.Invoke(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"late3"}));
}

TEST_F(EventsTest, ASubscriptionEndsWithItsOwnerAndUnsubscribingAnOwnerRemovesEveryRegistration) {
    auto& scored = Asset<IntEvent>("Scored");
    int calls = 0;
    {
        Listener gone;
        scored.Subscribe(gone, [&](int) { ++calls; });
    }
    scored.Subscribe(a, [&](int) { ++calls; });
    // The same owner registers twice and neither entry replaces the other, so one Invoke adds 2.
    scored.Subscribe(a, [&](int) { ++calls; });
    scored.Invoke(0);
    EXPECT_EQ(calls, 2);
    scored.Unsubscribe(a);
    scored.Invoke(0);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(scored.HasListeners());
}

TEST_F(EventsTest, AThrowingCallbackStopsTheInvoke) {
    auto& scored = Asset<IntEvent>("Scored");
    bool second = false;
    // The order matters: with b subscribed first, it would have run before the throw.
    scored.Subscribe(a, [](int) { throw std::runtime_error("boom"); });
    scored.Subscribe(b, [&](int) { second = true; });
    EXPECT_THROW(scored.Invoke(1), std::runtime_error);
    EXPECT_FALSE(second);
}

TEST_F(EventsTest, ListenersBoundInDataRunAfterCodeSubscribers) {
    std::vector<std::string> heard;
    Asset<SimpleEvent>("Fired").Subscribe(a, [&] { heard.push_back("code"); });
    Asset<SimpleEvent>("Relay").Subscribe(a, [&] { heard.push_back("relayed"); });
    // One call fills both entries: Fired runs its own subscriber, then the bound Relay.Invoke,
    // which calls Relay's subscriber.
    Asset<SimpleEvent>("Fired").Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"code", "relayed"}));
}

}  // namespace
}  // namespace tj
