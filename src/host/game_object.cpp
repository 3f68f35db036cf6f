/*
 * Keeps an object's parent and child links and its component list, and leaves object creation,
 * component registration and activation to the engine. A link is stored on both sides, as parent_
 * and as an entry in the parent's children_, so the two must change together. SetActive and
 * SetParent update the object's own fields first and then call ActivationChanged.
 */
#include "host/game_object.hpp"

#include <algorithm>

#include "host/engine.hpp"
#include "host/log.hpp"

namespace host {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = parent ? *parent->engine_ : Engine::Require("GameObject::Create");
    return engine.NewObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // A remembered "none" would otherwise hide the new component from GetComponentCached.
    lookups_.clear();
    engine_->RegisterComponent(c);
}

std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->ActivationChanged(this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Linking under a descendant would close a cycle, and the walks up to the root would never
    // end.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("SetParent: '" + name_ + "' cannot be placed under itself or one of its children");
            return;
        }
    }
    if (parent && parent->engine_ != engine_) {
        Log::Error("SetParent: '" + name_ + "' and its new parent belong to different engines");
        return;
    }
    // Read while the old parent is still linked, since the world values depend on it.
    const Vec3 worldPos = transform_.position();
    const Vec3 worldEuler = transform_.eulerAngles();
    const Vec3 worldScale = transform_.lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        transform_.SetPosition(worldPos);
        transform_.SetEulerAngles(worldEuler);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis gives 0
        // instead of a division by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    }
    // The new parent may differ in activity, even though activeSelf_ is unchanged.
    engine_->ActivationChanged(this);
}

void GameObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    siblings.push_back(this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::DontDestroyOnLoad() { root()->survives_ = true; }

// Reads the current root's flag, so a marked object later placed under an unmarked root no longer
// survives.
bool GameObject::survivesSceneLoads() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->survives_;
}

}  // namespace host
