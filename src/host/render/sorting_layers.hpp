#pragma once
// Sorting layers of the current engine: a registered, extendable list of names in draw order
// (earlier layers are drawn first, below later ones). It starts as "Default", "Background",
// "Foreground". Renderers name their layer; a name that is not registered draws in "Default"
// (with a warning in the log, once per name).

#include <string>
#include <string_view>
#include <vector>

namespace host {

class SortingLayers {
public:
    static const std::vector<std::string>& names();
    // Appends a layer drawn above all others. False (and no change) when the name exists or
    // is empty.
    static bool Add(const std::string& name);
    // Inserts a layer so that it is drawn just below `before`; false when `before` is unknown
    // or the name exists or is empty.
    static bool InsertBefore(const std::string& name, std::string_view before);
    // The layer's position in the draw order; -1 when it is not registered.
    static int IndexOf(std::string_view name);

    // The draw position used for a renderer's layer name (unknown names: "Default", logged).
    static int DrawIndex(std::string_view name);
};

}  // namespace host
