/*
 * Steps the engine frame by frame and checks when coroutines owned by a component, or by the
 * shared runner, start, resume and end. Most routines write text into a shared trace, often with
 * the frame number, so that one comparison covers both order and timing. Starting a routine runs
 * it at once up to its first suspension, and later steps of the engine resume it. The returned
 * handle tells whether it is done, also after it was stopped from outside and its frame destroyed.
 */
#include "host/routine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host/tween.hpp"
#include "host_test_support.hpp"

using host_test::EngineTest;
using ::testing::ElementsAre;

// Routines here are free functions: a coroutine's parameters are copied into its frame, while a
// capturing lambda's captures would die with the lambda object after the first step.

namespace {

// Adds nothing to Component; the tests only need something that can own routines.
struct Host : host::Component {};

using Trace = std::vector<std::string>;

// Appends the text with the current frame number, for example "next@1".
void Mark(Trace* t, const std::string& what) { t->push_back(what + "@" + std::to_string(host::Time::frameCount())); }

// The awaitable is taken by value and so lives in the coroutine frame for as long as the wait
// lasts.
template <class A>
host::Routine AwaitThenMark(Trace* t, std::string label, A awaitable) {
    co_await awaitable;
    Mark(t, label);
}

host::Routine BeginNextEnd(Trace* t) {
    Mark(t, "begin");
    co_await host::NextFrame{};
    Mark(t, "next");
}

// Never finishes by itself, so the probe's destructor can run only when someone destroys the
// suspended frame. That makes the counter a measure of frames destroyed. Either pointer may be
// null when a test has no use for it.
host::Routine Forever(Trace* t, int* destroyedLocals) {
    struct Probe {
        int* count;
        ~Probe() {
            if (count) ++*count;
        }
    } probe{destroyedLocals};
    for (;;) {
        co_await host::NextFrame{};
        if (t) Mark(t, "tick");
    }
}

class RoutineTest : public EngineTest {
protected:
    Host* owner = nullptr;
    Trace trace;
    void SetUp() override { owner = Make("owner")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, NothingRunsUntilStartedThenTheFirstStepRunsAtOnce) {
    // Calling the coroutine only creates it; the empty trace shows that its body has not begun.
    host::Routine r = BeginNextEnd(&trace);
    EXPECT_TRUE(trace.empty());
    auto h = owner->StartRoutine(std::move(r));
    EXPECT_THAT(trace, ElementsAre("begin@0"));
    EXPECT_FALSE(h.done());
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("begin@0", "next@1"));
    EXPECT_TRUE(h.done());
}

// A step is a 60th of a second: 0.5 s ends in frame 30 and 0.1 s in frame 6. A wait of zero
// seconds still costs one frame.
TEST_F(RoutineTest, AwaitablesResumeAtTheRightFrame) {
    bool flag = false;
    struct Case {
        const char* name;
        host::Routine routine;
        int expectedFrame;
    };
    std::vector<Case> cases;
    cases.push_back({"NextFrame", AwaitThenMark(&trace, "", host::NextFrame{}), 1});
    cases.push_back({"WaitSeconds(0.5)", AwaitThenMark(&trace, "", host::WaitSeconds{0.5f}), 30});
    cases.push_back({"WaitSeconds(0)", AwaitThenMark(&trace, "", host::WaitSeconds{0.0f}), 1});
    cases.push_back({"WaitSecondsRealtime(0.1)", AwaitThenMark(&trace, "", host::WaitSecondsRealtime{0.1f}), 6});
    cases.push_back({"WaitUntil(flag)", AwaitThenMark(&trace, "", host::WaitUntil{[&flag] { return flag; }}), 3});
    cases.push_back({"WaitWhile(!flag)", AwaitThenMark(&trace, "", host::WaitWhile{[&flag] { return !flag; }}), 3});
    cases.push_back({"EndOfFrame", AwaitThenMark(&trace, "", host::EndOfFrame{}), 1});
    std::vector<host::RoutineHandle> handles;
    // All routines start in frame 0 and then share the same steps. Only the routine is moved out
    // of its case; name and expected frame are still read at the end.
    for (auto& c : cases) handles.push_back(owner->StartRoutine(std::move(c.routine)));
    std::vector<int> endedAt(cases.size(), -1);
    for (int f = 1; f <= 40; ++f) {
        if (f == 3) flag = true;  // set before frame 3 runs
        engine.Step();
        // Notes the first frame after which a routine is done. An entry that stays -1 was not done
        // within the 40 frames.
        for (std::size_t i = 0; i < cases.size(); ++i)
            if (endedAt[i] < 0 && handles[i].done()) endedAt[i] = f;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(endedAt[i], cases[i].expectedFrame) << cases[i].name;
}

TEST_F(RoutineTest, ScaledAndUnscaledSecondsDiffer) {
    // At half speed 30 frames add up to only 0.25 scaled seconds, so the scaled wait needs 60
    // frames while the real one ends at 30.
    host::Time::SetTimeScale(0.5f);
    auto scaled = owner->StartRoutine(AwaitThenMark(&trace, "scaled", host::WaitSeconds{0.5f}));
    auto real = owner->StartRoutine(AwaitThenMark(&trace, "real", host::WaitSecondsRealtime{0.5f}));
    engine.StepFrames(60);
    EXPECT_THAT(trace, ElementsAre("real@30", "scaled@60"));
    EXPECT_TRUE(scaled.done() && real.done());
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueDoesNotSuspend) {
    // The condition is tested before suspending, so the routine ends inside StartRoutine, still in
    // frame 0.
    auto h = owner->StartRoutine(AwaitThenMark(&trace, "after", host::WaitUntil{[] { return true; }}));
    EXPECT_TRUE(h.done());
    EXPECT_THAT(trace, ElementsAre("after@0"));
}

host::Routine TwoEnds(Trace* t) {
    co_await host::EndOfFrame{};
    t->push_back("eof");
    co_await host::EndOfFrame{};  // the next frame's end, not this one's again
    t->push_back("eof2");
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
    struct Late : host::Component {
        Trace* t = nullptr;
        void LateUpdate() override { t->push_back("late"); }
    };
    Make("late")->AddComponent<Late>()->t = &trace;
    owner->StartRoutine(TwoEnds(&trace));
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("late", "eof"));
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("late", "eof", "late", "eof2"));
}

host::Routine Child(Trace* t) {
    t->push_back("child-begin");
    co_await host::NextFrame{};
    Mark(t, "child-end");
}

host::Routine Parent(Trace* t) {
    t->push_back("parent-begin");
    // Awaiting a routine runs it at once to its first suspension, and the parent stays suspended
    // until the child has ended.
    co_await Child(t);
    Mark(t, "parent-end");
}

// The child's end and the parent's next line carry the same frame number: nesting costs no extra
// frame.
TEST_F(RoutineTest, NestedRoutineRunsToItsEndThenTheParentContinuesAtOnce) {
    auto h = owner->StartRoutine(Parent(&trace));
    EXPECT_THAT(trace, ElementsAre("parent-begin", "child-begin"));
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("parent-begin", "child-begin", "child-end@1", "parent-end@1"));
    EXPECT_TRUE(h.done());
}

host::Routine AwaitBoth(Trace* t, host::RoutineHandle other, host::TweenRef tween) {
    co_await other;
    Mark(t, "other");
    co_await tween;
    Mark(t, "tween");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineAndATween) {
    auto* mover = Make("mover");
    host::TweenRef tween = host::Tween::MoveLocal(mover, {1, 0, 0}, 0.1f);  // completes in frame 6
    // 0.05 s are three frames.
    auto other = owner->StartRoutine(AwaitThenMark(&trace, "wait", host::WaitSeconds{0.05f}));
    owner->StartRoutine(AwaitBoth(&trace, other, tween));
    engine.StepFrames(10);
    // Condition waits are checked after Update and before the tween step, so a routine sees
    // another routine end in the same frame and a tween's completion in the next one.
    EXPECT_THAT(trace, ElementsAre("wait@3", "other@3", "tween@7"));
}

TEST_F(RoutineTest, StoppedWhenDisabledDeactivatedOrDestroyedAndLocalsAreDestroyed) {
    int destroyed = 0;
    auto h1 = owner->StartRoutine(Forever(&trace, &destroyed));
    engine.Step();
    owner->SetEnabled(false);
    // The handle stays usable after the routine is gone and reports it as done.
    EXPECT_TRUE(h1.done());
    EXPECT_EQ(destroyed, 1);

    owner->SetEnabled(true);
    // No trace this time: only the destruction counts, and the final trace keeps just the one tick
    // from before the first stop.
    auto h2 = owner->StartRoutine(Forever(nullptr, &destroyed));
    owner->gameObject()->SetActive(false);
    EXPECT_TRUE(h2.done());
    EXPECT_EQ(destroyed, 2);

    owner->gameObject()->SetActive(true);
    auto h3 = owner->StartRoutine(Forever(nullptr, &destroyed));
    host::Destroy(owner->gameObject());
    // The destroyed object is checked only after a step has run.
    engine.Step();
    EXPECT_TRUE(h3.done());
    EXPECT_EQ(destroyed, 3);
    EXPECT_THAT(trace, ElementsAre("tick@1"));
    EXPECT_EQ(engine.routines().count(), 0u);
}

// Switches off its owner from inside its own first step, while the coroutine frame is still
// executing. The body goes on to its next suspension and must not be resumed from there.
host::Routine DeactivateSelf(host::GameObject* go, int* after) {
    go->SetActive(false);
    co_await host::NextFrame{};
    ++*after;
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectStopsSafely) {
    int after = 0;
    auto h = owner->StartRoutine(DeactivateSelf(owner->gameObject(), &after));
    EXPECT_TRUE(h.done());
    // Switching the object on again does not revive a stopped routine, so the counter stays 0.
    owner->gameObject()->SetActive(true);
    engine.StepFrames(2);
    EXPECT_EQ(after, 0);
}

host::Routine SetFlag(bool* ran) {
    *ran = true;
    // Without a co_return or co_await this would be an ordinary function and not a coroutine.
    co_return;
}

TEST_F(RoutineTest, StartOnInactiveComponentIsRefused) {
    host::LogCapture log;
    owner->gameObject()->SetActive(false);
    bool ran = false;
    // The refused start still gives a handle, one that is already done, and the body never runs.
    auto h = owner->StartRoutine(SetFlag(&ran));
    EXPECT_TRUE(h.done());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "Routine not started"));
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    auto a = owner->StartRoutine(Forever(nullptr, nullptr));
    auto b = owner->StartRoutine(Forever(nullptr, nullptr));
    owner->StopRoutine(a);
    EXPECT_TRUE(a.done());
    EXPECT_FALSE(b.done());
    owner->StopAllRoutines();
    EXPECT_TRUE(b.done());
    EXPECT_EQ(engine.routines().count(), 0u);
}

host::Routine FailLater() {
    co_await host::NextFrame{};
    throw std::runtime_error("not implemented");
}

host::Routine AwaitFailing(Trace* t) {
    try {
        // The child's exception comes out of this co_await, in the frame in which the child
        // throws, so an ordinary catch works.
        co_await FailLater();
    } catch (const std::exception& e) {
        t->push_back(std::string("caught ") + e.what());
    }
}

TEST_F(RoutineTest, ErrorsEndTheRoutineAndAreLoggedOrReachTheAwaitingRoutine) {
    host::LogCapture log;
    // Nobody awaits this one, so its error can only end it and go to the log.
    auto h = owner->StartRoutine(FailLater());
    auto nested = owner->StartRoutine(AwaitFailing(&trace));
    engine.Step();
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(nested.done());
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "not implemented"));
    EXPECT_THAT(trace, ElementsAre("caught not implemented"));
}

host::Routine CountFrames(int* ticks, int n) {
    for (int i = 0; i < n; ++i) {
        co_await host::NextFrame{};
        ++*ticks;
    }
}

TEST_F(RoutineTest, SharedRunnerSurvivesSceneLoads) {
    engine.RegisterScene("A", 0, [] {});
    int ticks = 0;
    // This routine belongs to the shared runner and not to a component, so the scene load that
    // destroys "owner" leaves it running. It gets one tick from each of the ten steps, including
    // those during the load, and the tenth ends the loop.
    auto h = host::RoutineRunner::Shared().Start(CountFrames(&ticks, 10));
    host::LoadScene(0);
    engine.StepFrames(10);
    EXPECT_TRUE(h.done());
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(host::Find("owner"), nullptr);
}

}  // namespace
