#pragma once
// Text through SDL2_ttf: lays out and rasterises the draw list's text commands with DejaVu
// Sans (regular, and bold for bold texts) and keeps the results.
//
// Fonts: from a given folder (DejaVuSans.ttf, DejaVuSans-Bold.ttf), else as the system's font
// configuration finds the family. A face that is missing or whose file does not open (a
// damaged file) is reported once in the log and the other face stands in for it from then
// on; with neither, texts are not drawn and measuring falls back to an estimate.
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
    // `fontDirectory` empty: the system's DejaVu Sans faces (through fontconfig).
    TextRenderer(SDL_Renderer* renderer, const std::string& fontDirectory);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Whether some face can be drawn with.
    bool available() const { return regular_.usable() || bold_.usable(); }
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
    // The system's DejaVu Sans file of that weight, empty when there is none.
    static std::string SystemFontFile(bool bold);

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

    struct Face {
        std::string path;
        std::vector<std::uint8_t> data;  // the file, kept in memory for opening sizes
        bool broken = false;             // failed to open once: never tried again
        bool usable() const { return !broken && !data.empty(); }
    };

    // The face that draws texts of this weight: its own, else the other one, else none.
    Face* FaceFor(bool bold);
    TTF_Font* Font(int size, bool bold);
    Layout* GetLayout(const std::string& text, int size, bool bold, int wrapWidth, TextAnchor alignment);
    void Render(Layout& layout, TTF_Font* font, TextAnchor alignment);

    SDL_Renderer* renderer_;
    Face regular_;
    Face bold_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<std::pair<int, bool>, std::uint64_t> fontUse_;
    std::unordered_map<std::string, Layout> layouts_;
    std::uint64_t frame_ = 0;
    bool ttfReady_ = false;
};

}  // namespace host::sdl
