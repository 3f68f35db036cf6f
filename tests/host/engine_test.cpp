/*
 * Pins down the order in which the engine runs component hooks and how objects are activated,
 * found, reparented, paused and destroyed. Tests on the shared fixture typically attach recorders
 * that write hook names to one journal, clear it to drop the setup lines, then act on the engine
 * and compare the sequence. Within a frame Start comes before Update, Update before LateUpdate,
 * and deferred destruction last. The tests of engine lifetime build their own engines, because
 * there the moment of construction and destruction matters.
 */
#include "host/engine.hpp"

#include <gmock/gmock.h>
#include <utility>
#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host_test_support.hpp"

using host_test::EngineTest;
using host_test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

TEST_F(EngineTest, LifecycleRunsInFrameOrder) {
    auto* go = Make("a");
    Record(go, "a");
    // Awake and OnEnable run inside AddComponent, before any step; Start waits for the first
    // frame.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake", "a.OnEnable"));
    journal.Clear();
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("a.Start", "a.Update", "a.LateUpdate"));
    journal.Clear();
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(EngineTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : host::Component {
        host_test::Journal* j;
        explicit Spawner(host_test::Journal& jj) : j(&jj) {}
        bool done = false;
        void Update() override {
            // Without the flag the second Update would add another recorder, and its Awake and
            // OnEnable would spoil the second list.
            if (done) return;
            done = true;
            gameObject()->AddComponent<Recorder>(*j, "late");
        }
    };
    auto* go = Make("a");
    go->AddComponent<Spawner>(journal);
    engine.Step();
    // This frame's start pass was over when the component appeared, so it gets no Start, and
    // without a Start no Update or LateUpdate either.
    EXPECT_THAT(journal.lines, ElementsAre("late.Awake", "late.OnEnable"));
    journal.Clear();
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));
}

TEST_F(EngineTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    struct Configured : host::Component {
        int value = 0;
        int seenInAwake = -1;
        int seenInEnable = -1;
        void Awake() override { seenInAwake = value; }
        void OnEnable() override { seenInEnable = value; }
    };
    Configured* c = nullptr;
    {
        // While the scope is open AddComponent holds back Awake and OnEnable; they run when it
        // closes, so both read 7 instead of the default 0.
        host::BuildScope build;
        auto* go = Make("a");
        c = go->AddComponent<Configured>();
        c->value = 7;
        // -1 tells a hook that has not run from one that ran too early and read 0.
        EXPECT_EQ(c->seenInAwake, -1);
    }
    EXPECT_EQ(c->seenInAwake, 7);
    EXPECT_EQ(c->seenInEnable, 7);
}

TEST_F(EngineTest, ActivationRecursesAndRespectsOwnFlags) {
    auto* root = Make("root");
    auto* mid = Make("mid", root);
    auto* leaf = Make("leaf", mid);
    auto* off = Make("off", root);
    off->SetActive(false);
    Record(root, "root");
    Record(mid, "mid");
    Record(leaf, "leaf");
    Record(off, "off");
    auto* disabled = Record(leaf, "disabled");
    disabled->SetEnabled(false);
    journal.Clear();

    root->SetActive(false);
    // Parents come before children. The object off is missing because its own flag was already
    // false, and the component disabled because it was switched off before.
    EXPECT_THAT(journal.lines, ElementsAre("root.OnDisable", "mid.OnDisable", "leaf.OnDisable"));
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    journal.Clear();

    mid->SetActive(false);  // no change seen from below: already inactive
    EXPECT_THAT(journal.lines, IsEmpty());
    // mid's own flag is false now, so activation stops there and leaf stays inactive although its
    // own flag is true.
    root->SetActive(true);
    EXPECT_THAT(journal.lines, ElementsAre("root.OnEnable"));
    journal.Clear();
    mid->SetActive(true);
    EXPECT_THAT(journal.lines, ElementsAre("mid.OnEnable", "leaf.OnEnable"));
    EXPECT_FALSE(off->activeInHierarchy());

    journal.Clear();
    disabled->SetEnabled(true);
    EXPECT_THAT(journal.lines, ElementsAre("disabled.OnEnable"));
}

TEST_F(EngineTest, InactiveComponentGetsNoStartOrUpdateUntilActive) {
    auto* go = Make("a");
    go->SetActive(false);
    Record(go, "a");
    engine.StepFrames(2);
    // Awake runs even on an inactive object; OnEnable and Start wait until it becomes active.
    EXPECT_THAT(journal.lines, ElementsAre("a.Awake"));
    journal.Clear();
    go->SetActive(true);
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"));
}

// The passes call only enabled components, in creation order; what an earlier hook of the same
// pass changes is seen when a later component's turn comes, and Start runs once however often a
// component is switched off and on.
TEST_F(EngineTest, EachPassSeesTheEnabledStateAtTheComponentsTurn) {
    struct Switcher : host::Component {
        host::Component* target = nullptr;
        bool enable = true;
        bool once = false;
        void Update() override {
            if (once) return;
            once = true;
            target->SetEnabled(enable);
        }
    };
    auto* go = Make("a");
    auto* first = go->AddComponent<Switcher>();
    Recorder* late = Record(go, "late");
    late->SetEnabled(false);
    first->target = late;
    journal.Clear();
    engine.Step();  // switched on by the earlier Update: not started yet, so no Update this frame
    EXPECT_THAT(journal.lines, ElementsAre("late.OnEnable"));
    journal.Clear();
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("late.Start", "late.Update", "late.LateUpdate"));

    // Switched off by an earlier Update of the frame: neither its Update nor its LateUpdate runs.
    first->enable = false;
    // Rearms the switcher, which acts once and then ignores further Updates.
    first->once = false;
    journal.Clear();
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("late.OnDisable"));
    journal.Clear();
    late->SetEnabled(true);
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("late.OnEnable", "late.Update", "late.LateUpdate")) << "no second Start";
}

TEST_F(EngineTest, AComponentDestroyedAtOnceByAnEarlierUpdateIsSkippedAndTheFrameGoesOn) {
    struct Killer : host::Component {
        host::Component* target = nullptr;
        void Update() override {
            // The pointer is cleared along with the destruction, so the next frame's Update finds
            // null and does not destroy the component twice.
            if (target) host::DestroyImmediate(std::exchange(target, nullptr));
        }
    };
    auto* go = Make("b");
    auto* killer = go->AddComponent<Killer>();
    killer->target = Record(go, "victim");
    Record(go, "after");
    journal.Clear();
    engine.Step();
    // Both Starts come first because the start pass ends before the first Update. The victim's
    // last hooks appear at the killer's turn, and the recorder behind it still gets its Update
    // although the pass lost a component midway.
    EXPECT_THAT(journal.lines, ElementsAre("victim.Start", "after.Start", "victim.OnDisable", "victim.OnDestroy",
                                           "after.Update", "after.LateUpdate"));
    journal.Clear();
    engine.Step();
    EXPECT_THAT(journal.lines, ElementsAre("after.Update", "after.LateUpdate"));
}

TEST_F(EngineTest, DestroyTakesEffectAtEndOfFrameChildrenFirst) {
    auto* parent = Make("parent");
    auto* child = Make("child", parent);
    Record(parent, "parent");
    Record(child, "child");
    // Handles can be asked after the destruction whether their target still exists; the raw
    // pointers cannot.
    auto handle = parent->handle();
    auto childHandle = child->handle();
    auto compHandle = host::MakeHandle(child->GetComponent<Recorder>());
    engine.Step();
    journal.Clear();

    host::Destroy(parent);
    EXPECT_TRUE(handle);
    EXPECT_EQ(host::Find("parent"), parent);  // still there until the end of the frame
    engine.Step();
    // The doomed objects still get a whole frame. Updates run parent first, but destruction runs
    // child first, with each object's OnDisable before its OnDestroy.
    EXPECT_THAT(journal.lines,
                ElementsAre("parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate", "child.OnDisable",
                            "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(compHandle.get(), nullptr);
    EXPECT_EQ(host::Find("parent"), nullptr);
    EXPECT_EQ(engine.objectCount(), 0u);
}

TEST_F(EngineTest, DestroyImmediateAndComponentDestroy) {
    auto* go = Make("a");
    auto* keep = Record(go, "keep");
    auto* drop = Record(go, "drop");
    auto dropHandle = host::MakeHandle(drop);
    journal.Clear();
    // Takes effect in the step below and removes this component alone; the object and its other
    // recorder stay.
    host::Destroy(drop);
    engine.Step();
    EXPECT_FALSE(dropHandle);
    EXPECT_EQ(go->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(go->GetComponent<Recorder>(), keep);
    EXPECT_THAT(journal.lines, ::testing::Contains("drop.OnDestroy"));

    auto h = go->handle();
    journal.Clear();
    // No step is needed here: the hooks have run and the handle is empty when the call returns.
    host::DestroyImmediate(go);
    EXPECT_FALSE(h);
    EXPECT_THAT(journal.lines, ElementsAre("keep.OnDisable", "keep.OnDestroy"));
    engine.Step();  // the emptied slots are harmless
}

TEST_F(EngineTest, DestroyFromInsideOwnUpdateIsSafe) {
    struct SelfDestruct : host::Component {
        // Destroys the component whose Update is still on the stack, so nothing of this object may
        // be touched after the call.
        void Update() override { host::DestroyImmediate(gameObject()); }
    };
    auto* a = Make("a");
    a->AddComponent<SelfDestruct>();
    auto* b = Make("b");
    Record(b, "b");
    engine.Step();
    EXPECT_EQ(host::Find("a"), nullptr);
    EXPECT_THAT(journal.lines, ::testing::Contains("b.Update"));
}

TEST_F(EngineTest, FindByNameTypeAndTag) {
    struct Marker : host::Component {};
    auto* a = Make("a");
    auto* hidden = Make("hidden");
    hidden->SetActive(false);
    auto* child = Make("child", a);
    auto* templ = Make("templ");
    // A template is left out of name and type searches, even of the one that includes inactive
    // objects, so its Marker is absent from the lists below.
    templ->SetTemplate(true);
    auto* m1 = a->AddComponent<Marker>();
    auto* m2 = hidden->AddComponent<Marker>();
    templ->AddComponent<Marker>();
    child->SetTag("Player");

    EXPECT_EQ(host::Find("a"), a);
    EXPECT_EQ(host::Find("a/child"), child);
    EXPECT_EQ(host::Find("hidden"), nullptr);
    EXPECT_EQ(host::FindIncludingInactive("hidden"), hidden);
    EXPECT_EQ(host::Find("templ"), nullptr);
    EXPECT_EQ(a->FindChild("child"), child);
    EXPECT_EQ(host::FindWithTag("Player"), child);
    EXPECT_EQ(host::FindObjectOfType<Marker>(), m1);
    EXPECT_THAT(host::FindObjectsOfType<Marker>(), ElementsAre(m1));
    EXPECT_THAT(host::FindObjectsOfType<Marker>(true), ElementsAre(m1, m2));
    // The search in children begins with the object itself, while the one in parents climbs from
    // child to a.
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), m1);
    EXPECT_EQ(child->GetComponentInParent<Marker>(), m1);
}

TEST_F(EngineTest, GetComponentFindsInterfaces) {
    // Greeter does not derive from Component, so the lookup has to cross from one base of Impl to
    // the other to return a valid pointer.
    struct Greeter {
        virtual ~Greeter() = default;
        virtual int Greet() = 0;
    };
    struct Impl : host::Component, Greeter {
        int Greet() override { return 42; }
    };
    auto* go = Make("a");
    auto* kid = Make("kid", go);
    kid->SetActive(false);
    kid->AddComponent<Impl>();
    // The only match sits on an inactive child, which is skipped unless true is passed.
    EXPECT_EQ(go->GetComponentInChildren<Greeter>(), nullptr);
    ASSERT_NE(go->GetComponentInChildren<Greeter>(true), nullptr);
    EXPECT_EQ(go->GetComponentInChildren<Greeter>(true)->Greet(), 42);
    EXPECT_EQ(go->GetComponentsInChildren<Greeter>(true).size(), 1u);
}

// The remembered lookup answers as GetComponent does after every change of the object's components.
TEST_F(EngineTest, ACachedLookupFollowsTheComponentsOfItsObject) {
    struct Marker : host::Component {};
    auto* go = Make("a");
    EXPECT_EQ(go->GetComponentCached<Marker>(), nullptr);
    auto* first = go->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponentCached<Marker>(), first) << "an added component is found after a cached none";
    auto* second = go->AddComponent<Marker>();
    EXPECT_EQ(go->GetComponentCached<Marker>(), first);
    // The remembered answer now names a destroyed component; if it were kept, the next lookup
    // would return a dangling pointer.
    host::DestroyImmediate(first);
    EXPECT_EQ(go->GetComponentCached<Marker>(), second);
    host::Destroy(second);
    engine.Step();
    EXPECT_EQ(go->GetComponentCached<Marker>(), nullptr);
    EXPECT_EQ(go->GetComponentCached<Recorder>(), nullptr) << "each type has its own answer";
}

TEST_F(EngineTest, SetParentKeepsWorldPlacementAndRefusesCycles) {
    auto* parent = Make("p");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    auto* child = Make("c");
    child->transform().SetLocalPosition({10, 4, 0});
    child->SetParent(parent, true);
    EXPECT_NEAR(child->transform().position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(child->transform().position().y, 4.0f, 1e-4f);
    // The parent's scale of 2 is balanced by a local scale of 0.5, as 2 * 0.5 = 1.
    EXPECT_NEAR(child->transform().lossyScale().x, 1.0f, 1e-5f);
    // (10,4) relative to (10,0), unrotated by 90 degrees and halved: (2, 0).
    EXPECT_NEAR(child->transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(child->transform().localPosition().y, 0.0f, 1e-4f);

    host::LogCapture log;
    parent->SetParent(child);
    // A refused request leaves the hierarchy as it was, so parent is still a root.
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "cannot be placed under itself"));
}

TEST_F(EngineTest, ReparentingUnderInactiveParentDisables) {
    auto* inactive = Make("inactive");
    inactive->SetActive(false);
    auto* go = Make("a");
    Record(go, "a");
    journal.Clear();
    go->SetParent(inactive);
    EXPECT_THAT(journal.lines, ElementsAre("a.OnDisable"));
    go->SetParent(nullptr);
    // The journal was not cleared in between, so the list holds both moves: off under the inactive
    // parent, on again as a root.
    EXPECT_THAT(journal.lines, ElementsAre("a.OnDisable", "a.OnEnable"));
}

TEST_F(EngineTest, PauseAndQuitReachComponentsOfActiveObjects) {
    auto* a = Make("a");
    Record(a, "a");
    auto* b = Make("b");
    Record(b, "b");
    b->SetActive(false);
    journal.Clear();
    engine.SetPaused(true);
    engine.SetPaused(true);  // no change, no call
    engine.SetPaused(false);
    engine.Quit();
    engine.Quit();
    // b is inactive and hears nothing, and the second Quit, like the repeated pause, adds no line.
    EXPECT_THAT(journal.lines, ElementsAre("a.Pause(true)", "a.Pause(false)", "a.Quit"));
}

// The app is paused while the player has left it or something covers it (a full-screen ad):
// coming back under the cover, or the cover going while the player is away, changes nothing.
TEST_F(EngineTest, TheAppStaysPausedWhileEitherThePlatformOrACoverHoldsIt) {
    auto* a = Make("a");
    Record(a, "a");
    journal.Clear();
    engine.SetCovered(true);
    engine.SetPaused(true);  // the player leaves during the ad
    EXPECT_TRUE(engine.platformPaused());
    engine.SetPaused(false);  // and comes back to it
    EXPECT_TRUE(engine.paused()) << "the ad still covers the app";
    EXPECT_FALSE(engine.platformPaused());
    engine.SetCovered(false);
    EXPECT_FALSE(engine.paused());
    engine.SetPaused(true);
    engine.SetCovered(true);
    engine.SetCovered(false);  // an ad that comes and goes while the player is away
    EXPECT_TRUE(engine.paused());
    engine.SetPaused(false);
    // Of the eight calls only four change the combined state: cover on, cover off, platform pause
    // on, platform pause off.
    EXPECT_THAT(journal.lines, ElementsAre("a.Pause(true)", "a.Pause(false)", "a.Pause(true)", "a.Pause(false)"));
}

TEST_F(EngineTest, RequestedQuitRunsAtEndOfFrame) {
    auto* a = Make("a");
    Record(a, "a");
    engine.Step();
    journal.Clear();
    engine.RequestQuit();
    EXPECT_FALSE(engine.hasQuit());
    engine.Step();
    EXPECT_TRUE(engine.hasQuit());
    // Quit must be the last line, so no other hook of that frame may follow it.
    EXPECT_EQ(journal.lines.back(), "a.Quit");
}

TEST_F(EngineTest, ExceptionInUpdateIsLoggedAndFrameContinues) {
    struct Thrower : host::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Make("t")->AddComponent<Thrower>();
    Record(Make("b"), "b");
    host::LogCapture log;
    engine.Step();
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "boom"));
    // b's LateUpdate shows that the frame went on past the update pass in which the exception was
    // thrown.
    EXPECT_THAT(journal.lines, ::testing::Contains("b.LateUpdate"));
}

TEST_F(EngineTest, ClockAdvancesOnFixedStepWithTimeScale) {
    engine.StepSeconds(0.5);
    // One step is 1/60 s, so 0.5 s makes 30 frames.
    EXPECT_EQ(host::Time::frameCount(), 30);
    EXPECT_NEAR(host::Time::time(), 0.5f, 1e-5f);
    host::Time::SetTimeScale(0.5f);
    engine.Step();
    EXPECT_NEAR(host::Time::deltaTime(), 1.0f / 120.0f, 1e-6f);
    EXPECT_NEAR(host::Time::unscaledDeltaTime(), 1.0f / 60.0f, 1e-6f);
    // The clocks agreed through the first 30 frames; the one half-speed frame adds 1/60 to one and
    // 1/120 to the other, a gap of 1/120.
    EXPECT_NEAR(host::Time::unscaledTime() - host::Time::time(), 1.0f / 120.0f, 1e-5f);
    host::Time::SetTimeScale(-3.0f);
    // A negative scale is clamped to zero, so game time can stand still but not run backwards.
    EXPECT_EQ(host::Time::timeScale(), 0.0f);
    host::Time::SetTargetFrameRate(60);
    EXPECT_EQ(host::Time::targetFrameRate(), 60);
}

// Written without the fixture, whose own engine would already be current and fail the first check.
// Each engine becomes current when built and hands the place back to the one before it when
// destroyed.
TEST(EngineCurrent, NestedEnginesRestoreThePrevious) {
    EXPECT_EQ(host::Engine::Current(), nullptr);
    {
        host::Engine outer(std::make_unique<host::NullBackend>());
        EXPECT_EQ(host::Engine::Current(), &outer);
        {
            host::Engine inner(std::make_unique<host::NullBackend>());
            EXPECT_EQ(host::Engine::Current(), &inner);
        }
        EXPECT_EQ(host::Engine::Current(), &outer);
    }
    EXPECT_EQ(host::Engine::Current(), nullptr);
}

TEST(EngineShutdown, DestroysRemainingObjectsWithHooks) {
    // Declared outside the inner block so that it outlives the engine, whose destruction still
    // makes the recorder write to it.
    host_test::Journal journal;
    {
        host::Engine engine(std::make_unique<host::NullBackend>());
        auto* go = host::GameObject::Create("a");
        go->AddComponent<Recorder>(journal, "a");
        engine.Step();
        journal.Clear();
    }
    EXPECT_THAT(journal.lines, ElementsAre("a.OnDisable", "a.OnDestroy"));
}

}  // namespace
