/*
 * Walks the graphics of the canvases in the order ForEachGraphic gives them and has each visible
 * one draw itself, with a context that carries its placement, pixel mapping and clip.
 */
#include "host/ui/canvas_renderer.hpp"

#include "host/render/draw_list.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/ui_traversal.hpp"

namespace host {

void BuildCanvases(Engine& engine, DrawList& list) {
    // The graphics come canvas by canvas: each canvas's map is taken once.
    const Canvas* canvas = nullptr;
    Affine2 canvasToScreen;
    ForEachGraphic(engine, [&](const UiVisit& v) {
        if (v.graphic->color().a * v.graphic->tint().a <= 0.0f) return;  // invisible (still hit)
        if (v.canvas != canvas) {
            canvas = v.canvas;
            canvasToScreen = canvas->canvasToScreen();
        }
        UiDrawContext ctx;
        ctx.frame = v.frame;
        ctx.canvas = v.canvas;
        ctx.canvasToScreen = canvasToScreen;
        ctx.clipped = v.clipped;
        if (v.clipped) {
            if (v.clipCanvas.w <= 0.0f || v.clipCanvas.h <= 0.0f) return;  // clipped away entirely
            // The y flip swaps the vertical edges: the canvas corner (xMin, yMax) becomes the
            // smaller pixel corner, which has to be the first argument of FromMinMax.
            Vec2 a = canvasToScreen.Apply({v.clipCanvas.xMin(), v.clipCanvas.yMax()});
            Vec2 b = canvasToScreen.Apply({v.clipCanvas.xMax(), v.clipCanvas.yMin()});
            ctx.clipRect = Rect::FromMinMax(a, b);
        }
        v.graphic->Draw(list, ctx);
    });
}

}  // namespace host
