#pragma once
// Scaled copies of texture rectangles for the software renderer. Drawing a texture scaled
// there costs a conversion, a stretch and a blend every time; the board draws the same tile
// faces at the same size frame after frame. A rectangle drawn at the same size in two frames
// running gets a copy made at that size (area-averaged, so small tiles keep their detail), and
// later draws are plain copies of it. Copies not used for a while are released, and the whole
// set stays within a pixel budget. The budget follows the output (BudgetFor): a frame draws
// several layers of its own size (the background alone covers it), and a budget smaller than
// one frame's copies would make them again every frame.

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace host::sdl {

class ScaledCopies {
public:
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // every pixel fully opaque: may be drawn without blending
    };

    static constexpr std::size_t kMinBudget = 4u << 20;
    // Output pixels a frame may cover with copies: the background, the board, the interface and
    // a pop-up over them.
    static constexpr std::size_t kLayersPerFrame = 4;
    // The budget for an output of width x height pixels: kLayersPerFrame times its area, at
    // least kMinBudget.
    static std::size_t BudgetFor(int outputWidth, int outputHeight);

    explicit ScaledCopies(SDL_Renderer* renderer, std::size_t pixelBudget = kMinBudget);
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Keeps the pixels of texture `id` (straight-alpha RGBA) to make copies from.
    void Keep(int id, const std::uint8_t* rgba, int width, int height);
    // Releases the pixels and every copy of texture `id`.
    void Forget(int id);
    // The copy of `src` in texture `id` at width x height, or an empty Copy when there is none
    // yet (first sighting, unknown texture, over budget): draw it scaled then.
    Copy Get(int id, const SDL_Rect& src, int width, int height);
    // Ends a frame: releases copies that were not used recently.
    void EndFrame();

    // A new budget (the output's size changed); copies over it go, the least recently used first.
    void SetBudget(std::size_t pixelBudget);
    std::size_t budget() const { return budget_; }

    std::size_t copies() const { return copies_.size(); }
    std::size_t pixels() const { return pixels_; }

private:
    struct Key {
        int id, x, y, w, h, dw, dh;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Copy copy;
        std::uint64_t lastUsed = 0;
        std::size_t pixels = 0;
    };
    struct Source {
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
    };
    Copy Make(const Source& source, const Key& key);
    void Release(std::unordered_map<Key, Entry, KeyHash>::iterator it);
    void ReleaseOldest();

    SDL_Renderer* renderer_;
    std::size_t budget_;
    std::size_t pixels_ = 0;
    std::uint64_t frame_ = 1;
    std::unordered_map<int, Source> sources_;
    std::unordered_map<Key, Entry, KeyHash> copies_;
    std::unordered_map<Key, std::uint64_t, KeyHash> seen_;  // first sightings: frame
};

}  // namespace host::sdl
