/*
 * Checks that a component turns a textual event name into a dispatcher registration that lasts as
 * long as its object is active. Make builds the object inactive, fills in the name and two
 * actions, then activates it, and the tests dispatch through the app-wide dispatcher and read the
 * outcome from the shared counter runs. Listener counts are read as well, since a listener that is
 * silent may still be registered.
 */
#include "framework/event_listener.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/event_dispatcher.hpp"
#include "host/engine.hpp"
#include "host/null_backend.hpp"

using Drosk::EventType;
using Kelvra::Events::EventDispatcher;
using Kelvra::Events::EventListener;

namespace {

class EventListenerTest : public ::testing::Test {
protected:
    // An inactive object, so the designer fields are set before the listener is enabled.
    EventListener* Make(const std::string& eventName) {
        host::GameObject* go = host::GameObject::Create("Listener");
        go->SetActive(false);
        auto* listener = go->AddComponent<EventListener>();
        listener->eventName = eventName;
        // The two actions add different amounts, so the total tells which of them ran: 11 means
        // both ran once, 22 means two full rounds.
        listener->handler.AddListener([this] { ++runs; });
        listener->handler.AddListener([this] { runs += 10; });
        go->SetActive(true);
        return listener;
    }

    host::Engine engine{std::make_unique<host::NullBackend>()};
    int runs = 0;
};

}  // namespace

TEST_F(EventListenerTest, RunsItsActionsWhileActive) {
    EventListener* listener = Make("TIME_CHANGE");
    EXPECT_EQ(listener->eventType, EventType::TIME_CHANGE);
    EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, std::any(2));
    EXPECT_EQ(runs, 11);
    EventDispatcher::Instance().Dispatch(EventType::SEARCH_CHANGE, std::any(2));
    EXPECT_EQ(runs, 11);

    // Deactivating has to remove the registration itself: the total stays at 11 and the count
    // drops to zero.
    listener->gameObject()->SetActive(false);
    EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, std::any(2));
    EXPECT_EQ(runs, 11);
    EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventType::TIME_CHANGE), 0u);

    listener->gameObject()->SetActive(true);  // registers again
    EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, std::any(2));
    EXPECT_EQ(runs, 22);
    // Destroying an active object must unregister it too, or the dispatcher would still count a
    // component that is gone.
    host::DestroyImmediate(listener->gameObject());
    EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventType::TIME_CHANGE), 0u);
}

TEST_F(EventListenerTest, NamesThatAreNotExactlyAnEventTypeRegisterNothing) {
    for (const char* name : {"NONE", "", "TIME_CHANGED", "time_change", "Time_Change"}) {
        SCOPED_TRACE(name);
        // A rejected name leaves eventType at NONE, so a registration made by mistake would land
        // under that key. Comparing with the count taken before Make reveals it.
        const std::size_t before = EventDispatcher::Instance().ListenerCount(EventType::NONE);
        EventListener* listener = Make(name);
        EXPECT_EQ(listener->eventType, EventType::NONE);
        EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventType::NONE), before);
        EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventType::TIME_CHANGE), 0u);
        listener->gameObject()->SetActive(false);  // and removes nothing
        EventDispatcher::Instance().Dispatch(EventType::NONE, std::any());
        EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, std::any());
        EXPECT_EQ(runs, 0);
    }
}
