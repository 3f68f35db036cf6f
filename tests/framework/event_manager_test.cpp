/*
 * Exercises event records and the manager that delivers them by name to registered callbacks.
 * Listener keeps a copy of each record it receives, so sender, origin, time and payload can be
 * checked after the trigger has returned. Listening, stopping and raising a ready-made record go
 * through static calls, while the payload overloads are called on the manager object, which then
 * shows up as sender and origin. The fixture has the engine and manager in place and the clock
 * past zero before a test body begins.
 */
#include "framework/event_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/base_event.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"

using Kelvra::Core::GeneralOptions;
using Kelvra::Events::BaseEvent;
using Kelvra::Events::EventManager;

namespace {

// Each callback() call builds a new callback bound to this object, and StopListening matches it to
// one registered earlier. The binding holds the object's address, so a Listener must stay where it
// is while registered.
struct Listener {
    std::vector<BaseEvent> got;
    void On(const BaseEvent& e) { got.push_back(e); }
    EventManager::Callback callback() { return EventManager::Callback::Bind(this, &Listener::On); }
};

// Members are built in declaration order: the engine comes first, and the constructor body steps
// it only once the manager exists. The manager pointer is a plain reference to a component that
// the fixture never deletes.
class EventManagerTest : public ::testing::Test {
protected:
    EventManagerTest() { engine.StepFrames(3); }  // a non-zero game time for the timed records

    host::Engine engine{std::make_unique<host::NullBackend>()};
    EventManager* manager = host::GameObject::Create("Events")->AddComponent<EventManager>();
    Listener a, b;
};

}  // namespace

TEST(BaseEvent, FactoriesFillTimeOriginAndPayload) {
    host::Engine engine(std::make_unique<host::NullBackend>());
    // Moves the clock off zero; at time zero the timed and untimed factories would give the same
    // result.
    engine.StepFrames(2);
    const float now = host::Time::time();
    ASSERT_GT(now, 0.0f);
    // Only the addresses matter: three separate variables show which pointer ended up as sender
    // and which as origin. The any_cast needs the exact type int* and throws on another.
    int sender = 0, origin = 0, other = 0;
    auto options = GeneralOptions::Create("k", 1);

    // The explicit time 7.5 differs from the current time, so the check also shows that Create
    // stores the time it is given instead of reading the clock.
    const BaseEvent full = BaseEvent::Create("full", 7.5f, &sender, &origin, 3, 1.5f, "s", std::any(42), options);
    EXPECT_EQ(full.type(), "full");
    EXPECT_EQ(full.time(), 7.5f);
    EXPECT_EQ(std::any_cast<int*>(full.origin()), &origin);
    EXPECT_EQ(full.intParam(), 3);
    EXPECT_EQ(full.floatParam(), 1.5f);
    EXPECT_EQ(full.stringParam(), "s");
    EXPECT_EQ(std::any_cast<int>(full.objectParam()), 42);
    EXPECT_EQ(full.generalOptionsParam(), options);

    // Without an origin argument the sender serves as origin too. The untimed factory leaves the
    // time at 0, and its timed twin reads the clock.
    const BaseEvent simple = BaseEvent::CreateSimple("simple", &sender, 4, 2.0f, "t");
    EXPECT_EQ(simple.time(), 0.0f);
    EXPECT_EQ(std::any_cast<int*>(simple.origin()), &sender);
    EXPECT_EQ(simple.generalOptionsParam(), nullptr);
    EXPECT_EQ(BaseEvent::CreateTimedSimple("timed", &sender).time(), now);

    const BaseEvent opts = BaseEvent::CreateOptions("opts", &sender, options);
    EXPECT_EQ(opts.intParam(), 0);
    EXPECT_EQ(opts.stringParam(), "");
    EXPECT_FALSE(opts.objectParam().has_value());
    EXPECT_EQ(opts.generalOptionsParam(), options);
    EXPECT_EQ(BaseEvent::CreateTimedOptions("opts", &sender, options).time(), now);

    // Only the sender changes in the clone; the origin still names the first raiser, and the time
    // stays 7.5 instead of being stamped again.
    const BaseEvent clone = BaseEvent::CloneWithNewSender(full, &other);
    EXPECT_EQ(std::any_cast<int*>(clone.sender()), &other);
    EXPECT_EQ(std::any_cast<int*>(clone.origin()), &origin);
    EXPECT_EQ(clone.time(), 7.5f);
    EXPECT_EQ(clone.intParam(), 3);
    EXPECT_EQ(clone.stringParam(), "s");
}

TEST_F(EventManagerTest, CallbacksRunInRegistrationOrderAndDuplicatesCount) {
    EventManager::StartListening("scored", a.callback());
    EventManager::StartListening("scored", b.callback());
    EventManager::StartListening("scored", a.callback());  // no duplicate check
    manager->TriggerEvent("scored", std::int32_t{5});
    // A was registered twice and B once, so a single trigger delivers two records to A and one to
    // B.
    ASSERT_EQ(a.got.size(), 2u);
    ASSERT_EQ(b.got.size(), 1u);
    EXPECT_EQ(a.got[0].intParam(), 5);
    EXPECT_EQ(std::any_cast<EventManager*>(a.got[0].sender()), manager);
    EXPECT_EQ(std::any_cast<EventManager*>(a.got[0].origin()), manager);

    // Two records plus one from the remaining registration make three. Removing both entries would
    // leave the count at 2, removing neither would make it 4.
    EventManager::StopListening("scored", a.callback());
    manager->TriggerEvent("scored", std::int32_t{6});
    EXPECT_EQ(a.got.size(), 3u);  // one occurrence removed, one left

    EventManager::TriggerEvent(BaseEvent::CreateSimple("nobody", std::any()));  // no list: nothing
    EventManager::StopListening("nobody", a.callback());
}

TEST_F(EventManagerTest, InstanceOverloadsFillOnePayloadFieldAndTimedOnesStampTheTime) {
    EventManager::StartListening("e", a.callback());
    auto options = GeneralOptions::Create("k", 1);
    int object = 0;
    manager->TriggerEvent("e", options);
    manager->TriggerEvent("e", 2.5f);
    manager->TriggerEvent("e", "text");
    // The payload is a pointer wrapped in std::any, so it must be read back as int*, not as int.
    manager->TriggerEvent("e", std::any(&object));
    manager->TriggerTimedEvent("e", std::int32_t{9});
    ASSERT_EQ(a.got.size(), 5u);
    EXPECT_EQ(a.got[0].generalOptionsParam(), options);
    EXPECT_EQ(a.got[1].floatParam(), 2.5f);
    EXPECT_EQ(a.got[1].intParam(), 0);
    EXPECT_EQ(a.got[2].stringParam(), "text");
    EXPECT_EQ(std::any_cast<int*>(a.got[3].objectParam()), &object);
    // The first four triggers used the untimed overloads; only the fifth carries the clock. No
    // frame passes between that trigger and the checks, so the stamped time can be compared
    // exactly.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a.got[i].time(), 0.0f);
    EXPECT_EQ(a.got[4].intParam(), 9);
    EXPECT_EQ(a.got[4].time(), host::Time::time());
    EXPECT_GT(a.got[4].time(), 0.0f);
}

TEST_F(EventManagerTest, ForwardingKeepsOriginAndTimeAndReplacesTheSender) {
    EventManager::StartListening("fwd", a.callback());
    int raiser = 0;
    // The record names raiser as both sender and origin. Forwarding puts the manager in as sender,
    // so afterwards the two fields differ, and the time stays at 4.
    manager->ForwardTriggerEvent(BaseEvent::Create("fwd", 4.0f, &raiser, &raiser, 1, 0.0f, "", {}, nullptr));
    ASSERT_EQ(a.got.size(), 1u);
    EXPECT_EQ(std::any_cast<EventManager*>(a.got[0].sender()), manager);
    EXPECT_EQ(std::any_cast<int*>(a.got[0].origin()), &raiser);
    EXPECT_EQ(a.got[0].time(), 4.0f);
}

TEST_F(EventManagerTest, ChangingTheTriggeredListFromACallbackFails) {
    struct SelfRemover {
        void On(const BaseEvent&) {
            // Removes itself from the very list that is being walked, which the manager answers
            // with std::logic_error.
            EventManager::StopListening("x", EventManager::Callback::Bind(this, &SelfRemover::On));
        }
    } remover;
    EventManager::StartListening("x", EventManager::Callback::Bind(&remover, &SelfRemover::On));
    EventManager::StartListening("x", a.callback());
    // The remover was registered first, so the error leaves TriggerEvent before A gets its turn.
    EXPECT_THROW(EventManager::TriggerEvent(BaseEvent::CreateSimple("x", std::any())), std::logic_error);
    EXPECT_TRUE(a.got.empty());

    // Listening on another name from a callback is fine.
    struct OtherNameAdder {
        Listener* target;
        // "y" has a list of its own, so the walk over the "z" list is not disturbed.
        void On(const BaseEvent&) { EventManager::StartListening("y", target->callback()); }
    } adder{&b};
    EventManager::StartListening("z", EventManager::Callback::Bind(&adder, &OtherNameAdder::On));
    EXPECT_NO_THROW(EventManager::TriggerEvent(BaseEvent::CreateSimple("z", std::any())));
}

TEST_F(EventManagerTest, TheManagerIsFoundOnceAndForgottenWhenDestroyed) {
    EXPECT_EQ(EventManager::instance(), manager);
    EventManager::StartListening("n", a.callback());
    host::Destroy(manager->gameObject());
    // The step lets the destruction take effect. From here on the fixture's manager pointer must
    // not be used.
    engine.Step();

    // Capturing starts only now, so the empty log speaks for StopListening alone; the error
    // checked further down comes from the failed search in instance().
    host::LogCapture log;
    EventManager::StopListening("n", a.callback());  // never searches: no error
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(EventManager::instance(), nullptr);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "EventManager"));

    EventManager* fresh = host::GameObject::Create("Events2")->AddComponent<EventManager>();
    EXPECT_EQ(EventManager::instance(), fresh);
    EXPECT_TRUE(fresh->eventDictionary.has_value());  // initialised when found
    EventManager::TriggerEvent(BaseEvent::CreateSimple("n", std::any()));
    EXPECT_TRUE(a.got.empty());  // the old registrations went with the old manager
}
