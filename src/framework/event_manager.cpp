/*
 * Delivers string-named events to the callbacks registered under each name, through one remembered
 * manager. The static calls that listen and trigger get it from instance(), which searches the
 * scene when nothing is remembered. The payload overloads meet in Send, which builds a BaseEvent
 * and hands it to the static TriggerEvent; that ends in Trigger, where the callbacks run before
 * the call returns. ListenerList::version ties the two sides together: adding or removing a
 * callback raises it, and a running walk compares it after each callback.
 */
#include "framework/event_manager.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/time.hpp"

namespace Kelvra::Events {

using Kelvra::Core::GeneralOptionsPtr;

namespace {
host::Handle<EventManager> gRemembered;
}

// While the scene has no manager nothing is remembered, so every call searches and logs the error
// again.
EventManager* EventManager::instance() {
    if (EventManager* remembered = gRemembered.get()) return remembered;
    EventManager* found = host::FindObjectOfType<EventManager>();
    if (found == nullptr) {
        gRemembered.reset();
        host::Log::Error("EventManager: one active EventManager must be present in the scene");
        return nullptr;
    }
    gRemembered = host::Handle<EventManager>(found);
    found->Init();
    return found;
}

// Keeps an existing dictionary, so repeated calls, as from instance() and then StartListening,
// lose no registrations.
void EventManager::Init() {
    if (!eventDictionary) eventDictionary.emplace();
}

void EventManager::OnDestroy() {
    // The comparison keeps a second manager's destruction from forgetting the one in use.
    if (gRemembered.get() == this) gRemembered.reset();
}

void EventManager::StartListening(const std::string& eventName, Callback listener) {
    EventManager* manager = instance();
    if (manager == nullptr) return;
    manager->Init();
    ListenerList& list = (*manager->eventDictionary)[eventName];
    list.callbacks.push_back(std::move(listener));
    ++list.version;
}

void EventManager::StopListening(const std::string& eventName, const Callback& listener) {
    EventManager* manager = gRemembered.get();
    if (manager == nullptr || !manager->eventDictionary) return;
    auto it = manager->eventDictionary->find(eventName);
    if (it == manager->eventDictionary->end()) return;
    auto& callbacks = it->second.callbacks;
    auto found = std::find(callbacks.begin(), callbacks.end(), listener);
    // A miss leaves the version alone, so trying to remove an unknown listener inside a callback
    // does not make the running trigger fail.
    if (found == callbacks.end()) return;
    callbacks.erase(found);
    ++it->second.version;
}

void EventManager::TriggerEvent(const std::string& eventName, const BaseEvent& param) {
    if (EventManager* manager = instance()) manager->Trigger(eventName, param);
}

void EventManager::TriggerEvent(const BaseEvent& e) { TriggerEvent(e.type(), e); }

void EventManager::Trigger(const std::string& eventName, const BaseEvent& param) {
    if (!eventDictionary) return;
    auto it = eventDictionary->find(eventName);
    if (it == eventDictionary->end()) return;
    // Map nodes stay put when other names are added, so the list reference stays valid; a
    // change to this list is detected through its version before the walk goes on.
    ListenerList& list = it->second;
    const std::uint64_t version = list.version;
    host::Handle<EventManager> self(this);
    for (std::size_t i = 0; i < list.callbacks.size(); ++i) {
        // Runs a copy: a callback that adds a listener to this name can make the vector
        // reallocate, which would destroy the stored callback while it is still running.
        const Callback callback = list.callbacks[i];
        callback(param);
        // This test has to come before the version test, because the list lives inside the manager
        // and must not be read once that is gone.
        if (!self) return;  // the manager itself went away inside the callback
        // With three callbacks added, the version is 3; if the first removes itself it becomes 4,
        // and the throw follows before the other two are called. A change made by the last
        // callback throws as well.
        if (list.version != version) {
            throw std::logic_error("EventManager: the listeners of \"" + eventName +
                                   "\" changed while it was being triggered");
        }
    }
}

// Sender and origin are boxed as EventManager*, so a reader must cast to exactly that type.
// Delivery goes through the remembered manager's listeners, even when this object is another
// manager.
void EventManager::Send(const std::string& type, float time, std::int32_t intParam, float floatParam,
                        std::string stringParam, std::any objectParam, GeneralOptionsPtr options) {
    TriggerEvent(BaseEvent::Create(type, time, std::any(this), std::any(this), intParam, floatParam,
                                   std::move(stringParam), std::move(objectParam), std::move(options)));
}

void EventManager::TriggerEvent(const std::string& type, GeneralOptionsPtr generalOptionsParam) {
    Send(type, 0.0f, 0, 0.0f, std::string(), std::any(), std::move(generalOptionsParam));
}
void EventManager::TriggerEvent(const std::string& type, std::int32_t intParam) {
    Send(type, 0.0f, intParam, 0.0f, std::string(), std::any(), nullptr);
}
// The argument must be a real float: 1.5 is a double, which converts equally well to std::int32_t
// and float, so the call is ambiguous; 1.5f picks this overload.
void EventManager::TriggerEvent(const std::string& type, float floatParam) {
    Send(type, 0.0f, 0, floatParam, std::string(), std::any(), nullptr);
}
void EventManager::TriggerEvent(const std::string& type, std::string stringParam) {
    Send(type, 0.0f, 0, 0.0f, std::move(stringParam), std::any(), nullptr);
}
// Without this overload a string literal would convert to both std::string and std::any, and the
// call would be ambiguous. A null pointer is sent as empty text.
void EventManager::TriggerEvent(const std::string& type, const char* stringParam) {
    TriggerEvent(type, std::string(stringParam ? stringParam : ""));
}
void EventManager::TriggerEvent(const std::string& type, std::any objectParam) {
    Send(type, 0.0f, 0, 0.0f, std::string(), std::move(objectParam), nullptr);
}

void EventManager::TriggerTimedEvent(const std::string& type, GeneralOptionsPtr generalOptionsParam) {
    // The time is read once, before any callback runs, so all listeners see the same stamp.
    Send(type, host::Time::time(), 0, 0.0f, std::string(), std::any(), std::move(generalOptionsParam));
}
void EventManager::TriggerTimedEvent(const std::string& type, std::int32_t intParam) {
    Send(type, host::Time::time(), intParam, 0.0f, std::string(), std::any(), nullptr);
}
void EventManager::TriggerTimedEvent(const std::string& type, float floatParam) {
    Send(type, host::Time::time(), 0, floatParam, std::string(), std::any(), nullptr);
}
void EventManager::TriggerTimedEvent(const std::string& type, std::string stringParam) {
    Send(type, host::Time::time(), 0, 0.0f, std::move(stringParam), std::any(), nullptr);
}
void EventManager::TriggerTimedEvent(const std::string& type, const char* stringParam) {
    TriggerTimedEvent(type, std::string(stringParam ? stringParam : ""));
}
void EventManager::TriggerTimedEvent(const std::string& type, std::any objectParam) {
    Send(type, host::Time::time(), 0, 0.0f, std::string(), std::move(objectParam), nullptr);
}

// Forwarding from a callback registered for e.type() triggers that same callback again, so it must
// tell forwarded events apart or it recurses without end.
void EventManager::ForwardTriggerEvent(const BaseEvent& e) {
    TriggerEvent(BaseEvent::CloneWithNewSender(e, std::any(this)));
}

}  // namespace Kelvra::Events
