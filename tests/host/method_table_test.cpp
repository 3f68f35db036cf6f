/*
 * Covers tables that map a method name to a callable of one exact signature, and the two ways of
 * calling through them: SendMessage at once and Invoke after a delay. Components fill their table
 * in RegisterMethods, where a later entry under the same name replaces the earlier one. The
 * delayed calls are driven by stepping the engine, 1/60 s a frame, and the targets note the frame
 * number at which each call arrives. A method can therefore be checked for both whether and when
 * it ran.
 */
#include "host/method_table.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/invoke_system.hpp"
#include "host/log.hpp"
#include "host_test_support.hpp"

using host_test::EngineTest;
using ::testing::ElementsAre;

namespace {

using Trace = std::vector<std::string>;

class Base : public host::Component {
public:
    // Not owned; a test must set it before sending Ping or Pong, which write through it unchecked.
    Trace* trace = nullptr;
    void Ping() { trace->push_back("Base.Ping"); }
    void Pong() { trace->push_back("Base.Pong"); }

protected:
    void RegisterMethods(host::MethodTable& t) override {
        t.Bind("Ping", this, &Base::Ping);
        t.Bind("Pong", this, &Base::Pong);
        t.Add<bool(float)>("Tick", [](float s) { return s > 1.0f; });
    }
};

// Overrides one entry by name: its method is called Ping2, yet it is bound as "Ping", so the
// string decides what a message reaches, not the C++ name.
class Derived : public Base {
public:
    void Ping2() { trace->push_back("Derived.Ping"); }

protected:
    void RegisterMethods(host::MethodTable& t) override {
        // The base must register first. In the reverse order its "Ping" would replace the derived
        // one, and without this call "Pong" would be missing.
        Base::RegisterMethods(t);
        t.Bind("Ping", this, &Derived::Ping2);
    }
};

TEST(MethodTable, SubclassEntryReplacesBaseAndOthersStay) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    Trace trace;
    auto* d = host::GameObject::Create("d")->AddComponent<Derived>();
    d->trace = &trace;
    EXPECT_TRUE(d->SendMessage("Ping"));
    EXPECT_TRUE(d->SendMessage("Pong"));
    EXPECT_THAT(trace, ElementsAre("Derived.Ping", "Base.Pong"));
}

TEST(MethodTable, WrongShapeCountsAsMissingButHasTellsItApart) {
    host::MethodTable t;
    t.Add<bool(float)>("Tick", [](float s) { return s > 1.0f; });
    ASSERT_NE(t.Find<bool(float)>("Tick"), nullptr);
    EXPECT_TRUE((*t.Find<bool(float)>("Tick"))(2.0f));
    EXPECT_EQ(t.Find<void()>("Tick"), nullptr);
    // Signatures are matched exactly, with no conversion from float to double.
    EXPECT_EQ(t.Find<bool(double)>("Tick"), nullptr);
    EXPECT_TRUE(t.Has("Tick"));
    EXPECT_EQ(t.Find<void()>("Absent"), nullptr);
    EXPECT_FALSE(t.Has("Absent"));
    t.Add<void()>("Tick", [] {});  // replacing changes the shape too
    EXPECT_EQ(t.Find<bool(float)>("Tick"), nullptr);
    EXPECT_NE(t.Find<void()>("Tick"), nullptr);
}

TEST(MethodTable, TableIsBuiltOnceAndGameObjectMessagesReachEveryComponent) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    // Counts how often its table is filled and sums the numbers it receives, so that both can be
    // compared after several messages.
    struct Counting : host::Component {
        int builds = 0;
        int calls = 0;
        void RegisterMethods(host::MethodTable& t) override {
            ++builds;
            t.Add<void(int)>("Add", [this](int n) { calls += n; });
        }
    };
    auto* go = host::GameObject::Create("go");
    auto* a = go->AddComponent<Counting>();
    auto* b = go->AddComponent<Counting>();
    EXPECT_TRUE(go->SendMessage("Add", 2));
    EXPECT_TRUE(go->SendMessage("Add", 3));
    // The argument list is part of the lookup: the name exists, but only as void(int), so a call
    // without arguments finds no receiver.
    EXPECT_FALSE(go->SendMessage("Add"));  // no void() entry
    // Each component got both messages: 2 + 3 = 5.
    EXPECT_EQ(a->calls, 5);
    EXPECT_EQ(b->calls, 5);
    // Two matching sends and one failed send still leave a single build, so the table is kept
    // between messages.
    EXPECT_EQ(a->builds, 1);
}

// Delayed calls by method name.
class InvokeTest : public EngineTest {
protected:
    // Records the frame number of each call, which lets a test check the timing as well as the
    // count. "WrongShape" takes an int and so cannot serve a delayed call, which passes no
    // arguments.
    struct Target : host::Component {
        std::vector<int> frames;
        std::vector<int> other;
        void RegisterMethods(host::MethodTable& t) override {
            t.Add<void()>("Fire", [this] { frames.push_back(host::Time::frameCount()); });
            t.Add<void()>("Other", [this] { other.push_back(host::Time::frameCount()); });
            t.Add<void(int)>("WrongShape", [](int) {});
        }
    };
    Target* target = nullptr;
    void SetUp() override { target = Make("target")->AddComponent<Target>(); }
};

TEST_F(InvokeTest, RunsAtTheDueFrameAndNeverInTheSchedulingFrame) {
    target->Invoke("Fire", 0.1f);  // 6 frames of 1/60
    target->Invoke("Other", 0.0f);
    EXPECT_TRUE(target->IsInvoking("Fire"));
    EXPECT_TRUE(target->IsInvoking());
    engine.StepFrames(10);
    EXPECT_THAT(target->frames, ElementsAre(6));
    // A zero delay still waits for the next frame: the call was scheduled in frame 0 and ran in
    // frame 1.
    EXPECT_THAT(target->other, ElementsAre(1));
    EXPECT_FALSE(target->IsInvoking());
}

TEST_F(InvokeTest, CancelByNameOrAll) {
    target->Invoke("Fire", 0.1f);
    target->Invoke("Other", 0.1f);
    target->CancelInvoke("Fire");
    EXPECT_FALSE(target->IsInvoking("Fire"));
    EXPECT_TRUE(target->IsInvoking("Other"));
    engine.StepFrames(10);
    EXPECT_TRUE(target->frames.empty());
    EXPECT_THAT(target->other, ElementsAre(6));
    target->Invoke("Fire", 0.1f);
    target->Invoke("Other", 0.1f);
    target->CancelInvoke();
    engine.StepFrames(10);
    EXPECT_TRUE(target->frames.empty());
    // Still the one entry from the first round, so cancelling without a name dropped both new
    // calls.
    EXPECT_EQ(target->other.size(), 1u);
}

TEST_F(InvokeTest, KeepsRunningWhileInactiveAndEndsWithTheComponent) {
    target->Invoke("Fire", 0.05f);
    target->gameObject()->SetActive(false);
    engine.StepFrames(5);
    // 0.05 s is 3 frames of 1/60 s, and the inactive object did not hold the call back.
    EXPECT_THAT(target->frames, ElementsAre(3));
    target->gameObject()->SetActive(true);
    target->Invoke("Fire", 0.05f);
    host::Destroy(target->gameObject());
    engine.StepFrames(5);  // no call on a destroyed target
    EXPECT_EQ(engine.invokes().count(), 0u);
}

TEST_F(InvokeTest, MissingOrWrongShapeIsLogged) {
    host::LogCapture log;
    target->Invoke("Nope", 0.0f);
    target->Invoke("WrongShape", 0.0f);
    // Scheduling accepts the names as they are; one frame makes both calls due.
    engine.Step();
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "'Nope'"));
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "'WrongShape'"));
}

TEST_F(InvokeTest, RepeatingRunsUntilCancelled) {
    target->InvokeRepeating("Fire", 0.05f, 0.1f);
    engine.StepFrames(20);
    // First call after 0.05 s, frame 3, then every 0.1 s, which is 6 frames: 9 and 15. The next
    // would be frame 21, beyond the 20 stepped here.
    EXPECT_THAT(target->frames, ElementsAre(3, 9, 15));
    target->CancelInvoke("Fire");
    engine.StepFrames(20);
    EXPECT_EQ(target->frames.size(), 3u);
}

TEST_F(InvokeTest, CallsDueTogetherRunInDueOrder) {
    Trace order;
    struct Two : host::Component {
        Trace* t = nullptr;
        void RegisterMethods(host::MethodTable& m) override {
            m.Add<void()>("A", [this] { t->push_back("A"); });
            m.Add<void()>("B", [this] { t->push_back("B"); });
        }
    };
    auto* two = Make("two")->AddComponent<Two>();
    two->t = &order;
    // A is scheduled first but due later, so the expected B, A order can only come from the due
    // times. Both delays are shorter than one frame of about 0.0167 s.
    two->Invoke("A", 0.01f);
    two->Invoke("B", 0.005f);
    engine.Step();  // both due in the first frame
    EXPECT_THAT(order, ElementsAre("B", "A"));
}

TEST_F(InvokeTest, DelayIsGameTime) {
    host::Time::SetTimeScale(0.5f);
    target->Invoke("Fire", 0.02f);  // 1/120 s of game time per frame
    engine.StepFrames(5);
    // Two frames give 0.0167 s of game time, still short of 0.02 s; the third gives 0.025 s, so
    // the call runs there.
    EXPECT_THAT(target->frames, ElementsAre(3));
}

}  // namespace
