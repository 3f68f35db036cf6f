/*
 * Keeps a component registered on the app-wide bus only between enable and disable, running its
 * action list on each dispatch.
 */
#include "framework/event_listener.hpp"

namespace Kelvra::Events {

void EventListener::OnEnable() {
    eventType = Drosk::ParseEventType(eventName).value_or(Drosk::EventType::NONE);
    if (eventType == Drosk::EventType::NONE) return;
    EventDispatcher::Instance().AddListener(eventType, EventDispatcher::Handler::Bind(this, &EventListener::OnEvent),
                                            0);
}

void EventListener::OnDisable() {
    if (eventType == Drosk::EventType::NONE) return;
    // The new delegate equals the registered one by target and method. The stored eventType is
    // used, so editing eventName meanwhile does no harm.
    EventDispatcher::Instance().RemoveListener(eventType,
                                               EventDispatcher::Handler::Bind(this, &EventListener::OnEvent));
}

void EventListener::OnEvent(Drosk::EventType /*key*/, const std::any& /*data*/) { handler.Invoke(); }

}  // namespace Kelvra::Events
