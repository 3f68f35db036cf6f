#pragma once
// Colour emoji glyphs for the emoji tile themes. Built with the SDL backend they come from
// SDL_ttf and the colour emoji font; without it there are none and the themes fall back to
// the symbol faces.

#include <string>
#include <vector>

#include "app/generated/raster.hpp"

namespace app::generated {

// The system's colour emoji font, empty when there is none (or no emoji support is built in).
std::string DefaultEmojiFontPath();
// Whether this build can render colour emoji at all (it has SDL_ttf).
bool EmojiBuiltIn();

// One image per code point at the font's bitmap size. False, with `why` set, when the font is
// missing, lacks a glyph or does not render in colour (or emoji support is not built in).
bool LoadEmojiGlyphs(const std::string& fontPath, const std::vector<char32_t>& codePoints, std::vector<RgbaImage>& out,
                     std::string& why);

}  // namespace app::generated
