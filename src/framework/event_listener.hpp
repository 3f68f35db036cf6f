#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <any>
#include <string>

#include "framework/event_dispatcher.hpp"
#include "framework/event_type.hpp"
#include "host/component.hpp"
#include "host/ui/action_list.hpp"

namespace Kelvra::Events {

// Runs designer-set actions whenever an event type is dispatched on the app-wide bus. The type
// is given by its code name; a name that is not exactly one of Drosk::EventType's (or "NONE")
// leaves the listener unregistered.
class EventListener : public host::Component {
public:
    std::string eventName;                                // designer: e.g. "SEARCH_CHANGE"
    host::ActionList handler;                             // designer: run in order, without arguments
    Drosk::EventType eventType = Drosk::EventType::NONE;  // resolved from eventName on enable

    void OnEnable() override;
    void OnDisable() override;

    // Runs the action list; the key and data are not used.
    void OnEvent(Drosk::EventType key, const std::any& data);
};

}  // namespace Kelvra::Events
