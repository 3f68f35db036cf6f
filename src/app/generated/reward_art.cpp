/*
 * Paints the reward pictures with layered canvas fills, each on its own canvas, and returns them
 * with their resource paths. Within a picture the order of the fills is the stacking order, so
 * moving a line changes what covers what.
 */
#include "app/generated/reward_art.hpp"

#include <cmath>

namespace app::generated {

using host::Color;
using host::Vec2;
namespace s = shape;

namespace {

RgbaImage Gift() {
    Canvas c(192, 192);
    const Color red = Hex(0xE53935);
    const Color gold = Hex(0xFFC107);
    // Shadow, box, lid.
    c.FillSoft(s::Box({98, 128}, {68, 50}, 10), Color(0, 0, 0, 0.30f), 6.0f);
    // The gradient's ends match the box's top and bottom, 126 - 50 and 126 + 50; move them
    // together. The lid, drawn next, reaches down to y = 94 and overlaps the box.
    c.Fill(s::Box({96, 126}, {62, 50}, 8), VerticalGradient(Shade(red, 0.10f), Shade(red, -0.25f), 76, 176));
    c.Fill(s::Box({96, 78}, {72, 16}, 7), VerticalGradient(Shade(red, 0.30f), Shade(red, -0.05f), 62, 94));
    // The ribbon across box and lid.
    const Paint ribbon = VerticalGradient(Shade(gold, 0.25f), Shade(gold, -0.15f), 62, 176);
    // Paint coordinates belong to the canvas, not the shape, so one ribbon paint shades box, lid
    // and bow as a single strip.
    c.Fill(s::Box({96, 126}, {13, 50}), ribbon);
    c.Fill(s::Box({96, 78}, {14, 16}), ribbon);
    // The bow: two loops and a knot.
    const Sdf loops = s::Union(s::Arc({70, 48}, 20, 7, 0, 360), s::Arc({122, 48}, 20, 7, 0, 360));
    c.Fill(loops, ribbon);
    c.Fill(s::Circle({96, 58}, 12), Shade(gold, 0.1f));
    c.Fill(s::Outline(s::Box({96, 126}, {62, 50}, 8), 1.2f), Shade(red, -0.5f).WithAlpha(0.6f));
    // A glint on the lid.
    c.Fill(s::Box({58, 72}, {14, 3}, 2), Color(1, 1, 1, 0.45f));
    return c.ToImage();
}

RgbaImage Rays() {
    Canvas c(256, 256);
    const Vec2 centre{128, 128};
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        // Rays stand 30 degrees apart and are 15 wide, so gaps and rays are equal.
        const float a = static_cast<float>(i) * 360.0f / kRays * host::kDeg2Rad;
        const float half = 7.5f * host::kDeg2Rad;
        const Vec2 p1{centre.x + 128 * std::cos(a - half), centre.y + 128 * std::sin(a - half)};
        const Vec2 p2{centre.x + 128 * std::cos(a + half), centre.y + 128 * std::sin(a + half)};
        // The fade reaches almost nothing at the triangle's straight outer side, which would
        // otherwise show as a hard edge.
        c.Fill(s::Polygon({centre, p1, p2}), RadialGradient(centre, 128, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0.0f)));
    }
    c.FillSoft(s::Circle(centre, 30), Color(1, 1, 1, 0.8f), 40.0f);
    return c.ToImage();
}

void Coin(Canvas& c, Vec2 at, float r) {
    c.FillSoft(s::Circle({at.x + 1.5f, at.y + 2.5f}, r), Color(0, 0, 0, 0.25f), 3.0f);
    c.Fill(s::Circle(at, r), Hex(0xC77C02));
    // The smaller face leaves a 3-pixel rim of the darker disc, so `r` must be above 3.
    c.Fill(s::Circle(at, r - 3), VerticalGradient(Hex(0xFFE082), Hex(0xFFA000), at.y - r, at.y + r));
    c.Fill(s::Arc(at, r * 0.68f, 2.0f, 0, 360), Hex(0xE69500));
    c.Fill(s::Offset(s::Star(at, r * 0.42f, r * 0.18f, 5), 1), Hex(0xFFF3C4));
}

RgbaImage CoinPile() {
    Canvas c(224, 176);
    const struct {
        Vec2 p;
        float r;
    } coins[] = {
        {{56, 128}, 34}, {{112, 132}, 36}, {{168, 128}, 34}, {{84, 92}, 34}, {{140, 92}, 34}, {{112, 54}, 36},
    };
    // The array runs from the bottom row to the top coin, so upper coins and their shadows fall
    // over lower ones.
    for (const auto& coin : coins) Coin(c, coin.p, coin.r);
    return c.ToImage();
}

}  // namespace

std::vector<NamedImage> RewardArt() {
    std::vector<NamedImage> out;
    out.push_back({"ui/gift", Gift()});
    out.push_back({"ui/rays", Rays()});
    out.push_back({"ui/coin_pile", CoinPile()});
    return out;
}

}  // namespace app::generated
