/*
 * Exercises the command and event bus of a world: handlers are registered, commands run plainly,
 * with a typed answer, lazily or awaited, and notifications go to subscribers. BusTest gives each
 * test a new World and the Facade made for it. Recorder plays an ordinary handler and writes to
 * the fixture's journal, while AnalyticsProbe collects what the bus and the shortcuts send to the
 * analytics commands. Callbacks run inside the bus call that triggers them; just the awaiting test
 * has to move the world on with Update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/bus/analytics.h"
#include "framework/bus/facade.h"
#include "framework/bus/named_pars.h"
#include "framework/contracts/analytics_commands.h"

namespace tj {
namespace {

struct TestCommands {
    static constexpr std::string_view kGroup = "TestCommands";
    static inline const Command Record{kGroup, "Record"};
    static inline const Command Answer{kGroup, "Answer"};
    static inline const Command Unknown{kGroup, "Unknown"};
};

struct TestEvents {
    static constexpr std::string_view kGroup = "TestEvents";
    static inline const Event Ping{kGroup, "Ping"};
    static inline const Event Count{kGroup, "Count"};
};

/// A handler that records what it ran and answers with its label.
class Recorder : public Subsystem {
public:
    // Keeps a reference to the caller's journal, so several recorders write to one list and its
    // order shows the order in which the bus ran them.
    Recorder(std::vector<std::string>& journal, std::string label)
        : _journal(journal), _label(std::move(label)) {}
    void AddSupportedCommandGroups() override { SupportCommands<TestCommands>(); }
    std::any ExecuteCommand(const Command& command, const std::any&) override {
        if (command == TestCommands::Record) {
            _journal.push_back(_label);
            return {};
        }
        if (command == TestCommands::Answer) {
            return _label;
        }
        // Unknown ends up here: its group is supported, so the bus does route it to this handler,
        // and the refusal comes from the handler itself and not from a missing one.
        throw CommandNotSupported(command);
    }

private:
    std::vector<std::string>& _journal;
    std::string _label;
};

/// Counts what reaches the analytics commands.
class AnalyticsProbe : public Subsystem {
public:
    void AddSupportedCommandGroups() override { SupportCommands<CustomAnalyticsCommands>(); }
    std::any ExecuteCommand(const Command& command, const std::any& parameters) override {
        if (command == CustomAnalyticsCommands::LogEvent) {
            // The cast throws std::bad_any_cast when the parameters hold another type, so a
            // wrongly packed event fails the test at once.
            events.push_back(std::any_cast<AnalyticsEvent>(parameters));
        } else if (command == CustomAnalyticsCommands::LogException) {
            ++exceptions;
        }
        return {};
    }
    std::vector<AnalyticsEvent> events;
    int exceptions = 0;
};

// Adds nothing to Trackable; the tests use it as the owner to whose identity and lifetime a
// subscription is tied.
class Holder : public Trackable {};

class BusTest : public ::testing::Test {
protected:
    // The bus is made from the world, so the world has to be declared first. The holder comes last
    // and is therefore destroyed first, which ends its subscriptions while the world still exists.
    World world{WorldOptions{}};
    Facade& bus = Facade::CreateInstance(world);
    std::vector<std::string> journal;
    Holder holder;
};

TEST_F(BusTest, OneBusPerWorldAndNoneBeforeItIsMade) {
    World other{WorldOptions{}};
    EXPECT_EQ(Facade::Instance(other), nullptr);
    EXPECT_EQ(&Facade::CreateInstance(world), &bus);
    EXPECT_EQ(Facade::Instance(world), &bus);
    CustomAnalyticsShortcuts::LogEvent(other, "dropped");  // no bus: nothing happens
}

TEST_F(BusTest, ExecuteRunsEveryHandlerNewestFirstAndTypedAsksOnlyTheNewest) {
    bus.AddSystem(std::make_unique<Recorder>(journal, "old"));
    bus.AddSystem(std::make_unique<Recorder>(journal, "new"));
    bus.Execute(TestCommands::Record);
    EXPECT_EQ(journal, (std::vector<std::string>{"new", "old"}));
    // Both recorders could answer, but a typed call returns one value, so the later registration
    // wins. Adding a handler thus overrides the typed answers of an earlier one without silencing
    // it for plain commands.
    EXPECT_EQ(bus.Execute<std::string>(TestCommands::Answer), "new");
}

TEST_F(BusTest, MissingHandlersAndWrongResultTypesAreTypedFailures) {
    // Failure reports travel over the same bus, so the probe must be registered before the failing
    // calls. The silent miss adds nothing; the required call and the typed call add one each,
    // which makes 2.
    auto& probe = bus.AddSystem<AnalyticsProbe>();
    bus.Execute(TestCommands::Record);  // not required: silent
    EXPECT_EQ(probe.exceptions, 0);
    EXPECT_THROW(bus.Execute(TestCommands::Record, {}, true), CommandHasNoHandler);
    // A typed call counts as required without the flag, since it would have no value to return.
    EXPECT_THROW((void)bus.Execute<int>(TestCommands::Answer), CommandHasNoHandler);
    EXPECT_EQ(probe.exceptions, 2);  // each reported before it was thrown

    bus.AddSystem(std::make_unique<Recorder>(journal, "r"));
    // A plain EXPECT_THROW would not see the message, which names both types: the label is a
    // std::string and the caller asked for an int.
    try {
        (void)bus.Execute<int>(TestCommands::Answer);
        FAIL();
    } catch (const CommandReturnTypeInvalid& error) {
        EXPECT_STREQ(error.what(),
                     "TestCommands.Answer returned object of type string while expected object type is int");
    }
    EXPECT_THROW(bus.Execute(TestCommands::Unknown), CommandNotSupported);
    EXPECT_EQ(bus.Execute<const char*>(TestCommands::Record), nullptr);  // an empty result reads as null
}

TEST_F(BusTest, LazyCommandsWaitForTheirFirstHandler) {
    std::string answer;
    // The callback is stored and later runs inside the AddSystem call that brings the first
    // handler for the group, so the captured answer must live until then.
    bus.ExecuteLazy<std::string>(TestCommands::Answer, {}, [&](std::string value) { answer = value; });
    EXPECT_EQ(answer, "");
    bus.AddSystem<AnalyticsProbe>();  // another group: still waiting
    EXPECT_EQ(answer, "");
    bus.AddSystem(std::make_unique<Recorder>(journal, "late"));
    EXPECT_EQ(answer, "late");
    bus.AddSystem(std::make_unique<Recorder>(journal, "later"));
    EXPECT_EQ(answer, "late");  // ran once
    bool ran = false;
    // Handlers exist by now, so the command and its callback run before ExecuteLazy returns. Like
    // a plain Execute it reaches both recorders, newest first; the Answer command above left no
    // trace in the journal.
    bus.ExecuteLazy(TestCommands::Record, {}, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(journal, (std::vector<std::string>{"later", "late"}));
}

class Awaiter : public Trackable {
public:
    // The coroutine uses the bus reference and this object after it resumes, so both must outlive
    // the wait.
    Task<void> Ask(Facade& bus) { answer = co_await bus.AwaitableExecute<std::string>(TestCommands::Answer); }
    std::string answer;
};

TEST_F(BusTest, AnAwaitedCommandResumesWhenAHandlerArrives) {
    Awaiter awaiter;
    auto task = awaiter.Ask(bus);
    world.Update(0.1);
    EXPECT_TRUE(task.IsRunning());
    bus.AddSystem(std::make_unique<Recorder>(journal, "h"));
    // The result is checked after one more update, so the test leaves open whether the coroutine
    // resumes inside AddSystem or during that update.
    world.Update(0.1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(awaiter.answer, "h");
}

TEST_F(BusTest, SubscribersHearTheNextNotificationAndChangesInsideOneWaitForTheNext) {
    std::vector<std::string> heard;
    // A second owner lets RemoveSubscribers pick out b without touching what belongs to the
    // fixture's holder.
    Holder other;
    bus.AddSubscriber(
        TestEvents::Ping,
        [&] {
            heard.push_back("a");
            bus.RemoveSubscribers(TestEvents::Ping, other);  // still runs now
            bus.AddSubscriber(
                TestEvents::Ping, [&] { heard.push_back("late"); }, holder);  // first runs next time
        },
        holder, true);
    bus.AddSubscriber(
        TestEvents::Ping, [&] { heard.push_back("b"); }, other);
    bus.Notify(TestEvents::Ping);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    heard.clear();
    bus.Notify(TestEvents::Ping);
    EXPECT_EQ(heard, (std::vector<std::string>{"late"}));  // a was single use, b removed
}

TEST_F(BusTest, HistoryReplaysWhatALateSubscriberMissed) {
    for (int i = 1; i <= 3; ++i) {
        bus.Notify(TestEvents::Count, i);
    }
    std::vector<int> all;
    // The two flags at the end are single use and history. The replay happens inside
    // AddSubscriber, oldest value first, so all three are there before another Notify.
    bus.AddSubscriber<int>(
        TestEvents::Count, [&](const int& value) { all.push_back(value); }, holder, false, true);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
    std::vector<int> once;
    // With both flags set, the latest stored value is delivered and uses the subscription up, so 1
    // and 2 are skipped and the 4 sent below does not arrive.
    bus.AddSubscriber<int>(
        TestEvents::Count, [&](const int& value) { once.push_back(value); }, holder, true, true);
    EXPECT_EQ(once, (std::vector<int>{3}));
    bus.Notify(TestEvents::Count, 4);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(once, (std::vector<int>{3}));  // not kept
}

TEST_F(BusTest, ANestedNotificationNeitherRepeatsASingleUseSubscriberNorReplaysItself) {
    int singleCalls = 0;
    int nested = 0;
    // The outer Notify calls this first, and the nested one must pass over it, or the two would
    // call each other without end. The nested one goes on to the second subscriber (nested is 1),
    // which adds the late one; back in the outer Notify the second subscriber runs again (nested
    // is 2).
    bus.AddSubscriber(
        TestEvents::Ping,
        [&] {
            ++singleCalls;
            bus.Notify(TestEvents::Ping);
        },
        holder, true);
    bus.AddSubscriber(
        TestEvents::Ping,
        [&] {
            ++nested;
            if (nested ==
                1) {  // a history subscription inside a callback does not see the running occurrence
                bus.AddSubscriber(
                    TestEvents::Ping, [&] { ++nested; }, holder, false, true);
            }
        },
        holder);
    bus.Notify(TestEvents::Ping);
    EXPECT_EQ(singleCalls, 1);
    EXPECT_EQ(nested,
              2);  // once from the nested notification, once from the outer; the late one heard neither
    // Both occurrences are stored, the outer one and the nested one.
    EXPECT_EQ(bus.HistoryCount(TestEvents::Ping), 2u);
}

TEST_F(BusTest, ASubscriptionEndsWithItsHolder) {
    int calls = 0;
    {
        // Destroyed at the closing brace without a RemoveSubscribers call, so its end alone has to
        // stop the subscription.
        Holder shortLived;
        bus.AddSubscriber(
            TestEvents::Ping, [&] { ++calls; }, shortLived);
    }
    bus.Notify(TestEvents::Ping);
    EXPECT_EQ(calls, 0);
}

TEST_F(BusTest, NamedParsReadWithFallbacks) {
    enum class Mode { A, B, C };
    NamedPars pars;
    // The second n replaces 3 by 5. The plain int 2 can be read back as the enumerator with that
    // value, C. A text read as an int gives the fallback 7, and a missing name without a fallback
    // gives 0.
    pars.AddPar("n", 3).AddPar("n", 5).AddPar("mode", 2).AddPar("text", std::string("x"));
    EXPECT_EQ(pars.GetValue<int>("n"), 5);
    EXPECT_EQ(pars.GetValue<double>("n"), 5.0);
    EXPECT_EQ(pars.GetValue<Mode>("mode"), Mode::C);
    EXPECT_EQ(pars.GetValue<int>("missing"), 0);
    EXPECT_EQ(pars.GetValue<int>("text", 7), 7);
    EXPECT_EQ(pars.GetValue<std::string>(""), "");
    EXPECT_TRUE(pars.ExistValue("text"));
}

TEST_F(BusTest, AnalyticsShortcutsCarryTypedParameters) {
    auto& probe = bus.AddSystem<AnalyticsProbe>();
    CustomAnalyticsShortcuts::LogEvent(world, "screen_change",
                                       {{"from", "home"}, {"level", 3}, {"won", true}, {"t", 1.5}});
    // Stops the test when nothing arrived, since the lines below index into the event.
    ASSERT_EQ(probe.events.size(), 1u);
    const auto& parameters = probe.events[0].parameters;
    EXPECT_EQ(parameters[0].parameterType, Parameter::ParameterType::String);
    EXPECT_EQ(parameters[1].parameterType, Parameter::ParameterType::Long);
    EXPECT_EQ(parameters[2].ValueText(), "true");
    EXPECT_EQ(parameters[3].ToString(), "t: 1.5 (Double)");
    EXPECT_EQ(Parameter::ToInlineJsonLikeString(parameters), "{from: home, level: 3, won: true, t: 1.5}");
}

}  // namespace
}  // namespace tj
