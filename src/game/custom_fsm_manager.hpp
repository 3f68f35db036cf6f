#pragma once

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/delegate.hpp"
#include "framework/enum_traits.hpp"
#include "framework/general_options.hpp"
#include "host/component.hpp"
#include "host/method_table.hpp"

namespace Kelvra::Core {

// How the parts that move a game on request a state change: bound to the machine's
// StateMachineChange. Options may be null.
template <class E>
using StateMachineChangeDelegate = Delegate<void(E, GeneralOptionsPtr)>;

}  // namespace Kelvra::Core

// The part of the state machine that does not depend on the enumeration: the fields other parts
// read, the per-frame tick and the handler naming rule.
class CustomFSMManagerBase : public host::Component {
public:
    // Handler names published in the owner's method table; {0} is the state's code name.
    static std::string EnterName(std::string_view state) { return "StateMachineEnter_" + std::string(state); }
    static std::string ExitName(std::string_view state) { return "StateMachineExit_" + std::string(state); }
    static std::string UpdateName(std::string_view state) { return "StateMachineUpdate_" + std::string(state); }

    std::string fsmName;              // a label; nothing reads it
    host::Component* comp = nullptr;  // the owner whose handlers run
    int state = 0;                    // the current state as its integer value
    float currentStateTime = 0.0f;    // seconds of update steps in the current state
    bool autoUpdate = false;          // whether the per-frame tick drives the update step

    // The update step for owners that drive the machine themselves, and the one the per-frame
    // tick calls. Initialize points exactly one of them at the real step, the other at NoopUpdate.
    std::function<void(float)> StateMachineUpdate = &CustomFSMManagerBase::NoopUpdate;
    std::function<void(float)> AutoStateMachineUpdate = &CustomFSMManagerBase::NoopUpdate;

    static void NoopUpdate(float /*seconds*/) {}

    // Per-frame tick: AutoStateMachineUpdate with the frame's elapsed (scaled) seconds.
    void Update() override;

protected:
    // Writes "CustomFSMManager::CreateDelegate method not compatible <name>" to the log.
    static void ReportIncompatible(const std::string& methodName);
};

// A state machine over the enumeration E (which needs a Kelvra::Core::EnumTraits specialisation)
// whose behaviour lives in an owner component. For every state the owner may publish, in its
// method table (RegisterMethods), the entries
//     "StateMachineEnter_<Name>"   void(E previous, Kelvra::Core::GeneralOptionsPtr options)
//     "StateMachineExit_<Name>"    void(E next,     Kelvra::Core::GeneralOptionsPtr options)
//     "StateMachineUpdate_<Name>"  bool(float seconds)   -- true: do not count the time
// A missing entry means "do nothing"; an entry of another shape is logged and also does nothing.
// A subclass of the owner replaces a handler by adding the same name after its base's entries.
//
// Changes run synchronously: exit of the old state, then enter of the new one. A change
// requested from inside a handler runs at once, nested; when it returns, the outer handler goes
// on with the machine already in the later state.
template <Kelvra::Core::ListedEnum E>
class CustomFSMManager : public CustomFSMManagerBase {
public:
    using TransitionHandler = std::function<void(E, Kelvra::Core::GeneralOptionsPtr)>;
    using UpdateHandler = std::function<bool(float)>;

    E _state{};  // the current state
    std::map<E, TransitionHandler> enterLookup;
    std::map<E, TransitionHandler> exitLookup;
    std::map<E, UpdateHandler> updateLookup;

    // Binds the machine to `owner`, fills the lookups from the owner's method table and puts the
    // machine in the lowest value of E without running its enter handler.
    void Initialize(host::Component* owner, bool autoUpdateStep) {
        comp = owner;
        autoUpdate = autoUpdateStep;
        const auto entries = Kelvra::Core::EnumEntriesAscending<E>();
        if (!entries.empty()) {
            _state = entries.front().value;
            state = static_cast<int>(_state);
        }
        currentStateTime = 0.0f;
        enterLookup.clear();
        exitLookup.clear();
        updateLookup.clear();
        const host::MethodTable* table = owner ? &owner->Methods() : nullptr;
        for (const auto& entry : entries) {
            enterLookup[entry.value] = Lookup<void(E, Kelvra::Core::GeneralOptionsPtr)>(
                table, EnterName(entry.name), TransitionHandler(NoopTransition));
            exitLookup[entry.value] = Lookup<void(E, Kelvra::Core::GeneralOptionsPtr)>(
                table, ExitName(entry.name), TransitionHandler(NoopTransition));
            updateLookup[entry.value] = Lookup<bool(float)>(table, UpdateName(entry.name), UpdateHandler(NoopStep));
        }
        auto step = [this](float seconds) { UpdateStep(seconds); };
        if (autoUpdate) {
            AutoStateMachineUpdate = step;
            StateMachineUpdate = &CustomFSMManagerBase::NoopUpdate;
        } else {
            StateMachineUpdate = step;
            AutoStateMachineUpdate = &CustomFSMManagerBase::NoopUpdate;
        }
    }

    // Leaves the current state (its exit handler learns `next`) and enters `next` (its enter
    // handler learns the state left). Changing to the current state runs both handlers again.
    void StateMachineChange(E next, Kelvra::Core::GeneralOptionsPtr options = nullptr) {
        StateMachineExit(next, options);
        StateMachineEnter(next, std::move(options));
    }

    // Runs the current state's exit handler with (next, options); the state does not change.
    void StateMachineExit(E next, Kelvra::Core::GeneralOptionsPtr options = nullptr) {
        const TransitionHandler handler = Get(exitLookup, _state);
        if (handler) handler(next, std::move(options));
    }

    // Makes `next` the current state, resets the time in state, then runs next's enter handler
    // with (the state left, options).
    void StateMachineEnter(E next, Kelvra::Core::GeneralOptionsPtr options = nullptr) {
        const E previous = _state;
        _state = next;
        state = static_cast<int>(next);
        currentStateTime = 0.0f;
        const TransitionHandler handler = Get(enterLookup, next);
        if (handler) handler(previous, std::move(options));
    }

    // A change delegate bound to this machine, for the parts that move the game on.
    Kelvra::Core::StateMachineChangeDelegate<E> ChangeDelegate() {
        return Kelvra::Core::StateMachineChangeDelegate<E>::Bind(this, &CustomFSMManager::ChangeWithOptions);
    }

    // The do-nothing handlers.
    static void Noop(E, Kelvra::Core::GeneralOptionsPtr) {}
    static bool Noop(float) { return false; }

private:
    static void NoopTransition(E state, Kelvra::Core::GeneralOptionsPtr options) { Noop(state, std::move(options)); }
    static bool NoopStep(float seconds) { return Noop(seconds); }

    void ChangeWithOptions(E next, Kelvra::Core::GeneralOptionsPtr options) {
        StateMachineChange(next, std::move(options));
    }

    // One update step: the current state's update handler; unless it returns true the seconds
    // count towards currentStateTime.
    void UpdateStep(float seconds) {
        const UpdateHandler handler = Get(updateLookup, _state);
        const bool keepTime = handler ? handler(seconds) : false;
        if (!keepTime) currentStateTime += seconds;
    }

    template <class Map>
    static typename Map::mapped_type Get(const Map& map, E key) {
        auto it = map.find(key);
        return it == map.end() ? typename Map::mapped_type{} : it->second;
    }

    template <class Sig, class Fallback>
    static Fallback Lookup(const host::MethodTable* table, const std::string& name, Fallback fallback) {
        if (table == nullptr) return fallback;
        if (const std::function<Sig>* fn = table->Find<Sig>(name)) return Fallback(*fn);
        if (table->Has(name)) ReportIncompatible(name);
        return fallback;
    }
};
