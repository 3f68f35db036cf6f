#pragma once

#include <any>

#include "framework/event_type.hpp"
#include "framework/priority_event_dispatcher.hpp"

namespace Kelvra::Events {

// The app-wide event bus: keyed by Drosk::EventType, carrying a boxed value. It is created on
// first use, never replaced, and lives for the whole process; scene loads do not clear it, so
// every listener removes itself when it becomes inactive or goes away.
class EventDispatcher final : public PriorityEventDispatcher<Drosk::EventType, std::any, Drosk::EventTypeComparer> {
public:
    static EventDispatcher& Instance();

private:
    EventDispatcher() = default;
};

}  // namespace Kelvra::Events
