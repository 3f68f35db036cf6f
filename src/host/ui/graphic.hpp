#pragma once
// Graphic: the base of everything a canvas draws. A graphic fills a Mesh in its element's own
// space (canvas units relative to the pivot, y up; see RectTransform) and the canvas maps it
// to the window. The default shape is the element's rectangle in `color`. Custom graphics
// override PopulateMesh (and, for textured ones, textureId).
//
// With raycastTarget a graphic takes part in pointer hit testing while it is active and
// enabled: by default the whole rectangle counts (see Raycast); a fully transparent graphic
// still blocks the pointer, which is how invisible click catchers work.

#include <cstdint>
#include <vector>

#include "host/colorable.hpp"
#include "host/component.hpp"
#include "host/math.hpp"
#include "host/render/affine.hpp"

namespace host {

class RectTransform;
class Canvas;
struct DrawList;
struct UiFrame;

struct UIVertex {
    Vec2 position;  // element space, canvas units
    Color color;
    Vec2 uv;
};

struct Mesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Returns the new vertex's index.
    std::uint32_t AddVert(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles over an axis-aligned rectangle, uv over uvMin..uvMax (v down, so uvMin.y
    // is the top edge).
    void AddRect(const Rect& r, Color color, Vec2 uvMin = {0.0f, 0.0f}, Vec2 uvMax = {1.0f, 1.0f});
};

// Things the canvas knows while it draws one graphic.
struct UiDrawContext {
    const UiFrame* frame = nullptr;  // the element's placement
    const Canvas* canvas = nullptr;
    Affine2 canvasToScreen;  // the canvas's map to window pixels, taken once per canvas a frame
    bool clipped = false;
    Rect clipRect;  // window pixels, origin top-left
};

class Graphic : public Component, public IColorable {
public:
    Color color() const override { return color_; }
    void SetColor(Color c) override { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // A colour multiplied into the drawn colour without changing `color` (buttons use it to
    // show pressed and disabled states).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    // The element's rectangle in its own space; the same as rectTransform()->rect(), also for
    // objects without a RectTransform. Already pixel-aligned: the host draws with sub-pixel
    // positions.
    Rect GetPixelAdjustedRect() const;

    // The graphic's shape is rebuilt every frame; these exist for code written against a
    // cached-mesh model and do nothing.
    void SetVerticesDirty() {}
    void SetAllDirty() {}

    // Fills `mesh` (already cleared) in element space; `rect` is the element's rectangle.
    virtual void PopulateMesh(Mesh& mesh, const Rect& rect) const;
    // The texture the mesh's uv refer to; 0 for plain colour.
    virtual int textureId() const { return 0; }
    // Whether a point in element space (already inside the rectangle) hits this graphic.
    virtual bool Raycast(Vec2 /*localPoint*/) const { return true; }
    // Adds this graphic's draw commands. The default draws PopulateMesh's triangles.
    virtual void Draw(DrawList& list, const UiDrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace host
