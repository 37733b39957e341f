/*
 * Checks how a tween sequence lays out its children in time, plays, loops and seeks them, and ends
 * together with them. The fixture keeps a clock beside the hand-stepped manager: Run advances both
 * by quarter seconds, and Note builds callbacks that log a name with the clock's reading, so one
 * list of strings describes a whole timeline. Tests about values rather than order step the
 * manager directly and read the tweened float.
 */
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tj::test {
namespace {

/// Steps a quarter second at a time and notes when each child starts, on the sequence's own clock.
class Sequencing : public TweenTest {
protected:
    // The clock is read when the callback fires, not when it is built. Quarter seconds are exact
    // in binary, so the cast loses nothing: 0.75 logs as "@75".
    std::function<void()> Note(std::string name) {
        return [this, name] { log.push_back(name + "@" + std::to_string(static_cast<int>(now * 100))); };
    }
    Tween Child(float& value, float duration, std::string name) {
        return Move(value, value + 1, duration).OnStart(Note(std::move(name)));
    }
    // The clock moves before the manager, so a callback logs the end of its step. A length between
    // quarters rounds up to the next one.
    void Run(float seconds) {
        for (; seconds > 0; seconds -= kFrame) {
            now += kFrame;
            Step(kFrame);
        }
    }

    static constexpr float kFrame = 0.25f;
    float now = 0;
    std::vector<std::string> log;
};

TEST_F(Sequencing, AppendJoinInsertPrependAndCallbacksPlaceChildren) {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    Sequence sequence = tweens.NewSequence(owner);
    // Before the prepend, a and b start at 0, d at 0.25 and c at 1. Prepending e pushes them to
    // 0.5, 0.75 and 1.5, and the interval carries the end from 2.5 to 3. The callback inserted at
    // 0 comes after the prepend, so it is not pushed.
    sequence.Append(Child(a, 1, "a"))
        .Join(Child(b, 0.5f, "b"))
        .Append(Child(c, 1, "c"))
        .Insert(0.25f, Child(d, 0.25f, "d"))
        .Prepend(Child(e, 0.5f, "e"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("end"))
        .InsertCallback(0, Note("first"))
        .OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 3);
    EXPECT_FLOAT_EQ(tweens.NewSequence(owner).AppendInterval(1).PrependInterval(0.5f).Duration(), 1.5f);
    // Starts what sits at time 0 while the clock still reads 0; otherwise those entries would log
    // as "@25".
    Step(0);
    Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"e@0", "first@0", "a@50", "b@50", "d@75", "c@150", "end@300",
                                             "complete@300"}));
    EXPECT_EQ(std::vector<float>({a, b, c, d, e}), std::vector<float>({1, 1, 1, 1, 1}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Sequencing, ChildrenCaptureTheirStartWhenReachedAndTheLaterOneWins) {
    float x = 0;
    auto to = [&](float end) {
        return tweens
            .To(
                owner, [&] { return x; }, [&](float v) { x = v; }, end, 1)
            .SetEase(Ease::Linear);
    };
    // The children run over 0 to 1, 1 to 2 and, delayed, 1.5 to 2.5. At 1.5 the second is half way
    // from the 10 it found to 20.
    tweens.NewSequence(owner).Append(to(10)).Append(to(20)).Join(to(-20).SetDelay(0.5f));
    Run(1.5f);
    EXPECT_FLOAT_EQ(x, 15);
    // The joined child, delayed half a second, starts from 15 and rules from then on.
    Run(0.5f);
    // The second child reaches 20 in this same step, but the joined one has the last word: half
    // way from 15 to -20 is -2.5.
    EXPECT_FLOAT_EQ(x, 15 - 35 * 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, -20);
}

TEST_F(Sequencing, LoopsReplayChildrenRewoundInReverseOrder) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;
        float atTwoAndAQuarter;
        float atThreeAndAHalf;
    };
    // A loop lasts 2 seconds, so 2.25 is 0.25 into the second: a restart is at 2.5, while a yoyo
    // has come back from 20 to 17.5. At 3.5 the yoyo has 0.5 left to its start, hence 5.
    for (const Case& c : {Case{LoopType::Restart, 15, 2.5f, 15}, Case{LoopType::Yoyo, 15, 17.5f, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float x = 0;
        int ends = 0;
        int starts = 0;
        auto to = [&](float end) {
            return tweens
                .To(
                    owner, [&] { return x; }, [&](float v) { x = v; }, end, 1)
                .SetEase(Ease::Linear);
        };
        Tween sequence = tweens.NewSequence(owner)
                             .Append(to(10).OnStart([&] { ++starts; }))
                             .Append(to(20))
                             .AppendCallback([&] { ++ends; })
                             .SetLoops(3, c.type);
        Step(0.5f, 3);
        EXPECT_FLOAT_EQ(x, c.atOneAndAHalf);
        Step(0.75f);
        EXPECT_FLOAT_EQ(x, c.atTwoAndAQuarter);
        Step(1.25f);
        EXPECT_FLOAT_EQ(x, c.atThreeAndAHalf);
        Step(0.5f);
        EXPECT_FLOAT_EQ(x, 0);  // the third loop begins where the first did
        Step(2);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_FLOAT_EQ(x, 20);
        // Callbacks fire as play passes them going forward: every loop, or on each of a yoyo's ways out.
        EXPECT_EQ(ends, c.type == LoopType::Yoyo ? 2 : 3);
        // A yoyo turns at its first child's start without ever leaving it, so that child starts once.
        EXPECT_EQ(starts, c.type == LoopType::Yoyo ? 1 : 3);
    }
}

TEST_F(Sequencing, NestedSequencesPlayInsideAndReplayEachLoop) {
    float a = 0, b = 0;
    int innerCompletions = 0;
    Sequence inner = tweens.NewSequence(owner).Pause();  // a nested sequence plays with its parent regardless
    inner.AppendInterval(0.25f).Append(Child(b, 0.5f, "b")).AppendCallback(Note("inner end")).OnComplete([&] {
        ++innerCompletions;
    });
    // One outer loop lasts 0.5 + 0.75 = 1.25, and b starts after the inner interval, at 0.75 and
    // again at 2.
    tweens.NewSequence(owner).Append(Child(a, 0.5f, "a")).Append(inner).SetLoops(2);
    EXPECT_FLOAT_EQ(inner.Duration(), 0.75f);
    Step(0);
    Run(2.5f);
    // At 1.25 the ending loop's callback is logged before the next loop starts a.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a@0", "b@75", "inner end@125", "a@125", "b@200", "inner end@250"}));
    EXPECT_EQ(innerCompletions, 2);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Sequencing, GotoAndCompleteRenderWithoutRunningWhatLiesBetween) {
    float x = 0;
    int callbacks = 0;
    bool completed = false;
    auto to = [&](float end) {
        return tweens
            .To(
                owner, [&] { return x; }, [&](float v) { x = v; }, end, 1)
            .SetEase(Ease::Linear);
    };
    Sequence sequence = tweens.NewSequence(owner)
                            .Append(to(10).OnStart([&] { ++callbacks; }))
                            .AppendCallback([&] { ++callbacks; })
                            .Append(to(20))
                            .PrependInterval(0.5f)
                            .Pause();
    sequence.OnComplete([&] { completed = true; });
    // The prepended interval puts the children at 0.5 to 1.5 and 1.5 to 2.5, so 2 is half way from
    // 10 to 20. The second child starts from the first one's end although the seek jumps over it.
    sequence.Goto(2);
    EXPECT_FLOAT_EQ(x, 15);
    sequence.Goto(0.25f);
    EXPECT_FLOAT_EQ(x, 0);  // rewound last to first, so the earliest start is what shows
    sequence.Goto(1);
    EXPECT_FLOAT_EQ(x, 5);
    sequence.Goto(0);
    Step(1);
    EXPECT_FLOAT_EQ(x, 0);  // still paused
    // Completing runs the sequence's own OnComplete, even while paused, but not the child's
    // OnStart or the callback on the timeline.
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(completed);
}

TEST_F(Sequencing, TheSequenceEaseBendsItsOwnTime) {
    float x = 0;
    tweens.NewSequence(owner).Append(Move(x, 10, 2)).SetEase(Ease::InQuad);
    // InQuad turns half the time into 0.5 * 0.5 = 0.25 of the timeline, so the linear child is a
    // quarter of the way to 10.
    Step(1);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(Sequencing, SpeedBasedChildrenAreMeasuredWhenTakenInAndEndlessOnesLoopOnce) {
    float x = 0;
    float y = 0;
    Tween child = Move(x, 10, 5).SetSpeedBased();
    Tween endless = Move(y, 1, 0.5f).SetLoops(kEndless, LoopType::Yoyo);
    Sequence sequence = tweens.NewSequence(owner).AppendInterval(1).Append(child).Append(endless);
    // Append settles the lengths before any update: 10 units at 5 a second take 2 seconds, and the
    // endless yoyo counts as one loop of 0.5.
    EXPECT_FLOAT_EQ(child.Duration(), 2);
    EXPECT_FLOAT_EQ(endless.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(sequence.Duration(), 3.5f);
    Step(3.5f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(y, 1);
}

TEST_F(Sequencing, RefusesWhatWouldBreakItsTimeline) {
    float x = 0;
    Tween played = Move(x, 1, 1);
    Step(0.25f);
    Tween elsewhere = Move(x, 1, 1);
    tweens.NewSequence(owner).Append(elsewhere);
    Sequence sequence = tweens.NewSequence(owner);
    // Refused in turn: a tween already updated, one held by another sequence, and the sequence
    // itself.
    sequence.Append(played).Append(elsewhere).Append(sequence);
    EXPECT_EQ(sequence.Duration(), 0);
    Step(0);
    sequence.Append(Move(x, 1, 1)).AppendInterval(1);
    EXPECT_FALSE(sequence.IsActive());  // it was empty, so it completed at its first update
    Sequence playing = tweens.NewSequence(owner).AppendInterval(1);
    // One update closes a sequence to new children, so its length stays 1.
    Step(0.25f);
    playing.Append(Move(x, 1, 1));
    EXPECT_FLOAT_EQ(playing.Duration(), 1);
}

TEST_F(Sequencing, ControlsActOnTheSequenceNotOnItsChildren) {
    float x = 0;
    Tween child = Move(x, 10, 1);
    Tween sequence = tweens.NewSequence(owner).Append(child);
    // A child's own handle cannot kill or pause it while a sequence holds it.
    child.Kill();
    child.Pause();
    Step(0.5f);
    EXPECT_TRUE(child.IsPlaying());
    EXPECT_FLOAT_EQ(x, 5);
    sequence.Kill();
    EXPECT_FALSE(child.IsActive());
}

TEST_F(Sequencing, AChildWhoseOwnerIsGoneIsSkippedAndTheRestPlayOn) {
    auto bubble = std::make_unique<Owner>();
    float gone = 0;
    float kept = 0;
    int calls = 0;
    Tween sequence = tweens.NewSequence(owner)
                         .Append(tweens
                                     .To(
                                         *bubble, [&] { return gone; }, [&](float v) { gone = v; }, 10.0f, 1)
                                     .OnComplete([&] { ++calls; })
                                     .OnKill([&] { ++calls; }))
                         .Join(Move(kept, 10, 1))
                         .SetLoops(2);
    // The first child keeps the default OutQuad ease and reaches 7.5; the linear one reaches 5.
    Step(0.5f);
    bubble.reset();
    Step(0.75f);  // across the loop's end, where the sequence rewinds its children
    // A rewind that still wrote through the lost child would have put this back to 0.
    EXPECT_FLOAT_EQ(gone, 7.5f);
    EXPECT_FLOAT_EQ(kept, 2.5f);
    Step(1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FLOAT_EQ(gone, 7.5f);
    EXPECT_FLOAT_EQ(kept, 10);
    EXPECT_EQ(calls, 0);
}

TEST_F(Sequencing, KillingTheSequenceTellsItsChildren) {
    std::vector<std::string> calls;
    float x = 0;
    Sequence sequence =
        tweens.NewSequence(owner).Append(Move(x, 1, 1).OnKill([&] { calls.push_back("child"); })).OnKill([&] {
            calls.push_back("sequence");
        });
    Step(0.5f);
    sequence.Kill();
    // The parent's OnKill comes before the child's, and both run inside Kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"sequence", "child"}));
}

}  // namespace
}  // namespace tj::test
