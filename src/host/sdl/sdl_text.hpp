#pragma once
// Text through SDL2_ttf: lays out and rasterises the draw list's text commands with DejaVu
// Sans (regular, and bold for bold texts) and keeps the results.
//
// Fonts are opened at a few quantised pixel sizes and the rendered block is scaled to the
// exact size asked for, so a text whose size is being animated does not open a font and
// render a texture for every frame. A laid-out text (lines, widths) and its texture are cached
// by string, size, weight and wrap width; entries not used for a while are released.
//
// Layout: lines break at '\n'; with wrap, also at spaces to fit the rectangle's width (a
// single word wider than the rectangle stays on its own line). Lines are aligned inside the
// rectangle by the command's anchor; text may overflow the rectangle unless clipped.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/math.hpp"
#include "host/render/draw_list.hpp"

namespace host::sdl {

class TextRenderer {
public:
    // `fontDirectory` empty: the system's DejaVu folder. Fonts that cannot be found are
    // reported once in the log; texts are then not drawn and measuring falls back to an
    // estimate.
    TextRenderer(SDL_Renderer* renderer, const std::string& fontDirectory);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool available() const { return !regularFont_.empty() && !boldFont_.empty(); }
    // Size in pixels of `text` at `pixelSize` without wrapping.
    Vec2 Measure(const std::string& text, float pixelSize, bool bold);
    // Draws a text command in the renderer's current viewport and clip state.
    void Draw(const DrawCommand& command);
    // Ends a frame: releases entries that were not used recently.
    void EndFrame();

    std::size_t cachedTexts() const { return layouts_.size(); }
    std::size_t openFonts() const { return fonts_.size(); }

    // The font size actually opened for a requested pixel size.
    static int QuantisedSize(float pixelSize);
    // The folder searched for DejaVu fonts when none is given.
    static std::string DefaultFontDirectory();

private:
    struct Layout {
        std::vector<std::string> lines;
        std::vector<int> widths;  // per line, at the quantised size
        int width = 0;            // of the widest line
        int lineSkip = 0;
        int height = 0;
        SDL_Texture* texture = nullptr;  // white glyphs, made on first draw
        bool rendered = false;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Font(int size, bool bold);
    Layout* GetLayout(const std::string& text, int size, bool bold, int wrapWidth, TextAnchor alignment);
    void Render(Layout& layout, TTF_Font* font, TextAnchor alignment);

    SDL_Renderer* renderer_;
    std::vector<std::uint8_t> regularFont_;  // font files, kept in memory for opening sizes
    std::vector<std::uint8_t> boldFont_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::pair<int, bool>, std::uint64_t> fontUse_;
    std::unordered_map<std::string, Layout> layouts_;
    std::uint64_t frame_ = 0;
    bool ttfReady_ = false;
};

}  // namespace host::sdl
