/*
 * Caches pre-scaled textures, keyed by texture id, source rectangle and target size, and builds
 * them from pixels kept in memory. Get answers from the cache or notes a first sighting; a request
 * in a later frame makes the copy, after older ones are evicted to fit the budget. EndFrame
 * advances the frame counter that sightings and ages are measured by, so without it no copy would
 * be made.
 */
#include "host/sdl/scaled_copies.hpp"

#include "host/render/box_filter.hpp"

#include <algorithm>
#include <cmath>

namespace host::sdl {

namespace {

constexpr std::uint64_t kIdleFrames = 120;

}  // namespace

// Multiplying before each mix makes the order of the fields count: x=1, y=2 hashes differently
// from x=2, y=1 when the rest is equal.
std::size_t ScaledCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = static_cast<std::size_t>(k.id);
    for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

ScaledCopies::ScaledCopies(SDL_Renderer* renderer, std::size_t pixelBudget)
    : renderer_(renderer), budget_(pixelBudget) {}

// Must run while the renderer still exists, because SDL destroys a renderer's textures along with
// it.
ScaledCopies::~ScaledCopies() {
    for (auto& [key, entry] : copies_) SDL_DestroyTexture(entry.copy.texture);
}

void ScaledCopies::Keep(int id, const std::uint8_t* rgba, int width, int height) {
    Source& s = sources_[id];
    s.width = width;
    s.height = height;
    s.rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
}

// Keeps `pixels_` equal to the sum over the cached entries. `it` is invalid afterwards, so loops
// fetch the next iterator first.
void ScaledCopies::Release(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    SDL_DestroyTexture(it->second.copy.texture);
    pixels_ -= it->second.pixels;
    copies_.erase(it);
}

void ScaledCopies::Forget(int id) {
    sources_.erase(id);
    for (auto it = copies_.begin(); it != copies_.end();) {
        auto next = std::next(it);
        if (it->first.id == id) Release(it);
        it = next;
    }
    std::erase_if(seen_, [id](const auto& s) { return s.first.id == id; });
}

// Colours are summed weighted by alpha and divided by the alpha sum at the end. With two taps of
// weight 0.5, one opaque red and one transparent, a is 127.5 and r / a is 255: the result is full
// red at alpha 128, not a darkened red.
ScaledCopies::Copy ScaledCopies::Make(const Source& source, const Key& key) {
    // Area average in premultiplied alpha, so transparent pixels do not darken the edges.
    const auto tx = BoxFilterTaps(key.x, key.w, key.dw);
    const auto ty = BoxFilterTaps(key.y, key.h, key.dh);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(key.dw) * key.dh * 4);
    bool opaque = true;
    for (int y = 0; y < key.dh; ++y) {
        for (int x = 0; x < key.dw; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (const BoxFilterTap& vy : ty[y]) {
                const std::uint8_t* row = source.rgba.data() + static_cast<std::size_t>(vy.index) * source.width * 4;
                for (const BoxFilterTap& vx : tx[x]) {
                    const std::uint8_t* p = row + static_cast<std::size_t>(vx.index) * 4;
                    const float w = vx.weight * vy.weight * static_cast<float>(p[3]);
                    r += w * p[0];
                    g += w * p[1];
                    b += w * p[2];
                    a += w;
                }
            }
            std::uint8_t* d = out.data() + (static_cast<std::size_t>(y) * key.dw + x) * 4;
            // A fully transparent result keeps the zeros `out` started with, which also avoids
            // dividing by zero.
            if (a > 0.0f) {  // BGRA, the software renderer's fastest order
                d[2] = static_cast<std::uint8_t>(std::min(255.0f, r / a + 0.5f));
                d[1] = static_cast<std::uint8_t>(std::min(255.0f, g / a + 0.5f));
                d[0] = static_cast<std::uint8_t>(std::min(255.0f, b / a + 0.5f));
            }
            d[3] = static_cast<std::uint8_t>(std::min(255.0f, a + 0.5f));
            opaque = opaque && d[3] == 255;
        }
    }
    Copy copy;
    copy.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, key.dw, key.dh);
    if (!copy.texture) return {};
    SDL_UpdateTexture(copy.texture, nullptr, out.data(), key.dw * 4);
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    copy.opaque = opaque;
    return copy;
}

ScaledCopies::Copy ScaledCopies::Get(int id, const SDL_Rect& src, int width, int height) {
    const Key key{id, src.x, src.y, src.w, src.h, width, height};
    if (auto it = copies_.find(key); it != copies_.end()) {
        it->second.lastUsed = frame_;
        return it->second.copy;
    }
    auto source = sources_.find(id);
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // One copy may take at most half the budget: with 4194304 pixels, 1920 x 1080 (2073600)
    // passes. The rectangle must lie inside the source, since Make reads its rows unchecked.
    if (source == sources_.end() || width <= 0 || height <= 0 || pixels > budget_ / 2 || src.x < 0 || src.y < 0 ||
        src.x + src.w > source->second.width || src.y + src.h > source->second.height)
        return {};
    // Only sizes that last: one seen in an earlier frame (a size being animated changes every
    // frame and is drawn scaled instead).
    auto [seen, first] = seen_.try_emplace(key, frame_);
    // First asked for in frame 10, a key gets an empty Copy for the rest of that frame; a request
    // in frame 11 goes on to build it.
    if (first || seen->second == frame_) return {};
    // The sighting is spent even if Make fails, so another attempt needs two more frames.
    seen_.erase(seen);
    while (pixels_ + pixels > budget_ && !copies_.empty()) ReleaseOldest();
    Entry entry;
    entry.copy = Make(source->second, key);
    if (!entry.copy.texture) return {};
    entry.lastUsed = frame_;
    entry.pixels = pixels;
    pixels_ += pixels;
    return copies_.emplace(key, entry).first->second.copy;
}

// Needs a non-empty cache, which both callers check first. The scan is linear, but runs only when
// over budget.
void ScaledCopies::ReleaseOldest() {
    auto oldest = std::min_element(copies_.begin(), copies_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    Release(oldest);
}

std::size_t ScaledCopies::BudgetFor(int outputWidth, int outputHeight) {
    const std::size_t area =
        static_cast<std::size_t>(std::max(outputWidth, 0)) * static_cast<std::size_t>(std::max(outputHeight, 0));
    // 1920 x 1080 gives 4 * 2073600 = 8294400 pixels; 800 x 600 would give 1920000 and is raised
    // to kMinBudget.
    return std::max(kMinBudget, kLayersPerFrame * area);
}

void ScaledCopies::SetBudget(std::size_t pixelBudget) {
    budget_ = pixelBudget;
    while (pixels_ > budget_ && !copies_.empty()) ReleaseOldest();
}

void ScaledCopies::EndFrame() {
    ++frame_;
    // Sweeping every 30th frame means an unused copy goes 121 to 150 frames after its last use:
    // one used in frame 29 goes at 150, one used in frame 30 at 180.
    if (frame_ % 30 != 0) return;
    for (auto it = copies_.begin(); it != copies_.end();) {
        auto next = std::next(it);
        if (it->second.lastUsed + kIdleFrames < frame_) Release(it);
        it = next;
    }
    // Drops sightings that never led to a copy, so sizes that change every frame do not pile up in
    // the map.
    std::erase_if(seen_, [this](const auto& s) { return s.second + 2 < frame_; });
}

}  // namespace host::sdl
