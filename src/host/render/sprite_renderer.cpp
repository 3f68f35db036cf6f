/*
 * Draws a sprite as a quad of two triangles, its corners sent through the object's world matrix
 * and then the view's. Render and bounds share LocalRect, which dereferences the sprite, so both
 * test for one before calling it.
 */
#include "host/render/sprite_renderer.hpp"

#include "host/game_object.hpp"
#include "host/render/draw_list.hpp"

namespace host {

Rect SpriteRenderer::LocalRect() const {
    Vec2 size = sprite_->size();
    // A 2 by 1 sprite with pivot (0.5, 0.5) starts at (-1, -0.5).
    return {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
}

Rect SpriteRenderer::bounds() const {
    Affine2 m = WorldMatrix(*gameObject());
    if (!sprite_) return Rect::FromMinMax(m.Apply({}), m.Apply({}));
    return m.ApplyBounds(LocalRect());
}

void SpriteRenderer::Render(DrawList& list, const WorldView& view) const {
    if (!sprite_ || color_.a <= 0.0f) return;
    Affine2 m = view.matrix() * WorldMatrix(*gameObject());
    // Written as a negated comparison so that a NaN determinant is rejected too. fabs lets
    // mirrored sprites through.
    if (!(std::fabs(m.Determinant()) > 1e-9f)) return;  // scaled to nothing
    const Rect r = LocalRect();
    // Bottom-left, bottom-right, top-right, top-left.
    const Vec2 c[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Vec2 uv0 = sprite_->uvMin(), uv1 = sprite_->uvMax();  // v down: uv0.y is the top edge
    // Flipping swaps texture edges and leaves the corners alone, so the quad and bounds() stay
    // where they are.
    float uL = flipX_ ? uv1.x : uv0.x, uR = flipX_ ? uv0.x : uv1.x;
    float vT = flipY_ ? uv1.y : uv0.y, vB = flipY_ ? uv0.y : uv1.y;
    const Vec2 uvs[4] = {{uL, vB}, {uR, vB}, {uR, vT}, {uL, vT}};
    list.BeginTriangles(sprite_->textureId, gameObject());
    for (int i = 0; i < 4; ++i) list.AddVertex(m.Apply(c[i]), uvs[i], color_);
    list.AddTriangle(0, 1, 2);
    list.AddTriangle(0, 2, 3);
    list.EndTriangles();
}

}  // namespace host
