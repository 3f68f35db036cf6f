/*
 * Computes, for each destination pixel, which source pixels its box overlaps and by how much, then
 * scales those overlaps to sum to 1.
 */
#include "host/render/box_filter.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace host {

std::vector<std::vector<BoxFilterTap>> BoxFilterTaps(int offset, int source, int dest) {
    std::vector<std::vector<BoxFilterTap>> taps(static_cast<std::size_t>(std::max(dest, 0)));
    if (source <= 0 || dest <= 0) return taps;
    const float scale = static_cast<float>(source) / static_cast<float>(dest);
    // Halving 4 pixels to 2 gives scale 2 and half 1, so pixel 0 covers 0 to 2: two taps of 0.5.
    const float half = std::max(scale, 1.0f) * 0.5f;
    for (int d = 0; d < dest; ++d) {
        const float centre = (static_cast<float>(d) + 0.5f) * scale;
        const float lo = centre - half, hi = centre + half;
        float total = 0.0f;
        for (int i = static_cast<int>(std::floor(lo)); i < static_cast<int>(std::ceil(hi)); ++i) {
            const float w = std::min(hi, static_cast<float>(i + 1)) - std::max(lo, static_cast<float>(i));
            if (w <= 0.0f) continue;
            // Clamping can repeat an index: for 2 pixels enlarged to 4, pixel 0 spans -0.25 to
            // 0.75 and gets weights 0.25 and 0.75, both on source pixel 0.
            taps[d].push_back({offset + std::clamp(i, 0, source - 1), w});
            total += w;
        }
        for (BoxFilterTap& t : taps[d]) t.weight /= total;
    }
    return taps;
}

}  // namespace host
