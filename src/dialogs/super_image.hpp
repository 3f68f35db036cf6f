#pragma once

#include <optional>

#include "host/handle.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/graphic.hpp"
#include "dialogs/mono_frame.hpp"

// The full-screen overlay behind the pop-ups: it dims the game and, while a frame is on top,
// leaves a see-through rectangular hole over that frame's solid zone. Pointer presses inside
// the hole pass through; everywhere else the overlay takes them, so nothing behind the frames
// can be pressed.
class SuperImage : public host::Graphic {
public:
    host::Handle<host::RectTransform> hole;  // no hole when empty
    Margin4 margin;

    // The shape is rebuilt every frame; kept for callers that ask for a rebuild.
    void UpdateVertices() { SetVerticesDirty(); }
    void UpdateVertices(host::RectTransform* newHole, Margin4 newMargin);

    // The hole's rectangle in this element's space (the zone placed where it is on screen, inset
    // by the margin), or nothing without a hole or when either element is off the canvas.
    std::optional<host::Rect> HoleRect() const;

    void PopulateMesh(host::Mesh& mesh, const host::Rect& rect) const override;
    bool Raycast(host::Vec2 localPoint) const override;
};
