#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"

// Scene-object queries that search active and inactive objects and never return templates
// (objects carrying the host's template flag). The single-result queries throw
// std::runtime_error when nothing matches.
class SceneObjectHelper {
public:
    // True when the object, or the object a component is attached to, is a template.
    static bool IsTemplate(const host::GameObject* o) { return o && o->isTemplate(); }
    static bool IsTemplate(const host::Component* c) { return c && IsTemplate(c->gameObject()); }
    static bool IsTemplate(const host::Object* o);

    static host::GameObject* Find(std::string_view name);

    // The first non-template object (T = host::GameObject) or component of type T.
    template <class T>
    static T* FindObjectOfType() {
        auto all = FindObjectsOfType<T>();
        if (all.empty()) throw std::runtime_error("SceneObjectHelper: no object of the type asked for");
        return all.front();
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType() {
        std::vector<T*> out;
        if constexpr (std::is_same_v<T, host::GameObject>) {
            for (host::GameObject* o : AllObjects())
                if (!IsTemplate(o)) out.push_back(o);
        } else {
            out = host::FindObjectsOfType<T>(/*includeInactive=*/true);
        }
        return out;
    }

    // By type value: the same searches for objects whose exact type is `type` (a component
    // class, or host::GameObject), each result given as a scene object: nullptr for a component,
    // which is not a scene object itself.
    static host::GameObject* FindObjectOfType(std::type_index type);
    static std::vector<host::GameObject*> FindObjectsOfType(std::type_index type);

    static host::GameObject* FindObjectWithTag(std::string_view tag);
    static std::vector<host::GameObject*> FindObjectsWithTag(std::string_view tag);

private:
    static std::vector<host::GameObject*> AllObjects();
};

class SceneObjectExtension {
public:
    // The object's component of type T, adding one when it has none.
    template <class T>
    static T* GetOrAdd(host::GameObject* obj) {
        if (T* existing = obj->GetComponent<T>()) return existing;
        return obj->AddComponent<T>();
    }
};
