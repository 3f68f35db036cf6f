#pragma once
// The event system of the current engine: UI hit testing and pointer event delivery (see
// pointer_events.hpp). The engine runs it once a frame, after input is read and the scene
// step is done, before Start/Update, so handlers run before the frame's updates.

#include <vector>

#include "host/handle.hpp"
#include "host/input.hpp"
#include "host/math.hpp"
#include "host/ui/pointer_events.hpp"

namespace host {

class Engine;
class GameObject;
class Graphic;

struct RaycastHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
};

class EventSystem {
public:
    // Every raycast-target graphic under a window pixel, topmost first: active and enabled,
    // inside its element's rectangle and any mask above it, not scaled to nothing.
    static std::vector<RaycastHit> RaycastAll(Vec2 screenPoint);
    // The topmost one's object, or nullptr.
    static GameObject* RaycastTop(Vec2 screenPoint);
    // Whether the pointer (where this frame's events left it) is over a raycast-target
    // graphic. Worked out at the first query of a frame and kept for the rest of that frame.
    // World input (the board) uses it to ignore presses that land on the UI.
    static bool IsPointerOverUI();
    // Whether this frame's press (if any) landed on the UI.
    static bool PressWasOverUI();

    // Movement in window pixels after which a press becomes a drag (10 by default).
    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    // Frame step: hit testing and delivery of this frame's pointer events.
    static void Dispatch(Engine& engine);
};

}  // namespace host
