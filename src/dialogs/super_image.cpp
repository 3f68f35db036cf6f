#include "dialogs/super_image.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/ui/rect_transform.hpp"

void SuperImage::UpdateVertices(host::RectTransform* newHole, Margin4 newMargin) {
    hole = host::Handle<host::RectTransform>(newHole);
    margin = newMargin;
    UpdateVertices();
}

std::optional<host::Rect> SuperImage::HoleRect() const {
    host::RectTransform* zone = hole.get();
    host::RectTransform* self = rectTransform();
    if (!zone || !self) return std::nullopt;
    const host::Rect local = zone->rect();
    // The zone's corners through the canvas into this element's space; the bounding box is the
    // hole (pop-ups are not rotated, so it is the zone itself, scaled while a frame animates).
    const host::Vec2 corners[4] = {{local.xMin(), local.yMin()},
                                   {local.xMax(), local.yMin()},
                                   {local.xMax(), local.yMax()},
                                   {local.xMin(), local.yMax()}};
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        std::optional<host::Vec2> p = self->CanvasToLocal(zone->LocalToCanvas(corners[i]));
        if (!p) return std::nullopt;
        if (i == 0) {
            minX = maxX = p->x;
            minY = maxY = p->y;
        } else {
            minX = std::min(minX, p->x);
            maxX = std::max(maxX, p->x);
            minY = std::min(minY, p->y);
            maxY = std::max(maxY, p->y);
        }
    }
    // Inset: left + x, top - y, right - z, bottom + w.
    const float left = minX + margin.x;
    const float top = maxY - margin.y;
    const float right = maxX - margin.z;
    const float bottom = minY + margin.w;
    if (right <= left || top <= bottom) return std::nullopt;
    return host::Rect(left, bottom, right - left, top - bottom);
}

void SuperImage::PopulateMesh(host::Mesh& mesh, const host::Rect& rect) const {
    const host::Color c = color();
    std::optional<host::Rect> inner = HoleRect();
    if (!inner) {
        mesh.AddRect(rect, c);
        return;
    }
    const host::Rect outer = GetPixelAdjustedRect();
    // Outer corners bottom-left, bottom-right, top-right, top-left; then the hole's.
    const std::uint32_t o0 = mesh.AddVert({outer.xMin(), outer.yMin()}, c);
    const std::uint32_t o1 = mesh.AddVert({outer.xMax(), outer.yMin()}, c);
    const std::uint32_t o2 = mesh.AddVert({outer.xMax(), outer.yMax()}, c);
    const std::uint32_t o3 = mesh.AddVert({outer.xMin(), outer.yMax()}, c);
    const std::uint32_t i0 = mesh.AddVert({inner->xMin(), inner->yMin()}, c);
    const std::uint32_t i1 = mesh.AddVert({inner->xMax(), inner->yMin()}, c);
    const std::uint32_t i2 = mesh.AddVert({inner->xMax(), inner->yMax()}, c);
    const std::uint32_t i3 = mesh.AddVert({inner->xMin(), inner->yMax()}, c);
    // Eight triangles over the band between the rectangles: bottom, right, top, left.
    mesh.AddTriangle(o0, o1, i1);
    mesh.AddTriangle(o0, i1, i0);
    mesh.AddTriangle(o1, o2, i2);
    mesh.AddTriangle(o1, i2, i1);
    mesh.AddTriangle(o2, o3, i3);
    mesh.AddTriangle(o2, i3, i2);
    mesh.AddTriangle(o3, o0, i0);
    mesh.AddTriangle(o3, i0, i3);
}

bool SuperImage::Raycast(host::Vec2 localPoint) const {
    std::optional<host::Rect> inner = HoleRect();
    return !(inner && inner->Contains(localPoint));
}
