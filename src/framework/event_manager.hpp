#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/base_event.hpp"
#include "framework/delegate.hpp"
#include "framework/general_options.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

namespace Kelvra::Events {

// Events named by strings, each delivered as a BaseEvent to the callbacks registered for the
// name, in registration order. One active manager in the scene serves the static calls; it is
// found on first use and remembered until it is destroyed.
//
// Callbacks must not start or stop listening on the name being triggered: the trigger walks
// the live list and fails with std::logic_error when it changes underneath it.
class EventManager : public host::Component {
public:
    using Callback = Kelvra::Core::Delegate<void(const BaseEvent&)>;

    struct ListenerList {
        std::vector<Callback> callbacks;
        std::uint64_t version = 0;  // bumped by every change, so a trigger can notice one
    };

    // Created by Init.
    std::optional<std::map<std::string, ListenerList, std::less<>>> eventDictionary;

    // The remembered manager; when there is none (or it was destroyed) the first active
    // EventManager in the loaded scenes is found, remembered and initialised. Logs an error and
    // returns null when there is none.
    static EventManager* instance();

    void Init();

    // Appends `listener` to the name's list (no duplicate check). Does nothing without a manager.
    static void StartListening(const std::string& eventName, Callback listener);
    // Removes the first occurrence of `listener` from the name's list. Never searches for a
    // manager: after the remembered one is gone this does nothing.
    static void StopListening(const std::string& eventName, const Callback& listener);
    // Calls the name's callbacks in order with `param`; nothing when the name has no list.
    // A callback's exception ends the trigger and reaches the caller.
    static void TriggerEvent(const std::string& eventName, const BaseEvent& param);
    // The same, with the name taken from e.type().
    static void TriggerEvent(const BaseEvent& e);

    // Records sent by this manager (sender and origin = this manager), untimed.
    void TriggerEvent(const std::string& type, Kelvra::Core::GeneralOptionsPtr generalOptionsParam);
    void TriggerEvent(const std::string& type, std::int32_t intParam);
    void TriggerEvent(const std::string& type, float floatParam);
    void TriggerEvent(const std::string& type, std::string stringParam);
    void TriggerEvent(const std::string& type, const char* stringParam);
    void TriggerEvent(const std::string& type, std::any objectParam);
    // The same five, stamped with the current game time.
    void TriggerTimedEvent(const std::string& type, Kelvra::Core::GeneralOptionsPtr generalOptionsParam);
    void TriggerTimedEvent(const std::string& type, std::int32_t intParam);
    void TriggerTimedEvent(const std::string& type, float floatParam);
    void TriggerTimedEvent(const std::string& type, std::string stringParam);
    void TriggerTimedEvent(const std::string& type, const char* stringParam);
    void TriggerTimedEvent(const std::string& type, std::any objectParam);
    // Triggers `e` again with this manager as sender; time, origin and payload are kept.
    void ForwardTriggerEvent(const BaseEvent& e);

    void OnDestroy() override;

private:
    void Trigger(const std::string& eventName, const BaseEvent& param);
    void Send(const std::string& type, float time, std::int32_t intParam, float floatParam, std::string stringParam,
              std::any objectParam, Kelvra::Core::GeneralOptionsPtr options);
};

}  // namespace Kelvra::Events
