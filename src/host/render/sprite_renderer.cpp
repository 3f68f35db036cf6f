#include "host/render/sprite_renderer.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/render/draw_list.hpp"

namespace host {

void SpriteRenderer::LocalCorners(Vec2 out[4]) const {
    Vec2 size = sprite_->size();
    float x0 = -sprite_->pivot.x * size.x, y0 = -sprite_->pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    out[0] = {x0, y0};
    out[1] = {x1, y0};
    out[2] = {x1, y1};
    out[3] = {x0, y1};
}

Rect SpriteRenderer::bounds() const {
    Affine2 m = WorldMatrix(*gameObject());
    if (!sprite_) return Rect::FromMinMax(m.Apply({}), m.Apply({}));
    Vec2 c[4];
    LocalCorners(c);
    Vec2 mn = m.Apply(c[0]), mx = mn;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = m.Apply(c[i]);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::FromMinMax(mn, mx);
}

void SpriteRenderer::Render(DrawList& list, const WorldView& view) const {
    if (!sprite_ || color_.a <= 0.0f) return;
    Affine2 m = view.matrix() * WorldMatrix(*gameObject());
    if (!(std::fabs(m.Determinant()) > 1e-9f)) return;  // scaled to nothing
    Vec2 c[4];
    LocalCorners(c);
    Vec2 uv0 = sprite_->uvMin(), uv1 = sprite_->uvMax();  // v down: uv0.y is the top edge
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
