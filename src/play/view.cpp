/*
 * Starts a routine on activation that empties the list, waits for the frame to end, then clones,
 * fills and shows the items one by one, stopping at the first clone it cannot use.
 */
#include "play/view.hpp"

#include "host/game_object.hpp"
#include "host/log.hpp"

void View::OnEnable() { StartRoutine(Gen()); }

void View::Reset() {
    for (const auto& item : items)
        if (Item* i = item.get()) host::Destroy(i->gameObject());
    items = {};
}

host::Routine View::Gen() {
    Reset();
    co_await host::EndOfFrame{};
    std::optional<std::vector<std::any>> data = GetData();
    // No value leaves the list empty, because Reset has already run.
    if (!data) co_return;
    for (const std::any& entry : *data) {
        host::GameObject* clone = itemTemplate.Instantiate(parent.get());
        if (!clone) co_return;
        Item* item = clone->GetComponent<Item>();
        if (!item) {
            host::Log::Error("View: the item template carries no Item");
            host::Destroy(clone);
            co_return;
        }
        item->UpdateUI(entry);
        clone->SetActive(true);
        items.push_back(host::Handle<Item>(item));
    }
}
