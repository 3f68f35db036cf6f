/*
 * Draws the tile pictures as RGBA images, layer upon layer on a Canvas, from signed distance
 * shapes. A symbol face starts as an entry in Symbols(), whose make function builds the shape that
 * SymbolFace then paints as shadow, outline, body and gloss. Emoji faces skip the shapes and scale
 * ready-made glyphs into the same square. Both face lists begin with a blank image, so a face's
 * number is its index. The backing and the markers are drawn to one tile size, so they can be laid
 * over each other.
 */
#include "app/generated/tile_art.hpp"

#include <cmath>
#include <functional>

namespace app::generated {

using host::Color;
using host::Vec2;
namespace s = shape;

namespace {

constexpr float kC = kFaceSize / 2.0f;
const Vec2 kCentre{kC, kC};

// The shape is held as a function, so the table stores recipes and a shape is built when
// SymbolFace asks for it.
struct SymbolSpec {
    std::uint32_t colour;
    std::function<Sdf()> make;
};

// Traces the well-known parametric heart curve in 72 points, 5 degrees apart. The loop stops short
// of the full turn, whose point would repeat the first. The curve has y pointing up and the image
// has it pointing down, hence the minus on y. With scale 2.75 the heart is 2 * 16 * 2.75 = 88
// pixels wide and its tip lies 17 * 2.75, about 47, below c.
Sdf Heart(Vec2 c, float scale) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 72; ++i) {
        const float t = 2.0f * host::kPi * static_cast<float>(i) / 72.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        pts.push_back({c.x + x * scale, c.y - y * scale});
    }
    return s::Polygon(std::move(pts));
}

// The 18 symbols, face 1 first. Outlines of neighbouring faces differ in shape first; the
// colours add a second cue for those who see them.
const std::vector<SymbolSpec>& Symbols() {
    // The position in this list decides the face number: entry 0 becomes face 1. Inserting or
    // reordering entries therefore changes the picture behind each later number, and the count has
    // to stay at kFaceCount - 1.
    static const std::vector<SymbolSpec> specs = {
        {0xE53935, [] { return s::Circle(kCentre, 42); }},  // circle
        {0x1E63D6,
         [] {
             return s::Box(kCentre, {38, 38}, 6);
         }},  // square
        {0xFDD835,
         [] {
             return s::Offset(s::Regular({kC, kC + 8}, 44, 3), 4);
         }},                                                                  // triangle
        {0x2E9E44, [] { return s::Offset(s::Regular(kCentre, 44, 4), 2); }},  // diamond
        {0xFB8C00,
         [] {
             return s::Offset(s::Star({kC, kC + 3}, 48, 20, 5), 2);
         }},  // star
        {0xF06292,
         [] {
             return Heart({kC, kC + 2}, 2.75f);
         }},                                                                      // heart
        {0x8E24AA, [] { return s::Offset(s::Regular(kCentre, 42, 6, 30), 2); }},  // hexagon
        {0x00897B,
         [] {
             return s::Union(s::Box(kCentre, {14, 42}, 4), s::Box(kCentre, {42, 14}, 4));
         }},  // plus
        {0x37474F,
         [] {  // cross
             return s::Union(s::Segment({32, 32}, {96, 96}, 12), s::Segment({96, 32}, {32, 96}, 12));
         }},
        {0xB39DDB,
         [] {
             // The cutting circle's centre is about 23 pixels from the disc's, so it reaches 23 +
             // 36 = 59, past the disc's 43, and opens the upper right side. Opposite, 43 - (36 -
             // 23) = 30 pixels remain at the thickest point.
             return s::Subtract(s::Circle(kCentre, 43), s::Circle({kC + 20, kC - 12}, 36));
         }},                                                         // crescent
        {0x8D5A3B, [] { return s::Arc(kCentre, 32, 12, 0, 360); }},  // ring
        {0xAFCB2F,
         [] {
             return s::Offset(s::Regular({kC, kC + 3}, 43, 5), 2);
         }},  // pentagon
        {0x8E1B1B,
         [] {  // arrow
             return s::Offset(s::Polygon({{64, 18}, {104, 60}, {80, 60}, {80, 108}, {48, 108}, {48, 60}, {24, 60}}), 2);
         }},
        {0xFFB300,
         [] {  // lightning
             return s::Offset(s::Polygon({{76, 12}, {34, 72}, {60, 72}, {50, 116}, {96, 50}, {69, 50}, {84, 12}}), 1);
         }},
        {0x00A5E0,
         [] {  // drop
             // The polygon's lower corners lie on the circle: 27.5 across and 12 up from its
             // centre is a distance of 30. Moving one without the other leaves a step in the
             // outline.
             return s::Union(s::Circle({kC, 80}, 30), s::Polygon({{64, 12}, {91.5f, 68}, {36.5f, 68}}));
         }},
        {0x90A4AE, [] { return s::Offset(s::Star(kCentre, 50, 14, 4), 2); }},  // sparkle
        {0x827717,
         [] {  // dome
             // The box spans y 36 to 84 and so keeps the upper half of the circle. The base starts
             // at that same 84 and has the same half width, 46.
             return s::Union(s::Intersect(s::Circle({kC, 84}, 46), s::Box({kC, 60}, {50, 24})),
                             s::Box({kC, 92}, {46, 8}, 3));
         }},
        {0x1B5E20,
         [] {  // clover
             Sdf leaves = s::Union(s::Circle({64, 40}, 20), s::Union(s::Circle({41, 70}, 20), s::Circle({87, 70}, 20)));
             // The disc of radius 14 fills the gap the three leaves leave between them; the stem
             // starts inside it.
             return s::Union(s::Union(leaves, s::Circle({64, 62}, 14)), s::Segment({64, 66}, {72, 112}, 6));
         }},
    };
    return specs;
}

RgbaImage SymbolFace(const SymbolSpec& spec) {
    Canvas c(kFaceSize, kFaceSize);
    const Sdf shape = spec.make();
    const Color base = Hex(spec.colour);
    // Sampling the shape at a point shifted back by (2, 4) moves the shadow 2 right and 4 down.
    // The lambda holds a reference to the local shape, so it must not outlive this function.
    const Sdf shadow = [&shape](Vec2 p) { return shape({p.x - 2.0f, p.y - 4.0f}); };
    c.FillSoft(shadow, Color(0, 0, 0, 0.30f), 5.0f);
    // The grown shape is painted first and the body covers its middle, which leaves a rim 3 pixels
    // wide.
    c.Fill(s::Offset(shape, 3.0f), Shade(base, -0.55f));  // outline
    c.Fill(shape, VerticalGradient(Shade(base, 0.28f), Shade(base, -0.12f), 14.0f, 114.0f));
    // A soft gloss on the upper left.
    c.Fill(s::Intersect(s::Offset(shape, -5.0f), s::Circle({46, 38}, 34)), Color(1, 1, 1, 0.22f));
    return c.ToImage();
}

}  // namespace

const std::vector<EmojiThemeSpec>& EmojiThemes() {
    // Each list needs exactly 18 code points. A longer one fails to compile, but a shorter one
    // compiles and leaves zeros at the end of the array.
    static const std::vector<EmojiThemeSpec> themes = {
        {"fruit",
         "Fruit",
         {U'\U0001F34E', U'\U0001F34A', U'\U0001F34B', U'\U0001F34C', U'\U0001F349', U'\U0001F347', U'\U0001F353',
          U'\U0001F352', U'\U0001F34D', U'\U0001F95D', U'\U0001F965', U'\U0001FAD0', U'\U0001F951', U'\U0001F346',
          U'\U0001F955', U'\U0001F33D', U'\U0001F344', U'\U0001F966'}},
        {"animals",
         "Animals",
         {U'\U0001F436', U'\U0001F431', U'\U0001F430', U'\U0001F43B', U'\U0001F43C', U'\U0001F428', U'\U0001F42F',
          U'\U0001F42E', U'\U0001F437', U'\U0001F438', U'\U0001F435', U'\U0001F414', U'\U0001F427', U'\U0001F419',
          U'\U0001F984', U'\U0001F41D', U'\U0001F422', U'\U0001F98B'}},
    };
    return themes;
}

std::vector<RgbaImage> SymbolFaces() {
    std::vector<RgbaImage> faces;
    // The blank face 0 keeps index and face number equal, so the symbols land on 1 to 18.
    faces.emplace_back(kFaceSize, kFaceSize);
    for (const SymbolSpec& spec : Symbols()) faces.push_back(SymbolFace(spec));
    return faces;
}

std::vector<RgbaImage> EmojiFaces(const std::vector<RgbaImage>& glyphs) {
    std::vector<RgbaImage> faces;
    faces.emplace_back(kFaceSize, kFaceSize);
    constexpr float kBox = 100.0f;
    for (const RgbaImage& g : glyphs) {
        Canvas c(kFaceSize, kFaceSize);
        // The smaller ratio makes the longer side 100 and keeps the proportions; small glyphs are
        // enlarged. A 200 x 100 glyph gets scale 0.5, becomes 100 x 50 and sits at x 14, y 39.
        // Both sides must be above zero, as they are divisors.
        const float scale = std::min(kBox / static_cast<float>(g.width), kBox / static_cast<float>(g.height));
        const float w = static_cast<float>(g.width) * scale, h = static_cast<float>(g.height) * scale;
        const float x = kC - w / 2.0f, y = kC - h / 2.0f;
        c.Draw(g, {x + 2.0f, y + 4.0f, w, h}, Color(0, 0, 0, 0.22f));  // shadow
        c.Draw(g, {x, y, w, h});
        faces.push_back(c.ToImage());
    }
    return faces;
}

RgbaImage TileBacking() {
    Canvas c(kTileWidth, kTileHeight);
    const float cx = kTileWidth / 2.0f, cy = kTileHeight / 2.0f;
    // With these sizes the rim spans y 6 to 134, the side 9 to 133 and the face 8 to 126. The face
    // hides the side at the top and leaves 7 pixels of it at the bottom, which gives the tile its
    // thickness.
    const float hx = cx - 6.0f, hy = cy - 6.0f;  // half extents of the rim
    c.FillSoft(s::Box({cx, cy + 3}, {hx - 2, hy - 2}, 18), Color(0, 0, 0, 0.28f), 4.0f);
    c.Fill(s::Box({cx, cy}, {hx, hy}, 18), Hex(0xB59B6E));              // rim
    c.Fill(s::Box({cx, cy + 1}, {hx - 2, hy - 2}, 17), Hex(0xDCCCA8));  // side
    c.Fill(s::Box({cx, cy - 3}, {hx - 4, hy - 5}, 16),
           VerticalGradient(Hex(0xFFFEF8), Hex(0xF2E8D2), 8.0f, static_cast<float>(kTileHeight) - 10.0f));
    c.Fill(s::Outline(s::Box({cx, cy - 3}, {hx - 8, hy - 9}, 13), 1.0f), Color(1, 1, 1, 0.7f));
    return c.ToImage();
}

RgbaImage SelectionMarker() {
    Canvas c(kTileWidth, kTileHeight);
    const float cx = kTileWidth / 2.0f, cy = kTileHeight / 2.0f;
    const Vec2 centre{cx, cy};
    // An outline and not a filled box, so the tile's face stays visible through the middle.
    const Sdf frame = s::Outline(s::Box(centre, {cx - 7, cy - 7}, 19), 4.0f);
    c.FillSoft(frame, Hex(0xFF6D00, 0.55f), 5.0f);
    c.Fill(frame, Hex(0xFF9100));
    c.Fill(s::Outline(s::Box(centre, {cx - 13, cy - 13}, 14), 1.2f), Color(1, 1, 1, 0.9f));
    // Corner brackets make the marker readable without its colour.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // sx and sy pick the corner, and subtracting them along an arm points it inwards. For
            // the top left, both -1, the corner is (10, 10) and the arms end at (32, 10) and (10,
            // 32).
            const Vec2 corner{cx + sx * (cx - 10), cy + sy * (cy - 10)};
            c.Fill(s::Segment(corner, {corner.x - sx * 22, corner.y}, 5), Hex(0xE65100));
            c.Fill(s::Segment(corner, {corner.x, corner.y - sy * 22}, 5), Hex(0xE65100));
        }
    return c.ToImage();
}

RgbaImage CursorMarker() {
    Canvas c(kTileWidth, kTileHeight);
    const float cx = kTileWidth / 2.0f, cy = kTileHeight / 2.0f;
    const Vec2 centre{cx, cy};
    // This frame lies 2 pixels further out than the selection's, and its bracket arms are 4 pixels
    // longer.
    const Sdf frame = s::Outline(s::Box(centre, {cx - 5, cy - 5}, 19), 5.0f);
    c.FillSoft(frame, Hex(0x00B0FF, 0.6f), 6.0f);
    c.Fill(frame, Hex(0x40C4FF));
    c.Fill(s::Outline(s::Box(centre, {cx - 12, cy - 12}, 14), 1.5f), Color::White());
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const Vec2 corner{cx + sx * (cx - 8), cy + sy * (cy - 8)};
            c.Fill(s::Segment(corner, {corner.x - sx * 26, corner.y}, 6), Hex(0x0091EA));
            c.Fill(s::Segment(corner, {corner.x, corner.y - sy * 26}, 6), Hex(0x0091EA));
        }
    return c.ToImage();
}

RgbaImage HintMarker() {
    Canvas c(kTileWidth, kTileHeight);
    const float cx = kTileWidth / 2.0f, cy = kTileHeight / 2.0f;
    const Sdf frame = s::Outline(s::Box({cx, cy}, {cx - 9, cy - 9}, 20), 3.0f);
    c.FillSoft(frame, Hex(0x00E676, 0.75f), 9.0f);
    c.Fill(frame, Hex(0xB9F6CA));
    // Sparkles on the corners.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            // A corner of radius 20 on a frame 9 pixels in passes about 15 pixels from both edges,
            // so a star 17 pixels in sits on the curve.
            const Vec2 p{cx + sx * (cx - 17), cy + sy * (cy - 17)};
            c.FillSoft(s::Star(p, 14, 4, 4), Hex(0x00E676, 0.6f), 3.0f);
            c.Fill(s::Star(p, 12, 3, 4), Color::White());
        }
    return c.ToImage();
}

}  // namespace app::generated
