/*
 * Turns code points into colour glyph images through the SDL backend, or reports that there are
 * none when it is not built in. Both variants offer the same three functions, so callers need no
 * conditional code.
 */
#include "app/generated/emoji_source.hpp"

#if TWINLINK_WITH_SDL_BACKEND
#include "host/sdl/emoji_glyphs.hpp"
#endif

namespace app::generated {

namespace {
// Noto Color Emoji carries one bitmap strike, drawn at this size.
constexpr int kEmojiBitmapSize = 109;
}  // namespace

#if TWINLINK_WITH_SDL_BACKEND

std::string DefaultEmojiFontPath() { return host::sdl::DefaultEmojiFontPath(); }
bool EmojiBuiltIn() { return true; }

bool LoadEmojiGlyphs(const std::string& fontPath, const std::vector<char32_t>& codePoints, std::vector<RgbaImage>& out,
                     std::string& why) {
    std::vector<host::sdl::GlyphImage> glyphs;
    out.clear();
    // `out` was cleared first, so a failure leaves it empty, with the reason in `why`.
    if (!host::sdl::RenderEmojiGlyphs(fontPath, codePoints, kEmojiBitmapSize, glyphs, why)) return false;
    for (auto& g : glyphs) {
        RgbaImage img;
        img.width = g.width;
        img.height = g.height;
        // Takes over the pixel buffer instead of copying it; `glyphs` is dropped afterwards.
        img.rgba = std::move(g.rgba);
        out.push_back(std::move(img));
    }
    return true;
}

#else

std::string DefaultEmojiFontPath() { return {}; }
bool EmojiBuiltIn() { return false; }

bool LoadEmojiGlyphs(const std::string&, const std::vector<char32_t>&, std::vector<RgbaImage>& out, std::string& why) {
    (void)kEmojiBitmapSize;
    out.clear();
    why = "this build has no SDL_ttf for colour emoji";
    return false;
}

#endif

}  // namespace app::generated
