#pragma once
// Tile art: the faces of the tile themes, the tile backing and the hint and selection
// markers. Every face is kFaceSize square; face 0 (the empty cell) is fully transparent. The
// backing and the markers have a real tile's proportions (kTileWidth x kTileHeight, 4:5).

#include <array>
#include <string>
#include <vector>

#include "app/generated/raster.hpp"

namespace app::generated {

inline constexpr int kFaceCount = 19;  // faces 0 to 18
inline constexpr int kFaceSize = 128;
inline constexpr int kTileWidth = 112;
inline constexpr int kTileHeight = 140;

struct EmojiThemeSpec {
    const char* key;                                  // path segment: tiles/<key>/<face>
    const char* name;                                 // shown in the theme list
    std::array<char32_t, kFaceCount - 1> codePoints;  // faces 1 to 18
};

// The emoji themes, in theme-list order.
const std::vector<EmojiThemeSpec>& EmojiThemes();

// The symbol theme: 18 shapes, each in its own colour, so that shape alone tells them apart.
std::vector<RgbaImage> SymbolFaces();
// An emoji theme's faces from its 18 glyphs (any size; scaled to fit).
std::vector<RgbaImage> EmojiFaces(const std::vector<RgbaImage>& glyphs);

RgbaImage TileBacking();
RgbaImage SelectionMarker();
RgbaImage HintMarker();
// The keyboard cursor: a bright sky-blue frame with corner brackets, unlike the selection's orange.
RgbaImage CursorMarker();

}  // namespace app::generated
