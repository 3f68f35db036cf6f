#include "framework/scene_object_helper.hpp"

#include <typeinfo>

namespace {
// Exact-type matches of the type value: each entry is the object itself for host::GameObject and
// nullptr for a component (a component is not a scene object).
std::vector<host::GameObject*> MatchesOfType(std::type_index type, std::vector<host::GameObject*> all, bool firstOnly) {
    std::vector<host::GameObject*> out;
    if (type == std::type_index(typeid(host::GameObject))) {
        for (host::GameObject* o : all) {
            if (SceneObjectHelper::IsTemplate(o)) continue;
            out.push_back(o);
            if (firstOnly) break;
        }
        return out;
    }
    for (host::Component* c : host::detail::ComponentRegistry()) {
        if (!c || SceneObjectHelper::IsTemplate(c)) continue;
        if (std::type_index(typeid(*c)) != type) continue;
        out.push_back(nullptr);
        if (firstOnly) break;
    }
    return out;
}
}  // namespace

bool SceneObjectHelper::IsTemplate(const host::Object* o) {
    // A failed cast gives null and falls through to the next kind; a null argument fails both
    // casts and ends as false.
    if (const auto* go = dynamic_cast<const host::GameObject*>(o)) return IsTemplate(go);
    if (const auto* c = dynamic_cast<const host::Component*>(o)) return IsTemplate(c);
    return false;
}

std::vector<host::GameObject*> SceneObjectHelper::AllObjects() {
    host::Engine* engine = host::Engine::Current();
    return engine ? engine->objects() : std::vector<host::GameObject*>{};
}

host::GameObject* SceneObjectHelper::Find(std::string_view name) {
    for (host::GameObject* o : AllObjects()) {
        if (!IsTemplate(o) && o->name() == name) return o;
    }
    throw std::runtime_error("SceneObjectHelper: no object named " + std::string(name));
}

host::GameObject* SceneObjectHelper::FindObjectOfType(std::type_index type) {
    auto matches = MatchesOfType(type, AllObjects(), true);
    // Only an empty list throws. A component that was found comes back as nullptr, so callers must
    // not read null as "no match".
    if (matches.empty()) throw std::runtime_error(std::string("SceneObjectHelper: no object of type ") + type.name());
    return matches.front();
}

std::vector<host::GameObject*> SceneObjectHelper::FindObjectsOfType(std::type_index type) {
    return MatchesOfType(type, AllObjects(), false);
}

host::GameObject* SceneObjectHelper::FindObjectWithTag(std::string_view tag) {
    auto all = FindObjectsWithTag(tag);
    if (all.empty()) throw std::runtime_error("SceneObjectHelper: no object tagged " + std::string(tag));
    return all.front();
}

std::vector<host::GameObject*> SceneObjectHelper::FindObjectsWithTag(std::string_view tag) {
    std::vector<host::GameObject*> out;
    for (host::GameObject* o : AllObjects()) {
        if (!IsTemplate(o) && o->CompareTag(tag)) out.push_back(o);
    }
    return out;
}
