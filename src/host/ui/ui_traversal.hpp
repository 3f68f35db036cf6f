#pragma once
// Walks the screen UI in draw order: canvases by sortingOrder (then creation order), and in
// each canvas its objects depth-first, parents before children, children in sibling order.
// Only active objects are visited; an element scaled to nothing is skipped with everything
// below it. Shared by drawing and hit testing so both agree on what is on top.

#include <functional>
#include <vector>

#include "host/math.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {

class Engine;
class Canvas;
class Graphic;
class GameObject;

struct UiVisit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;  // the object's enabled graphic
    const UiFrame* frame = nullptr;
    const Canvas* canvas = nullptr;
    bool clipped = false;
    Rect clipCanvas;  // canvas units, when clipped
};

// The outermost, active, enabled canvases in draw order.
std::vector<Canvas*> RootCanvases(Engine& engine);

// Calls `visit` for every object with an active, enabled Graphic, in draw order.
void ForEachGraphic(Engine& engine, const std::function<void(const UiVisit&)>& visit);

}  // namespace host
