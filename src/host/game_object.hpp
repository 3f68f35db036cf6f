#pragma once
// GameObject: a named node of the scene hierarchy with a Transform and components.
//
// Objects are owned by the engine. An object belongs to the scene that was active when it was
// created (or to its parent's scene); loading another scene destroys it unless its root was
// marked with DontDestroyOnLoad. Destroy() takes effect at the end of the frame: the object
// stays usable until then, and afterwards every Handle to it reads empty.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/transform.hpp"

namespace host {

class Engine;

class GameObject final : public Object {
public:
    // Creates an active object under `parent` (at the root when null), in the current engine.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Activation. Changing it calls OnEnable / OnDisable on the enabled components of this
    // object and of every descendant whose activeInHierarchy changes, parents before children;
    // deactivation stops the routines of those components.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    GameObject* parent() const { return parent_; }
    // Moves the object under `parent` (the root when null), appended as the last child.
    // With worldPositionStays the world position, angle and scale are kept. Refused (with an
    // error in the log) when `parent` is the object itself or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    const std::vector<GameObject*>& children() const { return children_; }
    // Moves the object to the end of its parent's children, so the canvas draws it after (over)
    // its siblings and it is hit first. Does nothing for an object without a parent.
    void SetAsLastSibling();
    // The first direct child named `name`, active or not; nullptr when there is none.
    GameObject* FindChild(std::string_view name) const;
    // The topmost ancestor (this when it has no parent).
    GameObject* root();

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Adds a component constructed from `args` and runs its Awake (and OnEnable when the
    // object is active), unless a build is in progress (see BuildScope in engine.hpp).
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    // The first component that is a T (T may be an interface), or nullptr. Components whose
    // OnDestroy has run are skipped.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // GetComponent<T> for the lookups made every frame (the UI walk asks each object for its
    // graphic and its mask): the answer, also "none", is remembered until a component is added to
    // or removed from the object, or the one found is being destroyed. Main thread only.
    template <class T>
    T* GetComponentCached() const {
        const std::type_info* type = &typeid(T);
        for (CachedLookup& e : lookups_) {
            if (e.type != type) continue;
            if (!e.component || !e.component->destroyed_) return static_cast<T*>(e.found);
            T* t = GetComponent<T>();
            e = CachedLookup{type, t, t};
            return t;
        }
        T* t = GetComponent<T>();
        lookups_.push_back(CachedLookup{type, t, t});
        return t;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> components() const;

    // Calls the void(Args...) entry `method` on every component that has one; returns whether
    // any had it.
    template <class... Args>
    bool SendMessage(const std::string& method, Args... args) const {
        bool any = false;
        for (Component* c : components()) any = c->SendMessage(method, args...) || any;
        return any;
    }

    // The object's root survives every later scene load.
    void DontDestroyOnLoad();
    bool survivesSceneLoads() const;

    // A hidden template object: never found by the Find functions.
    bool isTemplate() const { return template_; }
    void SetTemplate(bool isTemplate) { template_ = isTemplate; }

    Handle<GameObject> handle() { return Handle<GameObject>(this); }
    // The engine that owns the object.
    Engine& engine() const { return *engine_; }

    // The scene the object belongs to (a serial number of the loaded scene; survivors keep
    // the one they were created in).
    int sceneSerial() const { return sceneSerial_; }

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    GameObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponentCached's answers: the type asked for, the component found (null: none) and the
    // same pointer as that type. Cleared whenever components_ changes.
    struct CachedLookup {
        const std::type_info* type;
        Component* component;
        void* found;
    };
    mutable std::vector<CachedLookup> lookups_;
    std::size_t registryIndex_ = 0;
    int sceneSerial_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survives_ = false;
    bool template_ = false;
    bool destroyed_ = false;  // OnDestroy has run for its components
};

// Marks for destruction at the end of the frame (with all children, children first:
// OnDisable, then OnDestroy). Null and already destroyed objects are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys at once.
void DestroyImmediate(GameObject* object);
void DestroyImmediate(Component* component);
// Marks `object` to survive scene loads (its root, when it has a parent).
void DontDestroyOnLoad(GameObject* object);

// Finding. Templates are never found; objects marked for destruction are, until they are gone.
// The first active object named `name`; "a/b" walks direct children from a root object a.
GameObject* Find(std::string_view name);
// The first active object with the tag, or all of them.
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
// The first object named `name`, active or not.
GameObject* FindIncludingInactive(std::string_view name);

namespace detail {
// Every live component in the order they were added; may contain nullptr slots.
const std::vector<Component*>& ComponentRegistry();
}  // namespace detail

// Components of type T on objects active in the hierarchy (any object with includeInactive).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const auto& all = detail::ComponentRegistry();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        if (!c || c->gameObject()->isTemplate()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) return t;
    }
    return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    const auto& all = detail::ComponentRegistry();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Component* c = all[i];
        if (!c || c->gameObject()->isTemplate()) continue;
        if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    }
    return out;
}

// Component members that forward to the object.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace host
