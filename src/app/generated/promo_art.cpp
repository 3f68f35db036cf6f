/*
 * Paints every picture on a canvas of its own, back to front: shadow first, then body, then
 * details, since each fill composites over what is already there. Card and Tile draw the parts
 * that several pictures share, and the remaining helpers each return one finished image. PromoArt
 * calls them and pairs each image with its resource path. No state passes between pictures, so one
 * can change without touching another.
 */
#include "app/generated/promo_art.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace app::generated {

using host::Color;
using host::Vec2;
namespace s = shape;

namespace {

// A rounded card with a top-to-bottom gradient and a soft shadow.
void Card(Canvas& c, Color top, Color bottom, float radius) {
    const float w = static_cast<float>(c.width());
    const float h = static_cast<float>(c.height());
    // The card stops 6 pixels short of each canvas edge, which leaves room for the shadow shifted
    // right and down: at 160 pixels wide it runs from 6 to 154.
    const Sdf card = s::Box({w / 2, h / 2}, {w / 2 - 6, h / 2 - 6}, radius);
    c.FillSoft(s::Box({w / 2 + 2, h / 2 + 4}, {w / 2 - 6, h / 2 - 6}, radius), Color(0, 0, 0, 0.35f), 5.0f);
    c.Fill(card, VerticalGradient(top, bottom, 6, h - 6));
    // The half-width counts to both sides of the edge, so this highlight is 3 pixels wide.
    c.Fill(s::Outline(card, 1.5f), Color(1, 1, 1, 0.35f));
}

// A tile with a star on it, as a promoted puzzle game might show.
void Tile(Canvas& c, Vec2 at, float half, Color face, float degrees) {
    // Every measure scales with `half`: at 34 the corner radius is 8.5 and the star's tips reach
    // 23.8 pixels.
    c.FillSoft(s::Box({at.x + 2, at.y + 3}, {half, half}, half * 0.25f), Color(0, 0, 0, 0.3f), 3.0f);
    c.Fill(s::Box(at, {half, half}, half * 0.25f),
           VerticalGradient(Hex(0xFFF8E7), Hex(0xE8DCC0), at.y - half, at.y + half));
    c.Fill(s::Star(at, half * 0.7f, half * 0.3f, 5, degrees), face);
}

RgbaImage MenuAd() {
    Canvas c(360, 480);
    Card(c, Hex(0x5E35B1), Hex(0x1A237E), 28);
    c.FillSoft(s::Circle({180, 200}, 120), Color(1, 1, 1, 0.10f), 60.0f);
    const Color faces[] = {Hex(0xE53935), Hex(0xFFC107), Hex(0x43A047), Hex(0x1E88E5), Hex(0xFB8C00), Hex(0x8E24AA)};
    // Centres lie 84 pixels apart and tiles are 68 wide, leaving 16-pixel gaps before the shadows.
    // With six colours for nine tiles, the third row repeats the first.
    for (int r = 0; r < 3; ++r)
        for (int col = 0; col < 3; ++col)
            Tile(c, {96.0f + col * 84.0f, 120.0f + r * 84.0f}, 34, faces[(r * 3 + col) % 6], 12.0f * (r + col));
    return c.ToImage();
}

RgbaImage ExitAd() {
    Canvas c(320, 200);
    Card(c, Hex(0x00897B), Hex(0x004D40), 22);
    const Color faces[] = {Hex(0xFFC107), Hex(0xE53935), Hex(0x1E88E5), Hex(0x43A047)};
    // Centres run 64, 128, 192, 256, so the row is centred on the 320-pixel card.
    for (int i = 0; i < 4; ++i) Tile(c, {64.0f + i * 64.0f, 92.0f}, 26, faces[i], 18.0f * i);
    return c.ToImage();
}

// Three promoted games, each a badge of its own kind.
RgbaImage Game(int which) {
    Canvas c(160, 160);
    const Color tops[] = {Hex(0xEF6C00), Hex(0x1565C0), Hex(0x2E7D32)};
    // `which` indexes the colours unchecked and must be 0 to 2; a fourth game needs a colour here
    // as well as a case below.
    Card(c, Shade(tops[which], 0.2f), Shade(tops[which], -0.3f), 30);
    const Vec2 centre{80, 80};
    switch (which) {
        case 0:  // a race car seen from the side (a chequered pattern would read as missing art)
            c.Fill(s::Box({74, 70}, {26, 14}, 10), Color(1, 1, 1, 0.95f));  // cabin
            c.Fill(s::Box({70, 72}, {16, 9}, 5), Hex(0x90CAF9));            // window
            // Drawn after the cabin, whose lower edge at y = 84 it hides, as the body starts at y
            // = 79.
            c.Fill(s::Box({80, 94}, {54, 15}, 9), Color(1, 1, 1, 0.95f));   // body
            c.Fill(s::Box({80, 94}, {54, 3}, 1), Hex(0xE53935));            // stripe
            c.Fill(s::Box({136, 84}, {4, 12}, 2), Color(1, 1, 1, 0.95f));   // spoiler
            for (float x : {50.0f, 112.0f}) {
                c.Fill(s::Circle({x, 110}, 14), Hex(0x263238));  // wheels
                c.Fill(s::Circle({x, 110}, 6), Hex(0xB0BEC5));
            }
            break;
        case 1:  // gems
            // The 30-degree turn puts a flat side on top instead of a corner.
            c.Fill(s::Regular(centre, 46, 6, 30), VerticalGradient(Hex(0x80DEEA), Hex(0x00ACC1), 34, 126));
            c.Fill(s::Regular(centre, 24, 6, 30), Color(1, 1, 1, 0.45f));
            break;
        default:  // a tree
            c.Fill(s::Box({80, 118}, {9, 18}, 3), Hex(0x6D4C41));
            c.Fill(s::Regular({80, 72}, 44, 3, -90), Hex(0xA5D6A7));
            c.Fill(s::Regular({80, 52}, 32, 3, -90), Hex(0xC8E6C9));
            break;
    }
    return c.ToImage();
}

RgbaImage PrizeWheel() {
    Canvas c(256, 256);
    const Vec2 centre{128, 128};
    c.FillSoft(s::Circle({130, 132}, 120), Color(0, 0, 0, 0.35f), 6.0f);
    c.Fill(s::Circle(centre, 122), Hex(0xFFC107));
    const Color cells[] = {Hex(0xE53935), Hex(0x1E88E5), Hex(0x43A047), Hex(0xFB8C00), Hex(0x8E24AA), Hex(0x00ACC1)};
    for (int i = 0; i < 6; ++i) {
        const float from = i * 60.0f;
        std::vector<Vec2> sector{centre};
        // Each 60-degree cell keeps one degree free at both sides, so the gold disc shows through
        // as a divider. The rim points fall at 1, 3, ... 59 degrees; the extra 0.01 in the limit
        // keeps the last one despite float rounding.
        for (float a = from + 1.0f; a <= from + 59.01f; a += 2.0f)
            sector.push_back(
                {centre.x + 112 * std::cos(a * host::kDeg2Rad), centre.y + 112 * std::sin(a * host::kDeg2Rad)});
        c.Fill(s::Polygon(std::move(sector)), cells[i]);
        const float mid = (from + 30.0f) * host::kDeg2Rad;
        c.Fill(s::Star({centre.x + 78 * std::cos(mid), centre.y + 78 * std::sin(mid)}, 14, 6, 5), Color(1, 1, 1, 0.9f));
    }
    // The hub comes after the sectors because it covers the point where they all meet.
    c.Fill(s::Circle(centre, 18), Hex(0xFFF3C4));
    c.Fill(s::Outline(s::Circle(centre, 18), 2), Hex(0xC77C02));
    return c.ToImage();
}

RgbaImage WheelPointer() {
    Canvas c(48, 64);
    c.FillSoft(s::Polygon({{6, 6}, {42, 6}, {24, 58}}), Color(0, 0, 0, 0.3f), 3.0f);
    // Growing the triangle by 2 pixels also rounds its corners, because distances outside a corner
    // are measured to the corner point.
    c.Fill(s::Offset(s::Polygon({{8, 4}, {40, 4}, {24, 54}}), 2), Hex(0xFAFAFA));
    c.Fill(s::Polygon({{14, 8}, {34, 8}, {24, 44}}), Hex(0xE53935));
    return c.ToImage();
}

}  // namespace

std::vector<NamedImage> PromoArt() {
    std::vector<NamedImage> out;
    out.push_back({"promo/menu_ad", MenuAd()});
    out.push_back({"promo/exit_ad", ExitAd()});
    // Names count from 1 while Game counts from 0.
    for (int i = 0; i < 3; ++i) out.push_back({"promo/game_" + std::to_string(i + 1), Game(i)});
    out.push_back({"ui/prize_wheel", PrizeWheel()});
    out.push_back({"ui/wheel_pointer", WheelPointer()});
    return out;
}

}  // namespace app::generated
