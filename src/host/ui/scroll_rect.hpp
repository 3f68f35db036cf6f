#pragma once
// ScrollRect: lets the player drag a content element inside a viewport (its own element
// unless another is set) along the enabled directions. The content is kept covering the
// viewport: it cannot be dragged past its edges, and content smaller than the viewport stays
// aligned to the viewport's top (and left). Normalized positions run from 0 (bottom / left)
// to 1 (top / right). A disabled scroll area does not move. Put a RectMask on the viewport to
// clip the content.

#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/ui/pointer_events.hpp"

namespace host {

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = Handle<RectTransform>(content); }
    // nullptr: the RectTransform on the same object.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = Handle<RectTransform>(viewport); }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }

    // 1 with the content's top at the viewport's top; 0 with its bottom at the viewport's
    // bottom. 1 when the content does not overflow.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    // 0 with the content's left edge at the viewport's left; 1 with its right edge at the
    // viewport's right. 0 when the content does not overflow.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float h);

    bool dragging() const { return dragging_; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnDisable() override { dragging_ = false; }
    // Keeps the content inside its bounds when it or the viewport changed size.
    void LateUpdate() override;

private:
    struct Geometry;
    bool Measure(Geometry& g) const;
    // Moves the content by `delta` in viewport space.
    void MoveContent(Vec2 delta) const;
    void Clamp() const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool dragging_ = false;
};

}  // namespace host
