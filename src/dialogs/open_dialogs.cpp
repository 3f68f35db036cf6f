/*
 * Keeps one process-wide list of handles to the open pop-ups, oldest first. Closed, Names and Any
 * drop the handles of destroyed objects before they use the list, so no destroy callback is
 * needed.
 */
#include "dialogs/open_dialogs.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/handle.hpp"

namespace dialogs {
namespace {

std::vector<host::Handle<host::GameObject>>& List() {
    static std::vector<host::Handle<host::GameObject>> list;
    return list;
}

void Prune() {
    std::erase_if(List(), [](const host::Handle<host::GameObject>& h) { return !h; });
}

}  // namespace

void OpenDialogs::Opened(host::GameObject* popup) {
    if (!popup) return;
    // Removing the pop-up first keeps it listed once: with A and B open, Opened(A) leaves B, A.
    Closed(popup);
    List().emplace_back(popup);
}

void OpenDialogs::Closed(host::GameObject* popup) {
    Prune();
    std::erase_if(List(), [popup](const host::Handle<host::GameObject>& h) { return h.get() == popup; });
}

std::vector<std::string> OpenDialogs::Names() {
    Prune();
    std::vector<std::string> names;
    for (const auto& h : List()) names.push_back(h->name());
    return names;
}

bool OpenDialogs::Any() {
    Prune();
    return !List().empty();
}

void OpenDialogs::Clear() { List().clear(); }

}  // namespace dialogs
