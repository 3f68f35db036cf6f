/*
 * Keeps a process-wide map from name to registered pop-up, holding plain pointers it does not own.
 * Open and Close look a name up through Present, which logs a miss, while instance looks it up
 * silently.
 */
#include "monetisation/ads/named_popups.hpp"

#include <map>

#include "host/log.hpp"

namespace named_popups {
namespace {

std::map<std::string, INamedPopup*, std::less<>>& Table() {
    static std::map<std::string, INamedPopup*, std::less<>> table;
    return table;
}

INamedPopup* Present(std::string_view name) {
    INamedPopup* popup = instance(name);
    if (!popup) host::Log::Info(std::string(name) + " not present");
    return popup;
}

}  // namespace

void Register(std::string_view name, INamedPopup* popup) {
    if (popup) Table()[std::string(name)] = popup;
}

// Erases only the instance still in the table: if B has replaced A under one name, a late call
// from A leaves B in place.
void Unregister(std::string_view name, const INamedPopup* popup) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end() && it->second == popup) table.erase(it);
}

INamedPopup* instance(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

bool Open(std::string_view name) {
    INamedPopup* popup = Present(name);
    if (popup) popup->Open();
    return popup != nullptr;
}

bool Close(std::string_view name) {
    INamedPopup* popup = Present(name);
    if (popup) popup->Close();
    return popup != nullptr;
}

}  // namespace named_popups
