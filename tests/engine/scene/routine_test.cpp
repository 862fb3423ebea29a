/*
 * Starts coroutine routines, repeated calls and tweens on components, lets a set number of frames
 * or seconds pass, and compares what happened with exact counts. The Counter component supplies
 * the routines, and its count is the record that its tests read afterwards. Starting a routine
 * runs it at once up to its first wait, so the expected numbers include that first part.
 */
#include "engine/scene/tween_motion.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

struct Counter : Component {
    int count = 0;

    void Bump() { ++count; }

    Routine Tick(WaitFor wait) {
        // The wait stands in the loop's step, so the first bump comes before it: starting a Tick
        // raises count to 1 at once.
        for (;; co_await wait) Bump();
    }

    // After one frame it stops itself, yet runs on to its next wait: the new Tick bumps count to 1
    // and the next line makes it 101. The last wait is never resumed, so 1000 is not added.
    Routine StopSelfThenStartAnother() {
        co_await NextFrame();
        StopRoutines();
        StartRoutine(Tick(Wait(1)));
        count += 100;
        co_await NextFrame();
        count += 1000;
    }

    Routine Break() {
        co_await NextFrame();
        Fail("inner");
    }

    Routine CallBreak() {
        co_await Break();
        Bump();
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, EachWaitKeepsItsOwnClock) {
    // The counts follow from 60 frames and 50 steps a second. At time scale 0 the scaled wait and
    // the steps stand still, while the real wait and both frame waits go on.
    const struct {
        WaitFor wait;
        int inOneSecond, inAPausedSecond;
    } cases[] = {{Wait(0.25f), 4, 0},
                 {WaitReal(0.25f), 4, 4},
                 {NextFrame(), 60, 60},
                 {EndOfFrame(), 60, 60},
                 {NextStep(), 50, 0}};
    for (const auto& [wait, running, paused] : cases) {
        RestartRun();
        Counter& counter = Spawn<Counter>();
        counter.StartRoutine(counter.Tick(wait));
        // Reading the count also sets it to zero, so the start, the running second and the paused
        // second are counted apart.
        EXPECT_EQ(std::exchange(counter.count, 0), 1);
        RunSeconds(1);
        EXPECT_EQ(std::exchange(counter.count, 0), running);
        Clock::SetTimeScale(0);
        RunSeconds(1);
        EXPECT_EQ(counter.count, paused);
    }
}

TEST_F(RoutineTest, DisablingSparesItButDeactivatingEndsItForGood) {
    Counter& counter = Spawn<Counter>();
    const RoutineHandle handle = counter.StartRoutine(counter.Tick(NextFrame()));
    counter.SetEnabled(false);
    RunFrames(2);
    // One bump at the start and one for each of the two frames, although the component was
    // disabled before them.
    EXPECT_EQ(counter.count, 3);

    counter.Object().SetActive(false);
    EXPECT_FALSE(counter.StartRoutine(counter.Tick(NextFrame())));
    counter.Object().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(counter.count, 3);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWaitAndItsSuccessorLives) {
    Counter& counter = Spawn<Counter>();
    counter.StartRoutine(counter.StopSelfThenStartAnother());
    RunSeconds(1.5f);
    // 101 after the first frame, and one more when the new Tick's wait of a second ends within the
    // 1.5 seconds.
    EXPECT_EQ(counter.count, 102);
}

TEST_F(RoutineTest, AFailureInAnAwaitedRoutineEndsItsCaller) {
    Counter& counter = Spawn<Counter>();
    const RoutineHandle handle = counter.StartRoutine(counter.CallBreak());
    RunFrames(3);
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(counter.count, 0);
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, DelayedCallsReachInactiveObjectsUntilCancelled) {
    Counter& counter = Spawn<Counter>();
    // Calls fall at 0.5 and 1.5 seconds, which makes two in the first two seconds.
    counter.CallEvery(0.5f, 1, {&counter, &Counter::Bump});
    counter.Object().SetActive(false);
    RunSeconds(2);
    EXPECT_EQ(counter.count, 2);
    counter.CancelCall({&counter, &Counter::Bump});
    RunSeconds(2);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(RoutineTest, TweensLandExactlyAndEndQuietlyWithTheirTarget) {
    SceneObject &mover = SceneObject::Create("mover"), &victim = SceneObject::Create("victim");
    int done = 0;
    const auto count = [&done] { ++done; };
    TweenPosition(mover, {9, 9, 9}, 1);
    TweenPosition(mover, {0.3f, 0, 0}, 1).With(Ease::OutBounce).OnDone(count);
    TweenScale(victim, {}, 1).OnDone(count);
    TweenScale(mover, {}, 1).OnDone(count).Kill();
    // An inactive target is still moved to its end, unlike a routine, which ends when its object
    // is deactivated.
    mover.SetActive(false);
    victim.Destroy();

    RunSeconds(1);
    EXPECT_EQ(mover.Position(), (Vec3{0.3f, 0, 0}));
    EXPECT_EQ(mover.LocalScale(), kOne);
    // The one call comes from the bouncing move: the victim's tween ended with its target and the
    // other scale tween was killed, and neither reports that it is done.
    EXPECT_EQ(done, 1);
}

// What a layout check leaves until it rests: a label under a panel that slides, or under a component that fades.
TEST_F(RoutineTest, ATweenCarriesWhatLiesBelowItsTargetWhileOnItsWay) {
    SceneObject& panel = SceneObject::Create("panel");
    const SceneObject& label = panel.AddChild("label");
    Counter& fader = SceneObject::Create("fader").Add<Counter>();
    const SceneObject& faded = fader.Object().AddChild("faded");
    const SceneObject& pulsing = SceneObject::Create("pulsing").Add<Counter>().Object();
    TweenPosition(panel, {0, 1, 0}, 1).Delayed(0.5f);
    TweenFloat(fader, 0, 1, 1, [](float) {});
    TweenFloat(pulsing.Get<Counter>(), 0, 1, 0.2f, [](float) {}).Repeated(Tween::kForever);

    RunSeconds(0.25f);
    EXPECT_FALSE(TweenCarries(label)) << "waiting out its delay";
    EXPECT_TRUE(TweenCarries(faded));
    EXPECT_FALSE(TweenCarries(pulsing)) << "looping for ever";
    // Now at 0.75 seconds: the slide began at 0.5 and lasts until 1.5, so it is under way.
    RunSeconds(0.5f);
    EXPECT_TRUE(TweenCarries(label));
    EXPECT_TRUE(TweenCarries(panel));
    RunSeconds(1);
    EXPECT_FALSE(TweenCarries(label));
    EXPECT_FALSE(TweenCarries(faded));
}

}  // namespace
}  // namespace Engine
