/*
 * Forwards a component's requests to the engine that its game object belongs to: enabling,
 * routines and delayed calls. Most calls do nothing or give an empty result while no object is
 * attached. The name table that delayed calls and messages use is built here on first request.
 */
#include "host/component.hpp"

#include "host/engine.hpp"
#include "host/invoke_system.hpp"
#include "host/log.hpp"

namespace host {

Component::~Component() = default;

// Unlike name() and tag(), this needs an attached object.
Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
    static const std::string none;
    return gameObject_ ? gameObject_->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // The flag changes before Reconcile runs, so the engine sees the new state.
    enabled_ = enabled;
    if (gameObject_) gameObject_->engine_->Reconcile(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // An invalid routine gives an empty handle without a warning.
    if (!routine.valid()) return {};
    if (!isActiveAndEnabled()) {
        Log::Warning("Routine not started: a component of '" + name() + "' is inactive or disabled");
        return {};
    }
    return gameObject_->engine_->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (gameObject_) gameObject_->engine_->routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->engine_->routines().StopOwnedBy(this);
}

void Component::Invoke(const std::string& method, float seconds) {
    if (!gameObject_ || destroyed_) return;
    gameObject_->engine_->invokes().Schedule(this, method, seconds, -1.0);
}

void Component::InvokeRepeating(const std::string& method, float seconds, float repeatSeconds) {
    if (!gameObject_ || destroyed_) return;
    // Invoke passes -1.0 to mean no repetition, so a negative interval is raised to 0.0 here;
    // otherwise -2 could be taken for a single call.
    gameObject_->engine_->invokes().Schedule(this, method, seconds, repeatSeconds < 0.0f ? 0.0 : repeatSeconds);
}

void Component::CancelInvoke() {
    if (gameObject_) gameObject_->engine_->invokes().Cancel(this);
}

void Component::CancelInvoke(const std::string& method) {
    if (gameObject_) gameObject_->engine_->invokes().Cancel(this, method);
}

bool Component::IsInvoking() const { return gameObject_ && gameObject_->engine_->invokes().IsInvoking(this); }

bool Component::IsInvoking(const std::string& method) const {
    return gameObject_ && gameObject_->engine_->invokes().IsInvoking(this, method);
}

const MethodTable& Component::Methods() const {
    if (!methods_) {
        // The table is stored before it is filled, and the virtual call reaches the most derived
        // override. A first call from a base constructor would therefore fix a table without the
        // derived entries.
        methods_ = std::make_unique<MethodTable>();
        const_cast<Component*>(this)->RegisterMethods(*methods_);
    }
    return *methods_;
}

}  // namespace host
