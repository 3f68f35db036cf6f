#pragma once
// Colour emoji glyphs as plain RGBA pixels, for art made at start-up. The font is a colour
// bitmap font (Noto Color Emoji) opened at its bitmap size; glyphs come out at that size and
// the caller scales them. Needs SDL_ttf only, not a window.

#include <cstdint>
#include <string>
#include <vector>

namespace host::sdl {

struct GlyphImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom
};

// The system's Noto Color Emoji file (through fontconfig), empty when there is none.
std::string DefaultEmojiFontPath();

// Renders one glyph per code point. Fails (false, with `error` saying why) when the font
// cannot be opened, lacks one of the glyphs or renders it without colour; `out` is then
// empty. `pixelSize` is the font's bitmap size (109 for Noto Color Emoji).
bool RenderEmojiGlyphs(const std::string& fontPath, const std::vector<char32_t>& codePoints, int pixelSize,
                       std::vector<GlyphImage>& out, std::string& error);

}  // namespace host::sdl
