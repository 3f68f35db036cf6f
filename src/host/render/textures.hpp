#pragma once
// Textures of the current engine: pixels uploaded through the backend's render device, kept
// in a registry by id (and name, for lookups and inspection), and sprites cut from them. The
// game's art is generated at start-up and uploaded here.
//
// Without a render device (a backend that draws nothing and offers none) creation returns 0
// and sprites made from it draw as plain colour.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/math.hpp"
#include "host/sprite.hpp"

namespace host {

struct TextureInfo {
    int id = 0;
    int width = 0;
    int height = 0;
    std::string name;
};

class Textures {
public:
    // Uploads straight-alpha RGBA pixels, 4 bytes a pixel, rows top to bottom. Returns the
    // texture's id, or 0 when the size does not match the pixels, either side is not positive,
    // or the device refused (each logged as an error) or there is no device.
    static int Create(std::string name, const std::vector<std::uint8_t>& rgba, int width, int height);
    // Releases a texture; sprites cut from it then draw nothing sensible. Unknown ids are
    // ignored.
    static void Destroy(int textureId);
    // nullptr when unknown.
    static const TextureInfo* Find(int textureId);
    // The most recently created texture of that name, or nullptr.
    static const TextureInfo* FindByName(std::string_view name);
    static std::size_t count();

    // A sprite showing `rect` of a registered texture (pixels, origin top-left; the whole
    // texture when rect is empty). An unknown id gives a sprite of `rect` on no texture.
    static SpritePtr MakeSprite(int textureId, std::string spriteName, Rect rect = {}, float pixelsPerUnit = 100.0f,
                                Vec2 pivot = {0.5f, 0.5f});
    // Create, then a sprite of the whole texture named like it.
    static SpritePtr CreateSprite(std::string name, const std::vector<std::uint8_t>& rgba, int width, int height,
                                  float pixelsPerUnit = 100.0f, Vec2 pivot = {0.5f, 0.5f});

    // Releases every texture (the engine is going away).
    static void ReleaseAll();
};

}  // namespace host
