/*
 * Draws text by splitting it into lines, rendering the lines once into a single white texture, and
 * then scaling and tinting that texture at each draw. Both measuring and drawing go through
 * GetLayout, which gets its font from Font; Font picks a usable face through FaceFor and opens it
 * from bytes read in the constructor. Layouts and fonts sit in two caches stamped with a shared
 * frame counter, so EndFrame has to be called once per frame for entries to age. The cached
 * textures belong to the renderer passed in, so this object must be destroyed before that
 * renderer.
 */
#include "host/sdl/sdl_text.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "host/log.hpp"
#include "host/regular_file.hpp"
#include "host/sdl/font_files.hpp"
#include "host/sdl/sdl_color.hpp"

namespace host::sdl {

namespace {

// Layouts and textures not used for this many frames are released (about 5 s at 60 fps).
constexpr std::uint64_t kIdleFrames = 300;
// Beyond this many cached texts the least recently used go first.
constexpr std::size_t kMaxLayouts = 512;
// Counted per size and weight; at this limit one font is closed before another is opened.
constexpr std::size_t kMaxFonts = 24;

// The largest font file read; the DejaVu faces are under 1 MB.
constexpr std::size_t kMaxFontBytes = 64u << 20;

// Only a regular file is read: a FIFO or a device in a font's place would block or never end.
bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
    // The error_code overload does not throw: a path that cannot be examined counts as missing
    // here.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return false;  // the caller says what is missing
    const Result<std::string> bytes = ReadRegularFile(path, kMaxFontBytes);
    if (!bytes) {
        Log::Warning("Text: cannot read the font " + path + ": " + bytes.error());
        return false;
    }
    // An empty file counts as unread, in line with Face::usable(), which takes empty data to mean
    // no face.
    out.assign(bytes->begin(), bytes->end());
    return !out.empty();
}

// Both helpers rely on the anchors being numbered row by row from the upper left: value 5 gives 5
// % 3 = 2 (right) and 5 / 3 = 1 (middle).
int HorizontalOf(TextAnchor a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
int VerticalOf(TextAnchor a) { return static_cast<int>(a) / 3; }    // 0 upper, 1 middle, 2 lower

// A line that cannot be measured counts as 0 wide, so wrapping treats it as fitting.
int LineWidth(TTF_Font* font, const std::string& line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

std::string TextRenderer::SystemFontFile(bool bold) { return FindFontFile({"DejaVu Sans", bold, false}); }

// Steps grow with the size: 1 pixel up to 24, 2 up to 48, 4 up to 96, then 8. For example 50 gives
// lround(12.5) = 13, times 4 = 52. Anything below 1 opens at 1.
int TextRenderer::QuantisedSize(float pixelSize) {
    const float px = std::max(1.0f, pixelSize);
    if (px <= 24.0f) return std::max(1, static_cast<int>(std::lround(px)));
    if (px <= 48.0f) return 2 * static_cast<int>(std::lround(px / 2.0f));
    if (px <= 96.0f) return 4 * static_cast<int>(std::lround(px / 4.0f));
    return 8 * static_cast<int>(std::lround(px / 8.0f));
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::string& fontDirectory) : renderer_(renderer) {
    // On failure both faces stay empty, which makes available() false, and ttfReady_ stays false,
    // so the destructor skips TTF_Quit.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf could not start (") + TTF_GetError() + "); texts are not drawn");
        return;
    }
    ttfReady_ = true;
    if (fontDirectory.empty()) {
        regular_.path = SystemFontFile(false);
        bold_.path = SystemFontFile(true);
    } else {
        regular_.path = fontDirectory + "/DejaVuSans.ttf";
        bold_.path = fontDirectory + "/DejaVuSans-Bold.ttf";
    }
    const bool haveRegular = !regular_.path.empty() && ReadFile(regular_.path, regular_.data);
    const bool haveBold = !bold_.path.empty() && ReadFile(bold_.path, bold_.data);
    // One face stands in for the other when only one is installed (see FaceFor).
    if (!haveRegular && !haveBold) {
        if (!fontDirectory.empty())
            Log::Error("Text: no DejaVu Sans font in " + fontDirectory + "; texts are not drawn");
        else if (FontLookupBuiltIn())
            Log::Error("Text: no DejaVu Sans font is installed (fonts-dejavu-core); texts are not drawn");
        else
            Log::Error("Text: this build finds fonts only in a given folder and none was given; texts are not drawn");
    }
}

TextRenderer::~TextRenderer() {
    for (auto& [key, layout] : layouts_)
        if (layout.texture) SDL_DestroyTexture(layout.texture);
    // Fonts are closed while SDL_ttf is still running and while the face bytes they read from
    // still exist; the members go after this body.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

TextRenderer::Face* TextRenderer::FaceFor(bool bold) {
    Face& own = bold ? bold_ : regular_;
    Face& other = bold ? regular_ : bold_;
    if (own.usable()) return &own;
    if (other.usable()) return &other;
    return nullptr;
}

// The cache keeps ownership of the returned font. A later call for another size or weight may
// close it, so fetch it again rather than store it.
TTF_Font* TextRenderer::Font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    // Stamped when a text is laid out or rendered, not when a cached texture is drawn. Each open
    // font therefore has an entry for the comparison below.
    fontUse_[key] = frame_;
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= kMaxFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [&](const auto& a, const auto& b) {
            return fontUse_[a.first] < fontUse_[b.first];
        });
        TTF_CloseFont(oldest->second);
        // The use entry goes first, because erasing from fonts_ invalidates the iterator that
        // supplies its key.
        fontUse_.erase(oldest->first);
        fonts_.erase(oldest);
    }
    // A file that does not open is damaged for every size: it is reported once and the next
    // face is tried, so a bad font costs one log line rather than one per text and frame.
    while (Face* face = FaceFor(bold)) {
        // SDL reads the bytes in place without copying, so face->data must not change while a font
        // from it is open. The 1 passed to TTF_OpenFontRW makes it close rw, on failure too.
        SDL_RWops* rw = SDL_RWFromConstMem(face->data.data(), static_cast<int>(face->data.size()));
        if (TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr) {
            fonts_.emplace(key, font);
            return font;
        }
        // Fonts already opened from the file keep using its bytes, so they stay in memory.
        face->broken = true;
        const std::string error = TTF_GetError();
        std::string message = "Text: cannot use the font " + face->path + " (" + error + "); ";
        // The failed face is already marked broken, so this finds the other one or none, and the
        // loop ends after two failures at most.
        if (const Face* next = FaceFor(bold))
            message += "drawing with " + next->path + " instead";
        else
            message += "texts are not drawn";
        Log::Error(message);
    }
    // Nothing was opened, so the stamp set at the top is removed to keep both maps on the same
    // keys.
    fontUse_.erase(key);
    return nullptr;
}

// The returned pointer stays valid until the entry is evicted by a later GetLayout or released by
// EndFrame.
TextRenderer::Layout* TextRenderer::GetLayout(const std::string& text, int size, bool bold, int wrapWidth,
                                              TextAnchor alignment) {
    // Size 20, bold, no wrap, anchor value 4 and "Hi" give "20b-1e|Hi". The anchor belongs in the
    // key because line alignment is baked into the texture. The text comes last, so nothing in it
    // can be confused with the other fields.
    std::string key = std::to_string(size);
    key += bold ? 'b' : 'r';
    key += std::to_string(wrapWidth);
    key += static_cast<char>('a' + static_cast<int>(alignment));
    key += '|';
    key += text;
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(size, bold);
    if (!font) return nullptr;
    Layout layout;
    layout.lastUsed = frame_;
    std::size_t start = 0;
    // One round per paragraph. An empty paragraph still adds an empty line, so "a\n" is two lines
    // high.
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth < 0 || LineWidth(font, paragraph) <= wrapWidth) {
            layout.lines.push_back(paragraph);
        } else {
            std::string current;
            std::size_t pos = 0;
            // Greedy filling: if "aa bb" fits but "aa bb cc" does not, the lines are "aa bb" and
            // "cc". The <= lets a trailing space yield one last empty word, which the break below
            // drops.
            while (pos <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', pos);
                if (space == std::string::npos) space = paragraph.size();
                const std::string word = paragraph.substr(pos, space - pos);
                pos = space + 1;
                if (word.empty() && space == paragraph.size()) break;
                const std::string candidate = current.empty() ? word : current + " " + word;
                // The first word of a line is taken whatever its width; otherwise a word wider
                // than the limit could never be placed.
                if (current.empty() || LineWidth(font, candidate) <= wrapWidth) {
                    current = candidate;
                } else {
                    layout.lines.push_back(current);
                    current = word;
                }
            }
            layout.lines.push_back(current);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    for (const std::string& line : layout.lines) {
        layout.widths.push_back(LineWidth(font, line));
        layout.width = std::max(layout.width, layout.widths.back());
    }
    layout.lineSkip = TTF_FontLineSkip(font);
    layout.height = layout.lineSkip * static_cast<int>(layout.lines.size());
    // Eviction comes before the insertion, so the new entry cannot be the one removed and the
    // pointer returned below stays good.
    if (layouts_.size() >= kMaxLayouts) {
        auto oldest = std::min_element(layouts_.begin(), layouts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUsed < b.second.lastUsed;
        });
        // Layout holds a plain pointer and has no destructor, so the texture must be destroyed
        // before its entry is erased.
        if (oldest->second.texture) SDL_DestroyTexture(oldest->second.texture);
        layouts_.erase(oldest);
    }
    return &layouts_.emplace(std::move(key), std::move(layout)).first->second;
}

void TextRenderer::Render(Layout& layout, TTF_Font* font, TextAnchor alignment) {
    // Set before anything can fail, so a failed rendering is not repeated every frame; the text
    // stays undrawn until its entry is released.
    layout.rendered = true;
    if (layout.width <= 0 || layout.height <= 0 || !font) return;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return;
    // Transparent white rather than transparent black: linear scaling mixes neighbouring pixels,
    // and black ones would darken the glyph edges.
    SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        if (layout.lines[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), white);
        if (!line) continue;
        // Copies colour and alpha into the block as they are, without blending.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        SDL_Rect dst{0, static_cast<int>(i) * layout.lineSkip, line->w, line->h};
        const int h = HorizontalOf(alignment);
        // In a block 100 wide, a line of 60 starts at 20 when centred and at 40 when
        // right-aligned.
        if (h == 1) dst.x = (layout.width - layout.widths[i]) / 2;
        if (h == 2) dst.x = layout.width - layout.widths[i];
        SDL_BlitSurface(line, nullptr, block, &dst);
        SDL_FreeSurface(line);
    }
    layout.texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (layout.texture) {
        SDL_SetTextureBlendMode(layout.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(layout.texture, SDL_ScaleModeLinear);
    }
}

Vec2 TextRenderer::Measure(const std::string& text, float pixelSize, bool bold) {
    if (text.empty() || pixelSize <= 0.0f) return {0.0f, 0.0f};
    const int q = QuantisedSize(pixelSize);
    const float scale = pixelSize / static_cast<float>(q);
    // Measuring makes no texture. An unwrapped upper-left draw of the same text, size and weight
    // reuses this layout.
    Layout* layout = available() ? GetLayout(text, q, bold, -1, TextAnchor::UpperLeft) : nullptr;
    // The estimate assumes one line and counts bytes: 4 bytes at 20 pixels give 44 by 24.
    if (!layout) return {0.55f * pixelSize * static_cast<float>(text.size()), pixelSize * 1.2f};
    return {static_cast<float>(layout->width) * scale, static_cast<float>(layout->height) * scale};
}

void TextRenderer::Draw(const DrawCommand& cmd) {
    if (!available() || cmd.text.empty() || cmd.fontSize < 1.0f || cmd.color.a <= 0.0f) return;
    const int q = QuantisedSize(cmd.fontSize);
    const float scale = cmd.fontSize / static_cast<float>(q);
    // The wrap width is rounded down to 4 pixels so that a rectangle being animated does not
    // lay the text out again every frame.
    int wrapWidth = -1;
    // Layout works at the opened size, so the rectangle is converted to it: at font size 50
    // (opened at 52), a width of 203 becomes 211, then 208. The minimum of 1 keeps wrapping on in
    // very narrow rectangles.
    if (cmd.wrap && cmd.rect.w > 0.0f) wrapWidth = std::max(1, static_cast<int>(cmd.rect.w / scale) / 4 * 4);
    Layout* layout = GetLayout(cmd.text, q, cmd.bold, wrapWidth, cmd.alignment);
    if (!layout) return;
    // The layout may come from Measure or an earlier frame, and its font may have been closed
    // since, so it is requested again. Font leaves layouts_ alone, so the pointer survives.
    if (!layout->rendered) Render(*layout, Font(q, cmd.bold), cmd.alignment);
    if (!layout->texture) return;
    const float w = static_cast<float>(layout->width) * scale;
    const float h = static_cast<float>(layout->height) * scale;
    float x = cmd.rect.x, y = cmd.rect.y;
    // Text larger than the rectangle gets a negative offset: 260 in 200, centred, starts 30 to the
    // left and overflows equally on both sides.
    switch (HorizontalOf(cmd.alignment)) {
        case 1: x += (cmd.rect.w - w) * 0.5f; break;
        case 2: x += cmd.rect.w - w; break;
        default: break;
    }
    switch (VerticalOf(cmd.alignment)) {
        case 1: y += (cmd.rect.h - h) * 0.5f; break;
        case 2: y += cmd.rect.h - h; break;
        default: break;
    }
    if (q == static_cast<int>(cmd.fontSize)) {  // unscaled: keep glyphs on whole pixels
        x = std::round(x);
        y = std::round(y);
    }
    const SDL_Color color = ToSdlColor(cmd.color);
    // Tinting the white glyphs lets one texture serve every colour, so colour is not in the key
    // and must be set again at each draw.
    SDL_SetTextureColorMod(layout->texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(layout->texture, color.a);
    const SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, layout->texture, nullptr, &dst);
}

void TextRenderer::EndFrame() {
    ++frame_;
    // The sweep runs every 60th frame: an entry last used in frame 100 goes at frame 420, the
    // first multiple of 60 past 400. Fonts are not swept here.
    if (frame_ % 60 != 0) return;
    for (auto it = layouts_.begin(); it != layouts_.end();) {
        if (it->second.lastUsed + kIdleFrames < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = layouts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace host::sdl
