#pragma once
// Interface art: buttons, panels, bars, switches, icons and plain shapes. Each comes with
// its sprite path; the sizes are the sprites' native pixel sizes (documented in art.md).

#include <string>
#include <utility>
#include <vector>

#include "app/generated/raster.hpp"

namespace app::generated {

struct NamedImage {
    std::string path;
    RgbaImage image;
};

// Every interface sprite, path first.
std::vector<NamedImage> UiArt();
// The icon names under ui/icon/.
const std::vector<std::string>& IconNames();

}  // namespace app::generated
