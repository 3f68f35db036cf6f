#include "app/generated/app_icon.hpp"

#include <algorithm>

namespace app::generated {

using host::Color;
using host::Vec2;
namespace s = shape;

RgbaImage AppIcon(int size) {
    size = std::max(1, size);
    // Laid out on a 128-unit square; `u` is one unit in pixels.
    const float u = static_cast<float>(size) / 128.0f;
    auto at = [u](float x, float y) { return Vec2{x * u, y * u}; };
    Canvas c(size, size);

    // Background: a rounded square in the game's green, lit from the top.
    c.Fill(s::Box(at(64, 64), {62 * u, 62 * u}, 26 * u),
           VerticalGradient(Hex(0x2BB39B), Hex(0x0B6E5E), 2 * u, 126 * u));
    c.Fill(s::Outline(s::Box(at(64, 64), {58 * u, 58 * u}, 22 * u), std::max(0.5f, 1.0f * u)), Color(1, 1, 1, 0.18f));

    // The link between the two tiles: out of the first tile's right side, down into the second.
    const Sdf link =
        s::Union(s::Segment(at(40, 42), at(88, 42), 4.5f * u), s::Segment(at(88, 42), at(88, 86), 4.5f * u));
    c.FillSoft(link, Hex(0xFFD180, 0.7f), 5 * u);
    c.Fill(link, Hex(0xFF9100));

    // The two matching tiles, each with the same star.
    for (const Vec2 centre : {at(40, 42), at(88, 86)}) {
        const Vec2 half{23 * u, 28 * u};
        c.FillSoft(s::Box({centre.x, centre.y + 3 * u}, half, 8 * u), Color(0, 0, 0, 0.30f), 4 * u);
        c.Fill(s::Box(centre, half, 8 * u), Hex(0xB59B6E));
        c.Fill(s::Box({centre.x, centre.y - 2 * u}, {half.x - 2 * u, half.y - 2 * u}, 7 * u),
               VerticalGradient(Hex(0xFFFEF8), Hex(0xF2E8D2), centre.y - half.y, centre.y + half.y));
        const Vec2 star{centre.x, centre.y - 1 * u};
        c.Fill(s::Offset(s::Star(star, 17 * u, 7 * u, 5), 1 * u), Hex(0xE53935));
        c.Fill(s::Intersect(s::Star(star, 14 * u, 5 * u, 5), s::Circle({star.x - 5 * u, star.y - 7 * u}, 10 * u)),
               Color(1, 1, 1, 0.25f));
    }
    return c.ToImage();
}

const std::vector<int>& AppIconSizes() {
    static const std::vector<int> sizes = {16, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

}  // namespace app::generated
