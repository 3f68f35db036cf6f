#pragma once
// Pointer events of the screen UI. The event system finds the topmost raycast-target graphic
// under the pointer and delivers each event to the nearest object at or above it (itself,
// then its parents) that has an active, enabled component handling that event; every such
// component on that object receives it.
//   down   when the pointer is pressed;
//   up     when it is released, to the object that received the down (wherever the pointer is);
//   click  after the up, when the release hits (through the same bubbling) the object that
//          would have been clicked at the press, unless the press turned into a drag;
//   begin drag / drag / end drag   once the pressed pointer has moved past the drag threshold,
//          to the nearest drag handler above the pressed graphic.
// The event data is transient: do not keep a reference to it.

#include "host/math.hpp"

namespace host {

class GameObject;

struct PointerEventData {
    Vec2 position;                                // window pixels, origin top-left
    Vec2 pressPosition;                           // where the pointer went down
    Vec2 delta;                                   // movement since the last event, window pixels
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost hit graphic's object, or nullptr
    GameObject* pointerPress = nullptr;           // the object that received the down
    bool dragging = false;
    int button = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace host
