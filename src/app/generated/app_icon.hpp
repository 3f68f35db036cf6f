#pragma once
// The game's icon: two matching tiles joined by a link, on a rounded square. Drawn from
// shapes at any size, so each size is drawn rather than scaled. The window shows it at run
// time, and the build renders the installed theme icons (hicolor PNGs) from it with the
// twinlink-icons tool.

#include <vector>

#include "app/generated/raster.hpp"

namespace app::generated {

// The icon, `size` pixels square (at least 1).
RgbaImage AppIcon(int size);

// The sizes installed into the hicolor icon theme (tools/icons.cmake lists the same).
const std::vector<int>& AppIconSizes();

}  // namespace app::generated
