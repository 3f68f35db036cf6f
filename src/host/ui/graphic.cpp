/*
 * Turns a graphic's shape into draw commands. Draw lets the virtual PopulateMesh fill a shared
 * mesh in element space, then maps each vertex to window pixels and copies the valid triangles to
 * the draw list. The tint is multiplied in only during that copy, so PopulateMesh overrides work
 * with plain colours.
 */
#include "host/ui/graphic.hpp"

#include <cmath>

#include "host/game_object.hpp"
#include "host/render/draw_list.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {

std::uint32_t Mesh::AddVert(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
}

void Mesh::AddRect(const Rect& r, Color color, Vec2 uvMin, Vec2 uvMax) {
    // Element y points up but v points down, so the bottom corners take uvMax.y and the top ones
    // uvMin.y.
    std::uint32_t i0 = AddVert({r.xMin(), r.yMin()}, color, {uvMin.x, uvMax.y});
    std::uint32_t i1 = AddVert({r.xMax(), r.yMin()}, color, {uvMax.x, uvMax.y});
    std::uint32_t i2 = AddVert({r.xMax(), r.yMax()}, color, {uvMax.x, uvMin.y});
    std::uint32_t i3 = AddVert({r.xMin(), r.yMax()}, color, {uvMin.x, uvMin.y});
    AddTriangle(i0, i1, i2);
    AddTriangle(i0, i2, i3);
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Rect Graphic::GetPixelAdjustedRect() const {
    if (auto f = FrameOf(*gameObject())) return f->rect;
    if (auto* rt = rectTransform()) return rt->rect();
    return {};
}

void Graphic::PopulateMesh(Mesh& mesh, const Rect& rect) const { mesh.AddRect(rect, color_); }

namespace {
// Reused between graphics and frames.
Mesh& ScratchMesh() {
    // Keeps its capacity between draws. A PopulateMesh that drew another graphic on the same
    // thread would have its own mesh cleared.
    static thread_local Mesh mesh;
    return mesh;
}
}  // namespace

void Graphic::Draw(DrawList& list, const UiDrawContext& context) const {
    Mesh& mesh = ScratchMesh();
    mesh.Clear();
    PopulateMesh(mesh, context.frame->rect);
    // Leaves before BeginTriangles, so an empty shape adds no command.
    if (mesh.indices.empty()) return;
    Affine2 toScreen = context.canvasToScreen * context.frame->toCanvas;
    DrawCommand& cmd = list.BeginTriangles(textureId(), gameObject());
    cmd.clipped = context.clipped;
    cmd.clipRect = context.clipRect;
    for (const UIVertex& v : mesh.vertices) list.AddVertex(toScreen.Apply(v.position), v.uv, v.color * tint_);
    const auto n = static_cast<std::uint32_t>(mesh.vertices.size());
    // One or two leftover indices are ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a < n && b < n && c < n) list.AddTriangle(a, b, c);  // a bad index drops its triangle
    }
    list.EndTriangles();
}

}  // namespace host
