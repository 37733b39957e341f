/*
 * Checks single tweens from creation to removal: when they read their start, how delay, ease,
 * loops and speed turn time into a value, and which callbacks run in which order. The tests make
 * tweens over local variables, advance the manager by hand and compare the variables and recorded
 * calls. A tween does nothing until its first update, which reads the start value. Unless told
 * otherwise it is removed once it completes, and its handle then goes inactive. Later tests cover
 * lost owners, handles that point at nothing and callbacks that change tweens in the middle of an
 * update.
 */
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace tj::test {
namespace {

using Tweening = TweenTest;

TEST_F(Tweening, NothingAppliesBeforeTheFirstUpdateWhichCapturesTheStart) {
    float value = 0;
    int writes = 0;
    bool started = false;
    tweens
        .To(
            owner, [&] { return value; }, [&](float v) { value = v, ++writes; }, 10.0f, 1)
        .SetEase(Ease::Linear)
        .OnStart([&] { started = true; });
    value = 4;  // moved after the tween was made, before it ever ran
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(started);
    // A step of no length is enough to start the tween. It reads 4 as its start, so half a second
    // later it is half way from 4 to 10, at 7.
    Step(0);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(value, 4);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(Tweening, DefaultEaseIsOutQuad) {
    float value = 0;
    tweens.To(
        owner, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1);
    Step(0.5f);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(Tweening, ZeroLengthTweensAndEmptySequencesStillComplete) {
    float value = 0;
    std::vector<std::string> calls;
    Move(value, 3, 0)
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    tweens.NewSequence(owner).OnComplete([&] { calls.push_back("empty"); });
    Tween afterDelay = Move(value, 5, 0).SetDelay(0.5f).OnComplete([&] { calls.push_back("delayed"); });
    // A single update of no length takes a zero-length tween through start, end and removal.
    // Callbacks follow the order in which the tweens were made, and the delayed one still waits
    // out its half second.
    Step(0);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill", "empty"}));
    EXPECT_TRUE(afterDelay.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    EXPECT_EQ(calls.back(), "delayed");
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweening, DelayHoldsEverythingBackAndCountsFromItsEnd) {
    float value = 0;
    int starts = 0;
    Move(value, 10, 1).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25f);
    value = 2;
    Step(0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 2);  // the start is read when the delay ends
    Step(0.5f);
    // Half way from the 2 read at the delay's end to 10. A start read at creation would have given
    // 5.
    EXPECT_FLOAT_EQ(value, 6);

    float sought = 0;
    Tween seek = Move(sought, 10, 1).SetDelay(5);
    seek.Goto(0.5f, true);  // a seek skips what is left of the delay
    Step(0.25f);
    EXPECT_FLOAT_EQ(sought, 7.5f);
    seek.Restart();  // and a restart waits it out again
    EXPECT_FLOAT_EQ(sought, 0);
    // The restart put back all 5 seconds of delay, so this stops a quarter second short of its
    // end.
    Step(4.75f);
    EXPECT_FLOAT_EQ(sought, 0);
    // The first half of this step uses up the delay and the other 0.25 goes to the tween, so no
    // time is lost where the two meet.
    Step(0.5f);
    EXPECT_FLOAT_EQ(sought, 2.5f);
}

TEST_F(Tweening, LoopsRestartTurnAroundOrAddUp) {
    struct Case {
        LoopType type;
        float atQuarterIntoSecondLoop;
        float atEnd;
    };
    // Five quarters make 1.25 seconds, a quarter into the second loop: restart gives 2.5, yoyo 10
    // - 2.5 = 7.5, and incremental adds to the first loop's 10 for 12.5. After three loops the
    // incremental one has gone 30, and the yoyo ends on a way out, at 10.
    for (const Case& c : {Case{LoopType::Restart, 2.5f, 10}, Case{LoopType::Yoyo, 7.5f, 10},
                          Case{LoopType::Incremental, 12.5f, 30}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0;
        int steps = 0;
        int completions = 0;
        Tween tween = Move(value, 10, 1).SetLoops(3, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
        Step(0.25f, 5);
        EXPECT_FLOAT_EQ(value, c.atQuarterIntoSecondLoop);
        EXPECT_EQ(tween.CompletedLoops(), 1);
        Step(0.25f, 7);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        // The last loop reports its step as well as the completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(Tweening, AYoyoMirrorsItsEaseOnTheWayBack) {
    float value = 0;
    tweens
        .To(
            owner, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1)
        .SetEase(Ease::InQuad)
        .SetLoops(2, LoopType::Yoyo);
    Step(0.25f);
    const float out = value;
    // This leaves 0.25 of the way back, where the value must be the same 0.625 as on the way out.
    // Easing the return afresh would give 10 - 0.625 instead.
    Step(1.5f);
    EXPECT_FLOAT_EQ(value, out);
}

TEST_F(Tweening, EndlessLoopsRunUntilKilled) {
    float value = 0;
    int steps = 0;
    bool completed = false;
    Tween tween = Move(value, 1, 0.5f)
                      .SetLoops(kEndless, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { completed = true; });
    // The odd 0.1 keeps the later checks away from the loop borders, where rounding could tip the
    // count. 100.1 seconds are 200 loops of 0.5 and 0.1 of the next, a way out, hence 0.2.
    Step(0.1f);
    Step(0.25f, 400);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(tween.CompletedLoops(), 200);
    EXPECT_NEAR(value, 0.2f, 1e-3f);
    tween.Complete();  // an endless tween has no end to jump to
    EXPECT_TRUE(tween.IsActive());
    // Asking an endless tween to finish as it is killed only stops it: the value stays and
    // OnComplete does not run.
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    Step(0.25f);
    EXPECT_NEAR(value, 0.2f, 1e-3f);
}

TEST_F(Tweening, KillStopsWhereItIsOrJumpsToTheEnd) {
    float kept = 0;
    float finished = 0;
    std::vector<std::string> calls;
    Tween stop = Move(kept, 10, 1).OnComplete([&] { calls.push_back("stop completed"); }).OnKill([&] {
        calls.push_back("stop killed");
    });
    Tween jump = Move(finished, 10, 1).OnComplete([&] { calls.push_back("jump completed"); }).OnKill([&] {
        calls.push_back("jump killed");
    });
    Step(0.5f);
    stop.Kill();
    jump.Kill(true);
    // Callbacks run inside the Kill call, with no update needed. A plain kill skips OnComplete,
    // while a finishing one runs it before OnKill.
    EXPECT_EQ(calls, (std::vector<std::string>{"stop killed", "jump completed", "jump killed"}));
    Step(0.5f);
    EXPECT_FLOAT_EQ(kept, 5);
    EXPECT_FLOAT_EQ(finished, 10);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweening, KillsByIdTargetOrAll) {
    Owner padlock;
    Owner key;
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    Move(a, 10, 1).SetId("fade");
    Move(b, 10, 1).SetTarget(padlock);
    Move(c, 10, 1).SetTarget(padlock);
    Tween mine = Move(d, 10, 1);
    Tween keys = Move(e, 10, 1).SetTarget(key);
    Step(0.5f);
    tweens.Kill("fade");
    tweens.KillTarget(padlock, true);
    // Only d and e are left: a was stopped by its id, b and c were finished through their shared
    // target.
    EXPECT_EQ(tweens.Count(), 2);
    keys.Kill();
    // An id or target that matches nothing leaves the other tweens alone.
    tweens.Kill("other");
    tweens.KillTarget(padlock);
    EXPECT_TRUE(mine.IsActive());
    tweens.KillTarget(owner);  // the owner is the target unless one is set
    EXPECT_FALSE(mine.IsActive());
    Step(0.5f);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_FLOAT_EQ(d, 5);
    Move(a, 0, 1);
    Move(b, 0, 1);
    tweens.KillAll();
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweening, AGoneOwnerTakesItsTweensSilently) {
    auto popup = std::make_unique<Owner>();
    float value = 0;
    int calls = 0;
    Tween tween = tweens
                      .To(
                          *popup, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1)
                      .OnUpdate([&] { ++calls; })
                      .OnComplete([&] { ++calls; })
                      .OnKill([&] { ++calls; });
    Step(0.5f);
    const float reached = value;
    const int before = calls;
    popup.reset();
    // The handle goes inactive as soon as the owner is destroyed, before the manager's next
    // update.
    EXPECT_FALSE(tween.IsActive());
    Step(1);
    // Even a finishing kill must not write the value or call back once the owner is gone.
    tween.Kill(true);
    tweens.KillAll(true);
    EXPECT_EQ(value, reached);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(Tweening, AnOwnerGoneInsideACallbackStopsTheRestAtOnce) {
    auto popup = std::make_unique<Owner>();
    float value = 0;
    bool completed = false;
    tweens
        .To(
            *popup, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 0)
        .OnStart([&] { popup.reset(); })
        .OnComplete([&] { completed = true; });
    Step(0);
    // The owner is lost in OnStart, before this zero-length tween has written its end value. The
    // owner therefore has to be checked again after a callback, not just once per update.
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(completed);
}

TEST_F(Tweening, SpeedBasedTweensTakeTheirLengthFromTheDistance) {
    glm::vec2 position(0, 0);
    Tween tween =
        tweens
            .To(
                owner, [&] { return position; }, [&](glm::vec2 p) { position = p; }, glm::vec2(6, 8), 5)
            .SetSpeedBased()
            .SetEase(Ease::Linear);
    Step(1);
    // The duration given was a speed: the distance from (0, 0) to (6, 8) is 10, which takes 2
    // seconds at 5 units a second.
    EXPECT_FLOAT_EQ(tween.Duration(), 2);
    EXPECT_FLOAT_EQ(position.x, 3);
    EXPECT_FLOAT_EQ(position.y, 4);
    Step(1);
    EXPECT_EQ(position, glm::vec2(6, 8));

    float never = 0;
    bool completed = false;
    // Completing before any update means that the start and the length have to be worked out
    // inside this call.
    Move(never, 3, 1).SetSpeedBased().OnComplete([&] { completed = true; }).Complete();
    EXPECT_EQ(never, 3);
    EXPECT_TRUE(completed);
}

TEST_F(Tweening, TimeScaleSpeedsGameTimeButNotRealTime) {
    float game = 0;
    float real = 0;
    tweens.SetTimeScale(2);
    Move(game, 10, 1);
    Move(real, 10, 1).SetIgnoreTimeScale();
    // Update takes game time first and real time second, called directly here because Step passes
    // the same value for both. The scale doubles 0.25 to 0.5 for the game tween only.
    tweens.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(game, 5);
    EXPECT_FLOAT_EQ(real, 2.5f);
    tweens.Update(0, 0.25f);  // the game is paused, real time goes on
    EXPECT_FLOAT_EQ(game, 5);
    EXPECT_FLOAT_EQ(real, 5);
}

TEST_F(Tweening, PauseGotoAndRestart) {
    float value = 0;
    std::vector<std::string> calls;
    Tween tween = Move(value, 10, 1)
                      .SetAutoKill(false)
                      .Pause()
                      .OnStart([&] { calls.push_back("start"); })
                      .OnComplete([&] { calls.push_back("complete"); });
    Step(0.5f);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    tween.Goto(0.8f);
    EXPECT_FLOAT_EQ(value, 8);
    EXPECT_FALSE(tween.IsPlaying());  // a seek pauses unless told to play on
    tween.Goto(0.2f, true);
    EXPECT_FLOAT_EQ(value, 2);
    Step(0.8f);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(tween.IsComplete());
    // The two seeks ran no callbacks; both entries come from ordinary play.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    value = 50;
    tween.Restart();  // back to the start captured when it first started
    EXPECT_FLOAT_EQ(value, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5);
    // The third entry is a second "start": a restarted tween runs OnStart again when it next
    // plays.
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(Tweening, IntegersRoundAndColoursBlend) {
    int count = 0;
    glm::vec4 colour(1, 0, 0, 1);
    tweens.Value(owner, 0, 10, 1, [&](int v) { count = v; }).SetEase(Ease::Linear);
    tweens
        .To(
            owner, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, glm::vec4(0, 0, 1, 0), 1)
        .SetEase(Ease::Linear);
    // An integer tween stands at 2.6 here and must round to 3; cutting off the fraction would give
    // 2. Each colour channel blends by itself, alpha included.
    Step(0.26f);
    EXPECT_EQ(count, 3);
    EXPECT_FLOAT_EQ(colour.r, 0.74f);
    EXPECT_FLOAT_EQ(colour.b, 0.26f);
    EXPECT_FLOAT_EQ(colour.a, 0.74f);
}

TEST_F(Tweening, StaleHandlesAreHarmless) {
    Tween none;
    Sequence noSequence;
    // Setters on an empty handle must still return something to chain on, and must neither keep
    // nor run the callback.
    none.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] { FAIL(); }).Kill(true);
    noSequence.Append(none).AppendCallback([] { FAIL(); }).Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(none.Duration(), 0);
    float value = 0;
    Tween done = Move(value, 1, 0);
    Step(0);
    EXPECT_FALSE(done.IsActive());
    // The tween was removed when it finished, so its old handle can no longer move the value.
    done.Restart();
    done.Goto(0.5f);
    Step(1);
    EXPECT_EQ(value, 1);
}

TEST_F(Tweening, CallbacksMayKillAndStartTweens) {
    float first = 0;
    float second = 0;
    Tween follower;
    Tween leader = Move(first, 10, 1);
    leader.OnUpdate([&] {
        // The activity check keeps the follower from being made twice. The leader kills itself
        // inside its own callback, so the manager has to cope with tweens ending and being added
        // while it updates.
        if (first >= 5 && !follower.IsActive()) {
            leader.Kill();
            follower = Move(second, 10, 1);
        }
    });
    Step(0.5f);
    EXPECT_FALSE(leader.IsActive());
    EXPECT_EQ(second, 0);  // a tween made during an update waits for the next one
    Step(0.5f);
    EXPECT_FLOAT_EQ(first, 5);
    EXPECT_FLOAT_EQ(second, 5);

    // A callback may replace itself while it runs and still use what it holds.
    std::string seen;
    Tween looping = Move(first, 0, 0.5f).SetLoops(3);
    // Replacing the callback must not destroy the running one before it returns, as it still reads
    // its label. A label of 64 characters is too long for the usual in-place string storage, so
    // losing it early would be likely to show. The text appears once since later loops find no
    // callback.
    looping.OnStepComplete([&looping, &seen, label = std::string(64, 'x')] {
        looping.OnStepComplete(nullptr);
        seen += label;
    });
    Step(0.5f, 3);
    EXPECT_EQ(seen, std::string(64, 'x'));
}

TEST_F(Tweening, AnAuthoredCurveEases) {
    float value = 0;
    const AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    tweens
        .To(
            owner, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 2)
        .SetEase(overshoot);
    Step(1);
    // Half of the 2 seconds meets the curve's middle key, 1.2, so the value passes its end of 10.
    // Eased results are not clamped to the range from start to end.
    EXPECT_FLOAT_EQ(value, 12);
    Step(1);
    EXPECT_FLOAT_EQ(value, 10);
}

// The world redraws while any tween plays; a paused one (an animation whose screen is hidden) must not keep
// a still screen redrawing every frame.
TEST_F(Tweening, APausedTweenStaysAliveButDoesNotCountAsPlaying) {
    float value = 0;
    auto tween = Move(value, 3, 1);
    // A tween counts as playing from the moment it is made, before its first update.
    EXPECT_TRUE(tweens.AnyPlaying());
    tween.Pause();
    EXPECT_EQ(tweens.Count(), 1);
    EXPECT_FALSE(tweens.AnyPlaying());
    tween.Play();
    EXPECT_TRUE(tweens.AnyPlaying());
}

}  // namespace
}  // namespace tj::test
