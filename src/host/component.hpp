#pragma once
// Component: behaviour attached to a GameObject. The engine calls the hooks:
//   Awake        once, when the component is added (for components added while a scene or a
//                template is being built: when the build finishes, so designer fields set by
//                the builder are in place);
//   OnEnable     each time the component becomes enabled on an object active in the hierarchy
//                (right after Awake when it already is);
//   Start        once, at the start of the first frame's update step in which it is active
//                and enabled, before its first Update;
//   Update, LateUpdate   every frame while active and enabled;
//   OnDisable    each time it stops being enabled-and-active, and before OnDestroy;
//   OnApplicationPause(paused), OnApplicationQuit   on components of active objects;
//   OnDestroy    once, when the component or its object is destroyed.
// Routines the component starts stop when it is disabled, deactivated or destroyed.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/handle.hpp"
#include "host/method_table.hpp"
#include "host/routine.hpp"

namespace host {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    // The object's name and tag.
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Lookups on the own object (see GameObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Routines owned by this component. Starting on a component that is not active and
    // enabled logs a warning and gives a done handle (the routine never runs).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Delayed calls by method name: the `void()` entry `method` of Methods() is called after
    // `seconds` of game time (not in the current frame). A name that is missing or has another
    // shape is logged as a warning when the call falls due. Delayed calls keep running while the
    // component is disabled or its object inactive, and end when it is destroyed.
    void Invoke(const std::string& method, float seconds);
    // Like Invoke, then again every `repeatSeconds` (at least one frame apart) until cancelled.
    void InvokeRepeating(const std::string& method, float seconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // The method-name table, built once on first use from RegisterMethods.
    const MethodTable& Methods() const;
    // Calls the entry `method` with signature void(Args...) when there is one; returns whether
    // it was called.
    template <class... Args>
    bool SendMessage(const std::string& method, Args... args) const {
        if (auto* fn = Methods().template Find<void(Args...)>(method)) {
            (*fn)(args...);
            return true;
        }
        return false;
    }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

protected:
    // Publishes the methods callable by name. Overrides call the base first, then add.
    virtual void RegisterMethods(MethodTable& /*table*/) {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineRunner;

    GameObject* gameObject_ = nullptr;
    mutable std::unique_ptr<MethodTable> methods_;
    std::size_t registryIndex_ = 0;
    int liveRoutines_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;     // OnDestroy ran
};

}  // namespace host

#include "host/game_object.hpp"
