/*
 * Draws the interface pictures in memory and returns them as one list of names and images. UiArt
 * is the way in: it paints the one-off pieces itself, calls the helpers for buttons, panels, bars
 * and toggles, runs the icon makers, and then appends the reward and promotional art. Icons come
 * from a table of names and drawing functions, which IconNames also reads, so the list of names
 * and the pictures stay in step. Shapes are combined first and painted afterwards, in back to
 * front order.
 */
#include "app/generated/ui_art.hpp"

#include "app/generated/promo_art.hpp"
#include "app/generated/reward_art.hpp"

#include <cmath>
#include <functional>

namespace app::generated {

using host::Color;
using host::Vec2;
namespace s = shape;

namespace {

// One tint of both button shapes; the suffix is added to the end of their image names, so it has
// to be unique in the table.
struct ButtonColour {
    const char* suffix;  // "" for the white, tintable one
    std::uint32_t rgb;
};
const ButtonColour kButtonColours[] = {
    {"", 0xF4F4F4},     {"_green", 0x43A047},  {"_blue", 0x1E88E5},   {"_orange", 0xFB8C00},
    {"_red", 0xE53935}, {"_purple", 0x8E24AA}, {"_yellow", 0xFDD835},
};

// Builds a raised button from a darker edge and a face set higher. At height 96 the edge spans y 7
// to 93 and the face 5 to 87, so 6 pixels of edge show below and none above. The 4 and 5 pixels
// taken off the half extents leave room for the shadow.
RgbaImage Button(int w, int h, float radius, Color colour) {
    Canvas c(w, h);
    const Vec2 centre{w / 2.0f, h / 2.0f};
    const Vec2 half{w / 2.0f - 4.0f, h / 2.0f - 5.0f};
    c.FillSoft(s::Box({centre.x, centre.y + 3}, half, radius), Color(0, 0, 0, 0.30f), 4.0f);
    c.Fill(s::Box({centre.x, centre.y + 2}, half, radius), Shade(colour, -0.38f));  // the edge below
    const Sdf face = s::Box({centre.x, centre.y - 2}, {half.x, half.y - 2}, radius - 1);
    c.Fill(face, VerticalGradient(Shade(colour, 0.30f), Shade(colour, -0.06f), 4.0f, static_cast<float>(h) - 8));
    // The gloss is the face shrunk by 3 pixels and cut to the upper half of the image. The box is
    // twice as wide as the image so that its sides do not cut the gloss.
    c.Fill(s::Intersect(s::Offset(face, -3.0f), s::Box({centre.x, h * 0.25f}, {static_cast<float>(w), h * 0.25f})),
           Color(1, 1, 1, 0.20f));
    c.Fill(s::Outline(face, 1.0f), Shade(colour, -0.45f).WithAlpha(0.6f));
    return c.ToImage();
}

RgbaImage Panel(int w, int h) {
    Canvas c(w, h);
    const Vec2 centre{w / 2.0f, h / 2.0f};
    const Vec2 half{w / 2.0f - 8.0f, h / 2.0f - 8.0f};
    c.FillSoft(s::Box({centre.x, centre.y + 4}, half, 36), Color(0, 0, 0, 0.35f), 7.0f);
    c.Fill(s::Box(centre, half, 36), VerticalGradient(Hex(0x3D74B8), Hex(0x234C86), 0.0f, static_cast<float>(h)));
    // Covers all but a 9 pixel band of the blue box, which remains as the frame. The corner radius
    // shrinks with it, from 36 to 28, so the band keeps about the same width around the corners.
    c.Fill(s::Box(centre, {half.x - 9, half.y - 9}, 28),
           VerticalGradient(Hex(0xFFFDF7), Hex(0xF2E9D6), 0.0f, static_cast<float>(h)));
    return c.ToImage();
}

RgbaImage Ribbon(int w, int h) {
    Canvas c(w, h);
    const Vec2 centre{w / 2.0f, h / 2.0f};
    c.FillSoft(s::Box({centre.x, centre.y + 3}, {w / 2.0f - 6, h / 2.0f - 8}, 22), Color(0, 0, 0, 0.3f), 4.0f);
    c.Fill(s::Box(centre, {w / 2.0f - 6, h / 2.0f - 8}, 22),
           VerticalGradient(Hex(0xFFB74D), Hex(0xF57C00), 6.0f, static_cast<float>(h) - 6));
    c.Fill(s::Outline(s::Box(centre, {w / 2.0f - 12, h / 2.0f - 14}, 16), 1.2f), Color(1, 1, 1, 0.45f));
    return c.ToImage();
}

RgbaImage Bar(int w, int h, bool fill) {
    Canvas c(w, h);
    const Vec2 centre{w / 2.0f, h / 2.0f};
    // Half the height less the margin of 2, which makes the ends half circles. For height 36 it is
    // 16, the same as the half height of the body.
    const float r = h / 2.0f - 2.0f;
    if (fill) {
        const Sdf body = s::Box(centre, {w / 2.0f - 2, h / 2.0f - 2}, r);
        c.Fill(body, VerticalGradient(Hex(0xC5E1A5), Hex(0x43A047), 2.0f, static_cast<float>(h) - 2));
        c.Fill(s::Intersect(s::Offset(body, -3.0f), s::Box({centre.x, h * 0.3f}, {static_cast<float>(w), h * 0.18f})),
               Color(1, 1, 1, 0.35f));
    } else {
        // The trough is one pixel larger on each side than the fill, so a fill drawn over it at
        // full size leaves a thin border.
        c.Fill(s::Box(centre, {w / 2.0f - 1, h / 2.0f - 1}, r + 1), Color(0.05f, 0.08f, 0.15f, 0.55f));
        c.Fill(s::Outline(s::Box(centre, {w / 2.0f - 2, h / 2.0f - 2}, r), 1.0f), Color(1, 1, 1, 0.35f));
    }
    return c.ToImage();
}

RgbaImage Toggle(bool on) {
    Canvas c(128, 64);
    const Color body = on ? Hex(0x43A047) : Hex(0x9E9E9E);
    // The two shades run the other way from a button's, from dark to light, so the track looks
    // sunk in.
    c.Fill(s::Box({64, 32}, {60, 28}, 28), VerticalGradient(Shade(body, -0.2f), Shade(body, 0.15f), 4, 60));
    // The knob stands 28 pixels to either side of the middle, 64, and keeps 10 pixels between its
    // rim and the end of the track.
    const Vec2 knob{on ? 92.0f : 36.0f, 32.0f};
    c.FillSoft(s::Circle({knob.x, knob.y + 2}, 22), Color(0, 0, 0, 0.3f), 3.0f);
    c.Fill(s::Circle(knob, 22), VerticalGradient(Color::White(), Hex(0xE6E6E6), 10, 54));
    return c.ToImage();
}

// Icons are white on transparent (tint them), with a faint shadow so they read on light
// backgrounds too.
RgbaImage Icon(const Sdf& shape, Color colour = Color::White()) {
    // The icon shapes are all given in the coordinates of this 96 x 96 canvas, with the middle at
    // (48, 48). Another size would need every shape scaled.
    Canvas c(96, 96);
    const Sdf shadow = [&shape](Vec2 p) { return shape({p.x - 1.5f, p.y - 2.5f}); };
    c.FillSoft(shadow, Color(0, 0, 0, 0.30f), 3.0f);
    c.Fill(shape, colour);
    return c.ToImage();
}

// Shared by the two sound icons, so the speaker stays put when one replaces the other. It ends at
// about x 52 and leaves the right side for the waves or the cross.
Sdf Speaker() { return s::Offset(s::Polygon({{14, 38}, {30, 38}, {50, 20}, {50, 76}, {30, 58}, {14, 58}}), 2); }

Sdf Note() {
    Sdf heads = s::Union(s::Circle({33, 70}, 12), s::Circle({69, 62}, 12));
    Sdf stems = s::Union(s::Segment({43, 70}, {43, 24}, 4), s::Segment({79, 62}, {79, 16}, 4));
    // The beam runs from x 39 to 83, the outer sides of the two stems (43 - 4 and 79 + 4), so
    // nothing sticks out at its ends.
    return s::Union(s::Union(heads, stems), s::Polygon({{39, 20}, {83, 10}, {83, 24}, {39, 34}}));
}

// Cuts a wide channel out of the icon and then lays the thinner slash in it, which leaves a gap of
// 5.5 pixels on either side. Icon paints in one colour, so without the gap the slash would merge
// with the shape. The cut must come first, or it would remove the slash too.
Sdf Slashed(const Sdf& icon) {
    const Sdf slash = s::Segment({18, 18}, {80, 80}, 4.5f);
    return s::Union(s::Subtract(icon, s::Segment({18, 18}, {80, 80}, 10)), slash);
}

Sdf Lock() {
    Sdf body = s::Box({48, 62}, {29, 23}, 5);
    // Angles grow clockwise on screen because y points down, so 180 to 360 is the upper half. The
    // legs stand at 48 - 17 and 48 + 17, where the arc ends, and run down to y 50, well inside the
    // body, whose top is at 39.
    Sdf shackle = s::Union(s::Arc({48, 38}, 17, 5, 180, 360),
                           s::Union(s::Segment({31, 38}, {31, 50}, 5), s::Segment({65, 38}, {65, 50}, 5)));
    Sdf keyhole = s::Union(s::Circle({48, 58}, 6), s::Box({48, 68}, {3, 8}, 1));
    return s::Subtract(s::Union(body, shackle), keyhole);
}

Sdf Gear() {
    std::vector<Vec2> pts;
    const Vec2 c{48, 48};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f;
        // Each tooth takes four points: its tip from -9 to 9 degrees at radius 40, then the valley
        // from 14 to 31 at radius 30. The next tip starts at 45 - 9 = 36, so both flanks slope
        // over 5 degrees. The angles must keep rising, or the outline would cross itself.
        for (auto [da, r] : {std::pair{-9.0f, 40.0f}, {9.0f, 40.0f}, {14.0f, 30.0f}, {31.0f, 30.0f}}) {
            const float rad = (a + da) * host::kDeg2Rad;
            pts.push_back({c.x + r * std::cos(rad), c.y + r * std::sin(rad)});
        }
    }
    // The hole is cut after the outline is grown, so it keeps its radius of 12.
    return s::Subtract(s::Offset(s::Polygon(std::move(pts)), 1.5f), s::Circle(c, 12));
}

// The width is measured from the axis to one side, so the base is twice as wide. A tip at (88, 28)
// with dir (1, 0), length 20 and width 13 gives base corners at (68, 41) and (68, 15). The length
// of dir does not matter, but it must not be zero.
Sdf Arrowhead(Vec2 tip, Vec2 dir, float length, float width) {
    const Vec2 d = dir.normalized();
    const Vec2 n{-d.y, d.x};
    const Vec2 base = tip - d * length;
    return s::Polygon({tip, base + n * width, base - n * width});
}

// Pairs each icon's name with a function that draws it, so the names can be read without drawing.
// Functions that need the centre capture c by value, because they run after this function has
// returned and its locals are gone.
std::vector<std::pair<std::string, std::function<RgbaImage()>>> IconMakers() {
    const Vec2 c{48, 48};
    return {
        {"home",
         [] {
             Sdf roof = s::Offset(s::Polygon({{48, 12}, {88, 48}, {8, 48}}), 1);
             Sdf body = s::Box({48, 64}, {27, 22}, 3);
             // The door reaches y 88, below the body's lower edge at 86, so it is open at the
             // bottom.
             return Icon(s::Subtract(s::Union(roof, body), s::Box({48, 76}, {8, 12}, 2)));
         }},
        {"pause",
         [] {
             return Icon(s::Union(s::Box({33, 48}, {9, 30}, 3), s::Box({63, 48}, {9, 30}, 3)));
         }},
        {"play",
         [] {
             return Icon(s::Offset(s::Polygon({{32, 18}, {80, 48}, {32, 78}}), 3));
         }},
        {"hint",
         [] {
             Sdf bulb = s::Union(s::Circle({48, 38}, 25), s::Box({48, 62}, {12, 8}, 2));
             // The pieces end at y 70 and 81 and the next ones start at 73 and 83; these gaps show
             // as the rings of the bulb's base.
             bulb = s::Union(bulb, s::Box({48, 77}, {10, 4}, 2));
             return Icon(s::Union(bulb, s::Box({48, 86}, {6, 3}, 2)));
         }},
        {"shuffle",
         [] {
             Sdf a = s::Union(s::Segment({14, 28}, {30, 28}, 5), s::Segment({30, 28}, {62, 68}, 5));
             a = s::Union(a, s::Segment({62, 68}, {72, 68}, 5));
             Sdf b = s::Union(s::Segment({14, 68}, {30, 68}, 5), s::Segment({30, 68}, {62, 28}, 5));
             b = s::Union(b, s::Segment({62, 28}, {72, 28}, 5));
             // The heads begin at x 68 while the shafts run to 72, so they overlap and no seam
             // shows.
             Sdf heads = s::Union(Arrowhead({88, 28}, {1, 0}, 20, 13), Arrowhead({88, 68}, {1, 0}, 20, 13));
             return Icon(s::Union(s::Union(a, b), heads));
         }},
        {"time",
         [c] {
             Sdf face = s::Arc(c, 34, 5, 0, 360);
             return Icon(s::Union(face, s::Union(s::Segment(c, {48, 24}, 4.5f), s::Segment(c, {65, 56}, 4.5f))));
         }},
        {"sound_on",
         [] {
             Sdf waves = s::Union(s::Arc({50, 48}, 16, 4, -45, 45), s::Arc({50, 48}, 30, 4, -48, 48));
             return Icon(s::Union(Speaker(), waves));
         }},
        {"sound_off",
         [] {
             Sdf cross = s::Union(s::Segment({62, 36}, {84, 60}, 4.5f), s::Segment({84, 36}, {62, 60}, 4.5f));
             return Icon(s::Union(Speaker(), cross));
         }},
        {"music_on", [] { return Icon(Note()); }},
        {"music_off", [] { return Icon(Slashed(Note())); }},
        {"close",
         [] {
             return Icon(s::Union(s::Segment({24, 24}, {72, 72}, 8), s::Segment({72, 24}, {24, 72}, 8)));
         }},
        {"back",
         [] {
             return Icon(
                 s::Offset(s::Polygon({{12, 48}, {44, 18}, {44, 37}, {84, 37}, {84, 59}, {44, 59}, {44, 78}}), 2));
         }},
        {"lock", [] { return Icon(Lock()); }},
        {"lock_dark", [] { return Icon(Lock(), Hex(0x455A64)); }},
        {"star",
         [] {
             return Icon(s::Offset(s::Star({48, 51}, 40, 17, 5), 2));
         }},
        {"coin",
         [c] {
             // Drawn on its own canvas because Icon fills a shape with a single colour and the
             // coin needs several layers.
             Canvas k(96, 96);
             k.FillSoft(s::Circle({49.5f, 50.5f}, 38), Color(0, 0, 0, 0.3f), 3.0f);
             k.Fill(s::Circle(c, 38), Hex(0xC77C02));
             k.Fill(s::Circle(c, 35), VerticalGradient(Hex(0xFFE082), Hex(0xFFA000), 14, 82));
             k.Fill(s::Arc(c, 26, 2.5f, 0, 360), Hex(0xE69500));
             k.Fill(s::Offset(s::Star(c, 16, 7, 5), 1), Hex(0xFFF3C4));
             return k.ToImage();
         }},
        {"theme",
         [] {
             Sdf a = s::Union(s::Box({30, 30}, {15, 15}, 5), s::Box({66, 30}, {15, 15}, 5));
             Sdf b = s::Union(s::Box({30, 66}, {15, 15}, 5), s::Circle({66, 66}, 16));
             return Icon(s::Union(a, b));
         }},
        {"settings", [] { return Icon(Gear()); }},
        {"check",
         [] {
             return Icon(s::Union(s::Segment({20, 50}, {40, 70}, 8), s::Segment({40, 70}, {78, 28}, 8)));
         }},
        {"restart",
         [c] {
             const float a = 320.0f * host::kDeg2Rad;
             const Vec2 end{c.x + 30 * std::cos(a), c.y + 30 * std::sin(a)};
             // The direction in which the arc is travelling at its end, at right angles to the
             // radius. At 320 degrees the end is about (71, 29) and dir about (0.64, 0.77), down
             // and to the right. The tip goes 12 pixels beyond the end and the head is 24 long, so
             // it is centred on the end.
             const Vec2 dir{-std::sin(a), std::cos(a)};
             return Icon(s::Union(s::Arc(c, 30, 6, 30, 320), Arrowhead(end + dir * 12.0f, dir, 24, 15)));
         }},
        {"plus",
         [c] {
             return Icon(s::Union(s::Box(c, {9, 34}, 3), s::Box(c, {34, 9}, 3)));
         }},
        {"trophy",
         [] {
             Sdf cup = s::Offset(s::Polygon({{24, 14}, {72, 14}, {66, 46}, {48, 56}, {30, 46}}), 2);
             Sdf handles = s::Union(s::Arc({24, 30}, 12, 4, 90, 270), s::Arc({72, 30}, 12, 4, -90, 90));
             Sdf stand = s::Union(s::Box({48, 64}, {5, 9}), s::Box({48, 80}, {21, 6}, 2));
             return Icon(s::Union(s::Union(cup, handles), stand));
         }},
        {"video",
         [c] {
             return Icon(s::Subtract(s::Box(c, {38, 28}, 8), s::Polygon({{40, 34}, {62, 48}, {40, 62}})));
         }},
    };
}

}  // namespace

const std::vector<std::string>& IconNames() {
    // Built on the first call and kept, in the order of IconMakers. No icon is drawn for it.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, make] : IconMakers()) n.push_back(name);
        return n;
    }();
    return names;
}

// Draws everything anew on each call, so a caller should keep the result.
std::vector<NamedImage> UiArt() {
    std::vector<NamedImage> out;
    {
        Canvas white(8, 8);
        // The box reaches from -4 to 12, well past the image, so its softened edges fall outside
        // and every pixel is solid white. The background below uses an oversized box for the same
        // reason.
        white.Fill(s::Box({4, 4}, {8, 8}), Color::White());
        out.push_back({"ui/white", white.ToImage()});
    }
    {
        Canvas bg(180, 320);
        bg.Fill(s::Box({90, 160}, {200, 200}), VerticalGradient(Hex(0x4F93CF), Hex(0x1B3B6E), 0, 320));
        // A few faint discs of light.
        const struct {
            Vec2 p;
            float r;
            float a;
        } discs[] = {{{30, 40}, 34, 0.07f}, {{150, 90}, 46, 0.05f}, {{60, 210}, 52, 0.04f}, {{160, 280}, 30, 0.06f}};
        // The solid part takes 0.6 of the radius and the soft edge 0.4, so a disc of 34 is solid
        // to about 20 and fades out by 34.
        for (const auto& d : discs) bg.FillSoft(s::Circle(d.p, d.r * 0.6f), Color(1, 1, 1, d.a), d.r * 0.4f);
        out.push_back({"ui/background", bg.ToImage()});
    }
    for (const ButtonColour& bc : kButtonColours) {
        out.push_back({std::string("ui/button") + bc.suffix, Button(256, 96, 32, Hex(bc.rgb))});
        out.push_back({std::string("ui/button_round") + bc.suffix, Button(112, 112, 52, Hex(bc.rgb))});
    }
    out.push_back({"ui/panel", Panel(400, 480)});
    out.push_back({"ui/panel_header", Ribbon(360, 88)});
    {
        Canvas hud(720, 140);
        // The box starts at y -76, so its upper corners lie above the image and just the lower
        // ones, ending at y 136, appear rounded.
        hud.Fill(s::Box({360, 30}, {360, 106}, 40), Color(0.07f, 0.13f, 0.27f, 0.78f));
        hud.Fill(s::Outline(s::Box({360, 30}, {356, 104}, 38), 1.0f), Color(1, 1, 1, 0.18f));
        out.push_back({"ui/hud_bar", hud.ToImage()});
    }
    {
        Canvas frame(400, 400);
        frame.Fill(s::Box({200, 200}, {196, 196}, 28), Color(1, 1, 1, 0.14f));
        frame.Fill(s::Outline(s::Box({200, 200}, {194, 194}, 26), 1.5f), Color(1, 1, 1, 0.35f));
        out.push_back({"ui/board_frame", frame.ToImage()});
    }
    out.push_back({"ui/bar_back", Bar(400, 36, false)});
    out.push_back({"ui/bar_fill", Bar(400, 36, true)});
    out.push_back({"ui/toggle_on", Toggle(true)});
    out.push_back({"ui/toggle_off", Toggle(false)});
    {
        Canvas circle(128, 128);
        circle.Fill(s::Circle({64, 64}, 62), Color::White());
        out.push_back({"ui/circle", circle.ToImage()});
        Canvas glow(128, 128);
        // The core of 8 and the fade of 56 add up to 64, half the image, so the glow runs out at
        // the border without a visible edge.
        glow.FillSoft(s::Circle({64, 64}, 8), Color::White(), 56);
        out.push_back({"ui/glow", glow.ToImage()});
    }
    for (auto& [name, make] : IconMakers()) out.push_back({"ui/icon/" + name, make()});
    // Moving the images takes over their pixels instead of copying them.
    for (NamedImage& art : RewardArt()) out.push_back(std::move(art));
    for (NamedImage& art : PromoArt()) out.push_back(std::move(art));
    return out;
}

}  // namespace app::generated
