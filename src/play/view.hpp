#pragma once

#include <any>
#include <optional>
#include <vector>

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/resources.hpp"
#include "host/routine.hpp"

namespace host {
class GameObject;
}

// One entry of a list view: shows one data object.
class Item : public host::Component {
public:
    virtual void UpdateUI(const std::any& data) = 0;
};

// A generic list view. Every time it becomes active it rebuilds its items: the old ones are
// destroyed at once, and at the end of that frame one clone of `itemTemplate` is made under
// `parent` for every data object GetData() returns, in order.
class View : public host::Component {
public:
    host::Template itemTemplate;            // designer: carries an Item
    host::Handle<host::GameObject> parent;  // designer: where the items go
    std::vector<host::Handle<Item>> items;

    // The data to show; nothing to show none at all.
    virtual std::optional<std::vector<std::any>> GetData() = 0;

    void OnEnable() override;
    void Reset();
    host::Routine Gen();
};
