/*
 * Holds the bus in a function-local static, built by the first call.
 */
#include "framework/event_dispatcher.hpp"

namespace Kelvra::Events {

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}

}  // namespace Kelvra::Events
