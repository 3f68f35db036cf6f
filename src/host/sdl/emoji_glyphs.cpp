/*
 * Turns code points into packed RGBA images by loading the font file into memory, opening it with
 * SDL_ttf and drawing each glyph in white. A glyph's pixels go from the rendered surface through a
 * conversion to RGBA byte order, then a row-by-row copy and a colour test, before joining the
 * output. The first failing glyph ends the work and discards those already rendered.
 */
#include "host/sdl/emoji_glyphs.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "host/regular_file.hpp"
#include "host/sdl/font_files.hpp"

namespace host::sdl {

namespace {

// The largest emoji font read; Noto Color Emoji is some 10 MB.
constexpr std::size_t kMaxEmojiFontBytes = 64u << 20;

// True when the glyph has colour of its own (a monochrome fallback glyph rendered white is
// grey everywhere).
bool HasColour(const GlyphImage& g) {
    // Pixels below half alpha are skipped, so faint edges do not count. A pixel counts when its
    // channels differ by more than 40: (200, 200, 150) does with 50, (200, 180, 170) does not with
    // 30. At least 17 such pixels are needed.
    int coloured = 0;
    for (std::size_t i = 0; i + 3 < g.rgba.size(); i += 4) {
        if (g.rgba[i + 3] < 128) continue;
        const int r = g.rgba[i], gr = g.rgba[i + 1], b = g.rgba[i + 2];
        if (std::max({r, gr, b}) - std::min({r, gr, b}) > 40) ++coloured;
    }
    return coloured > 16;
}

}  // namespace

std::string DefaultEmojiFontPath() { return FindFontFile({"Noto Color Emoji", false, true}); }

bool RenderEmojiGlyphs(const std::string& fontPath, const std::vector<char32_t>& codePoints, int pixelSize,
                       std::vector<GlyphImage>& out, std::string& error) {
    out.clear();
    if (fontPath.empty()) {
        error = FontLookupBuiltIn() ? "no colour emoji font is installed, fonts-noto-color-emoji has one"
                                    : "no colour emoji font was given";
        return false;
    }
    // Read whole first, and only a regular file: a FIFO or a device in the font's place would block or
    // never end. The bytes outlive the font opened from them.
    const Result<std::string> read = ReadRegularFile(fontPath, kMaxEmojiFontBytes);
    if (!read) {
        error = "cannot read the font file " + fontPath + ": " + read.error();
        return false;
    }
    const std::string& bytes = *read;
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return false;
    }
    // SDL reads from this memory without copying it, so `read` must stay alive until
    // TTF_CloseFont.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands `rw` to SDL_ttf, which closes it with the font or when opening fails, so it is
    // not freed here.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!font) {
        error = std::string("cannot open ") + fontPath + ": " + TTF_GetError();
        TTF_Quit();
        return false;
    }
    bool ok = true;
    const SDL_Color white{255, 255, 255, 255};
    for (char32_t cp : codePoints) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp))) {
            error = std::string("the font has no glyph ") + hex;
            ok = false;
            // Leaves the loop instead of returning, so the font is closed and TTF_Init is balanced
            // by TTF_Quit below.
            break;
        }
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
        SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (!rgba) {
            error = std::string("glyph ") + hex + " did not render: " + TTF_GetError();
            ok = false;
            break;
        }
        GlyphImage g;
        g.width = rgba->w;
        g.height = rgba->h;
        g.rgba.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height) * 4);
        SDL_LockSurface(rgba);
        // Copied row by row because the surface's pitch may be larger than width * 4, while the
        // image has no padding.
        for (int y = 0; y < g.height; ++y)
            std::memcpy(g.rgba.data() + static_cast<std::size_t>(y) * g.width * 4,
                        static_cast<const Uint8*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(g.width) * 4);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        if (!HasColour(g)) {
            error = std::string("glyph ") + hex + " rendered without colour";
            ok = false;
            break;
        }
        out.push_back(std::move(g));
    }
    TTF_CloseFont(font);
    TTF_Quit();
    if (!ok) out.clear();
    return ok;
}

}  // namespace host::sdl
