/*
 * Turns a stored list of points into a ribbon of triangles, two for each segment. Render maps the
 * points to window pixels first and does the rest of its geometry there, so width and colour are
 * spread by distance on screen. Nothing is cached between frames: the setters only change the
 * fields that the next Render reads.
 */
#include "host/render/line_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/render/draw_list.hpp"

namespace host {

// A negative count becomes 0; cast to size_t unclamped, it would ask for an enormous vector.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer::SetPosition: index " + std::to_string(index) + " outside 0.." +
                     std::to_string(positionCount() - 1));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<std::size_t>(index)];
}

namespace {
Vec2 Normal(Vec2 dir) { return {-dir.y, dir.x}; }
}  // namespace

void LineRenderer::Render(DrawList& list, const WorldView& view) const {
    if (positions_.size() < 2) return;
    Affine2 toScreen = view.matrix();
    // The right-hand matrix applies first, so a local point goes to world space and then to the
    // window.
    if (!useWorldSpace_) toScreen = toScreen * WorldMatrix(*gameObject());

    // Screen points without repeats (a repeated point has no direction).
    std::vector<Vec2> pts;
    pts.reserve(positions_.size());
    for (const Vec3& p : positions_) {
        Vec2 s = toScreen.Apply({p.x, p.y});
        // The limit is a squared distance: 1e-8 means 0.0001 pixel. Each point is compared with
        // the last one kept, so a run of tiny steps still adds a point once it has moved far
        // enough.
        if (pts.empty() || (s - pts.back()).sqrMagnitude() > 1e-8f) pts.push_back(s);
    }
    if (pts.size() < 2) return;

    std::vector<float> along(pts.size(), 0.0f);
    for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(pts[i], pts[i - 1]);
    float total = along.back();
    // Widths are world units; the local map's scale applies when the points are local.
    float widthScale = view.pixelsPerUnit;
    if (!useWorldSpace_) {
        Affine2 w = WorldMatrix(*gameObject());
        // The square root of the determinant is the geometric mean of the two scales: a scale of 4
        // by 1 doubles the width. fabs covers mirrored objects, whose determinant is negative.
        widthScale *= std::sqrt(std::fabs(w.Determinant()));
    }

    list.BeginTriangles(0, gameObject());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        float t = total > 0.0f ? along[i] / total : 0.0f;
        float half = 0.5f * Lerp(startWidth_, endWidth_, t) * widthScale;
        Color col = Color::Lerp(startColor_, endColor_, t);
        Vec2 offset;
        if (i == 0) {
            offset = Normal((pts[1] - pts[0]).normalized()) * half;
        } else if (i + 1 == pts.size()) {
            offset = Normal((pts[i] - pts[i - 1]).normalized()) * half;
        } else {
            Vec2 nIn = Normal((pts[i] - pts[i - 1]).normalized());
            Vec2 nOut = Normal((pts[i + 1] - pts[i]).normalized());
            Vec2 miter = (nIn + nOut).normalized();
            float cosHalf = Vec2::Dot(miter, nIn);
            if (miter.sqrMagnitude() == 0.0f || cosHalf < 0.25f) {
                offset = nIn * half;  // turned back or very sharp: no long spike
            } else {
                // Dividing by cosHalf keeps both edges at distance half from their segments. At a
                // right-angle turn cosHalf is about 0.707, so the corner lies about 1.41 * half
                // from the point. The 0.25 limit above caps this at 4 * half.
                offset = miter * (half / cosHalf);
            }
        }
        list.AddVertex(pts[i] + offset, {t, 0.0f}, col);
        list.AddVertex(pts[i] - offset, {t, 1.0f}, col);
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, so the segment ending at point 2 has base 2 and
            // uses triangles 2, 3, 4 and 3, 5, 4.
            auto base = static_cast<std::uint32_t>(2 * (i - 1));
            list.AddTriangle(base, base + 1, base + 2);
            list.AddTriangle(base + 1, base + 3, base + 2);
        }
    }
    list.EndTriangles();
}

}  // namespace host
