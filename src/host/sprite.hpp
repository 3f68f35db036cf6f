#pragma once
// A sprite: a rectangle of a backend texture shown at some size in world units.

#include <memory>
#include <string>

#include "host/math.hpp"

namespace host {

struct Sprite {
    std::string name;
    int textureId = 0;       // from the render device; 0 = no texture (plain colour)
    Vec2 textureSize{};      // the whole texture, pixels
    Rect rect{};             // the source rectangle in the texture, pixels, origin top-left
    Vec2 pivot{0.5f, 0.5f};  // normalised within rect, (0, 0) bottom-left
    float pixelsPerUnit = 100.0f;

    // Size in world units.
    Vec2 size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    // UV corners of rect in the texture (0..1, v down).
    Vec2 uvMin() const {
        return {textureSize.x > 0 ? rect.x / textureSize.x : 0.0f, textureSize.y > 0 ? rect.y / textureSize.y : 0.0f};
    }
    Vec2 uvMax() const {
        return {textureSize.x > 0 ? rect.xMax() / textureSize.x : 1.0f,
                textureSize.y > 0 ? rect.yMax() / textureSize.y : 1.0f};
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace host
