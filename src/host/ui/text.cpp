#include "host/ui/text.hpp"

#include <algorithm>

#include "host/engine.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {

Vec2 Text::preferredSize() const {
    Engine* e = Engine::Current();
    if (!e || text_.empty()) return {};
    const Canvas* canvas = CanvasOf(*gameObject());
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    Vec2 px = e->backend().MeasureText(text_, static_cast<float>(fontSize_) * scale, bold_);
    return px / scale;
}

void Text::Draw(DrawList& list, const UiDrawContext& context) const {
    if (text_.empty()) return;
    Affine2 toScreen = context.canvas->canvasToScreen() * context.frame->toCanvas;
    float pixelSize = static_cast<float>(fontSize_) * toScreen.ScaleY();
    if (pixelSize < 0.5f) return;  // scaled away
    const Rect& r = context.frame->rect;
    Vec2 c[4] = {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}, {r.xMin(), r.yMax()}};
    Vec2 mn = toScreen.Apply(c[0]), mx = mn;
    for (int i = 1; i < 4; ++i) {
        Vec2 p = toScreen.Apply(c[i]);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    DrawCommand& cmd = list.AddText(gameObject());
    cmd.clipped = context.clipped;
    cmd.clipRect = context.clipRect;
    cmd.text = text_;
    cmd.fontSize = pixelSize;
    cmd.bold = bold_;
    cmd.color = color() * tint();
    cmd.rect = Rect::FromMinMax(mn, mx);
    cmd.alignment = alignment_;
    cmd.wrap = wrap_;
}

}  // namespace host
