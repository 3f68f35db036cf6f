/*
 * Measures a label and turns it into a draw command. Both paths ask the backend at the final pixel
 * size: preferredSize scales by the canvas alone and converts back, while Draw uses the element's
 * whole transform.
 */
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
    // With fontSize 28 and scale 2 the text is measured at 56 pixels; a width of 300 pixels is
    // returned as 150 units.
    Vec2 px = e->backend().MeasureText(text_, static_cast<float>(fontSize_) * scale, bold_);
    return px / scale;
}

void Text::Draw(DrawList& list, const UiDrawContext& context) const {
    if (text_.empty()) return;
    Affine2 toScreen = context.canvasToScreen * context.frame->toCanvas;
    float pixelSize = static_cast<float>(fontSize_) * toScreen.ScaleY();
    if (pixelSize < 0.5f) return;  // scaled away
    DrawCommand& cmd = list.AddText(gameObject());
    cmd.clipped = context.clipped;
    cmd.clipRect = context.clipRect;
    cmd.text = text_;
    cmd.fontSize = pixelSize;
    cmd.bold = bold_;
    cmd.color = color() * tint();
    cmd.rect = toScreen.ApplyBounds(context.frame->rect);
    if (shrinkToFit_ && cmd.rect.w > 0.0f) {
        if (Engine* e = Engine::Current()) {
            const float width = e->backend().MeasureText(text_, pixelSize, bold_).x;
            // 400 pixels of text in a 300 pixel rectangle gets factor 0.75; at 1000 pixels the
            // factor stops at 0.5.
            if (width > cmd.rect.w) cmd.fontSize = pixelSize * std::max(0.5f, cmd.rect.w / width);
        }
    }
    cmd.alignment = alignment_;
    cmd.wrap = wrap_;
}

}  // namespace host
