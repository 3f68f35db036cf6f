#pragma once
// What a backend offers for textures. Texture ids are positive; 0 is "no texture".

#include <cstdint>

namespace host {

class IRenderDevice {
public:
    virtual ~IRenderDevice() = default;
    // Uploads width x height pixels of straight-alpha RGBA, 4 bytes a pixel, rows top to
    // bottom. Returns the new texture's id, or 0 when it could not be made.
    virtual int CreateTexture(const std::uint8_t* rgba, int width, int height) = 0;
    // Releases a texture; unknown ids are ignored.
    virtual void DestroyTexture(int textureId) = 0;
};

}  // namespace host
