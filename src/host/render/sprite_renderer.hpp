#pragma once
// SpriteRenderer: shows a sprite in the world at its object's transform (position, z angle,
// scale through the parents), tinted by `color`. The sprite's size in world units is its pixel
// rectangle divided by its pixelsPerUnit, placed around its pivot. No sprite, nothing drawn.

#include "host/colorable.hpp"
#include "host/render/renderer.hpp"
#include "host/sprite.hpp"

namespace host {

class SpriteRenderer : public Renderer, public IColorable {
public:
    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }

    // The world-space bounding box of the shown sprite (empty at the object's position when
    // there is no sprite).
    Rect bounds() const;

    void Render(DrawList& list, const WorldView& view) const override;

private:
    // The sprite's rectangle in its local units, placed around its pivot.
    Rect LocalRect() const;

    SpritePtr sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace host
