/*
 * Keeps the layer names in a table per engine, where a name's position in the vector is its draw
 * order. Lookups are linear searches by name, and DrawIndex adds the fallback for names that are
 * not found.
 */
#include "host/render/sorting_layers.hpp"

#include <algorithm>
#include <set>

#include "host/engine.hpp"
#include "host/log.hpp"

namespace host {

namespace {

struct LayerTable {
    std::vector<std::string> names{"Default", "Background", "Foreground"};
    // std::less<> lets find take a string_view without building a string.
    std::set<std::string, std::less<>> warned;
};

LayerTable& Table() {
    if (Engine* e = Engine::Current()) return e->Service<LayerTable>();
    static LayerTable fallback;  // no engine: the default list, read-only in practice
    return fallback;
}

}  // namespace

const std::vector<std::string>& SortingLayers::names() { return Table().names; }

bool SortingLayers::Add(const std::string& name) {
    LayerTable& t = Table();
    if (name.empty() || IndexOf(name) >= 0) return false;
    t.names.push_back(name);
    return true;
}

bool SortingLayers::InsertBefore(const std::string& name, std::string_view before) {
    LayerTable& t = Table();
    int at = IndexOf(before);
    if (name.empty() || at < 0 || IndexOf(name) >= 0) return false;
    // Moves every layer from `at` on up by one, so indices read earlier no longer hold. Inserting
    // before "Foreground" in the starting list gives the new layer 2 and "Foreground" 3.
    t.names.insert(t.names.begin() + at, name);
    return true;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& n = Table().names;
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? -1 : static_cast<int>(it - n.begin());
}

int SortingLayers::DrawIndex(std::string_view name) {
    int i = IndexOf(name);
    if (i >= 0) return i;
    LayerTable& t = Table();
    if (t.warned.find(name) == t.warned.end()) {
        t.warned.emplace(name);
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawn in \"Default\"");
    }
    // Looked up rather than assumed to be 0, because InsertBefore can put layers below "Default".
    return std::max(IndexOf("Default"), 0);
}

}  // namespace host
