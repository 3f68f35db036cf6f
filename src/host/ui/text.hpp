#pragma once
// Text: a label drawn by the backend inside the element's rectangle. It becomes one text draw
// command (string, size in window pixels, bold, colour, window rectangle, alignment, wrap);
// the backend lays it out and rasterises it. fontSize is in canvas units (scaled with the
// canvas and the element's scale). preferredSize() asks the backend how large the text is.

#include <string>

#include "host/render/draw_list.hpp"
#include "host/ui/graphic.hpp"

namespace host {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    // Sizes below 1 are raised to 1.
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    // Break lines at spaces to fit the width (on by default); off: lines run on.
    bool wrap() const { return wrap_; }
    void SetWrap(bool w) { wrap_ = w; }
    // Shrink to fit: a text wider than its rectangle (unwrapped) is drawn smaller until it fits,
    // down to half its size. Off by default.
    bool shrinkToFit() const { return shrinkToFit_; }
    void SetShrinkToFit(bool on) { shrinkToFit_ = on; }

    // The text's size without wrapping, in canvas units, as measured by the backend.
    Vec2 preferredSize() const;
    float preferredWidth() const { return preferredSize().x; }
    float preferredHeight() const { return preferredSize().y; }

    void Draw(DrawList& list, const UiDrawContext& context) const override;

private:
    std::string text_;
    int fontSize_ = 28;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool shrinkToFit_ = false;
};

}  // namespace host
