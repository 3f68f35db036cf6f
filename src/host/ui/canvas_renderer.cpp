#include "host/ui/canvas_renderer.hpp"

#include "host/render/draw_list.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/ui_traversal.hpp"

namespace host {

void BuildCanvases(Engine& engine, DrawList& list) {
    ForEachGraphic(engine, [&](const UiVisit& v) {
        if (v.graphic->color().a * v.graphic->tint().a <= 0.0f) return;  // invisible (still hit)
        UiDrawContext ctx;
        ctx.frame = v.frame;
        ctx.canvas = v.canvas;
        ctx.canvasScale = v.canvas->scaleFactor();
        ctx.clipped = v.clipped;
        if (v.clipped) {
            if (v.clipCanvas.w <= 0.0f || v.clipCanvas.h <= 0.0f) return;  // clipped away entirely
            Vec2 a = v.canvas->CanvasToScreen({v.clipCanvas.xMin(), v.clipCanvas.yMax()});
            Vec2 b = v.canvas->CanvasToScreen({v.clipCanvas.xMax(), v.clipCanvas.yMin()});
            ctx.clipRect = Rect::FromMinMax(a, b);
        }
        v.graphic->Draw(list, ctx);
    });
}

}  // namespace host
