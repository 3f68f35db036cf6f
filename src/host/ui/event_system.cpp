/*
 * Turns one frame's pointer events into handler calls on UI objects, and answers hit-test queries
 * from the same code. A press is hit-tested from the top graphic down, and the handlers found then
 * are remembered in a state held by the engine. Moves and the release go to those remembered
 * objects rather than to whatever lies under the pointer by then. Dispatch drives the sequence of
 * down, optional drag, up, and then either end of drag or click.
 */
#include "host/ui/event_system.hpp"

#include <algorithm>

#include "host/engine.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/ui_traversal.hpp"

namespace host {

namespace {

struct EventSystemState {
    float dragThreshold = 10.0f;
    bool pressed = false;
    bool dragging = false;
    bool pressOverUI = false;
    // Ties pressOverUI to one frame: the flag keeps its value afterwards, but PressWasOverUI turns
    // false once the frame count moves on.
    int pressFrame = -1;
    Vec2 pressPosition;
    Vec2 lastPosition;
    // The three targets are looked up separately and may differ: on a button inside a draggable
    // list, the button takes down and click while the list takes the drag. They are handles
    // because an object may be destroyed between press and release.
    Handle<GameObject> downTarget;
    Handle<GameObject> clickTarget;
    Handle<GameObject> dragTarget;
    // IsPointerOverUI, computed on first use in a frame.
    int overFrame = -1;
    bool over = false;
};

EventSystemState* State() {
    Engine* e = Engine::Current();
    return e ? &e->Service<EventSystemState>() : nullptr;
}

template <class I>
bool Handles(Component* c) {
    return c && dynamic_cast<I*>(c) && c->isActiveAndEnabled();
}

// The object itself or its nearest ancestor with an active, enabled I.
template <class I>
GameObject* NearestHandler(GameObject* from) {
    // A disabled handler doesn't stop the walk, so an enabled one further up takes the event
    // instead.
    for (GameObject* o = from; o; o = o->parent())
        for (Component* c : o->components())
            if (Handles<I>(c)) return o;
    return nullptr;
}

// Calls `call` on every active, enabled I of `target`. A handler may destroy or disable the
// others; each is checked again just before its call.
template <class I, class F>
void Deliver(GameObject* target, F&& call) {
    if (!target) return;
    // Collected before any call, so a handler that adds or removes components can't disturb the
    // loop over components().
    std::vector<Handle<Component>> receivers;
    for (Component* c : target->components())
        if (Handles<I>(c)) receivers.emplace_back(c);
    for (auto& h : receivers) {
        Component* c = h.get();
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<I*>(c));
    }
}

PointerEventData MakeData(const EventSystemState& s, Vec2 position, Vec2 delta, GameObject* hit) {
    PointerEventData d;
    d.position = position;
    d.pressPosition = s.pressPosition;
    d.delta = delta;
    d.pointerCurrentRaycast = hit;
    // Falls back to the click target when nothing under the press handles pointer down.
    d.pointerPress = s.downTarget.get() ? s.downTarget.get() : s.clickTarget.get();
    d.dragging = s.dragging;
    return d;
}

void PointerMoved(EventSystemState& s, Vec2 p) {
    if (!s.pressed) return;
    Vec2 delta = p - s.lastPosition;
    // Updated even below the threshold, so a delta covers one event only. With threshold 10, a
    // press at x 0 and moves to 6 and 12 start the drag at 12 with delta 6; pressPosition gives
    // the full distance.
    s.lastPosition = p;
    GameObject* dragObject = s.dragTarget.get();
    // With no drag target, dragging stays false, so a press that wanders far can still end as a
    // click.
    if (!dragObject) return;
    if (!s.dragging && Vec2::Distance(p, s.pressPosition) >= s.dragThreshold) {
        s.dragging = true;
        PointerEventData d = MakeData(s, p, delta, nullptr);
        Deliver<IBeginDragHandler>(dragObject, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    }
    // Looked up again because OnBeginDrag may have destroyed the object. The event that starts a
    // drag also delivers its first OnDrag.
    if (s.dragging && (dragObject = s.dragTarget.get())) {
        PointerEventData d = MakeData(s, p, delta, nullptr);
        Deliver<IDragHandler>(dragObject, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

}  // namespace

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    Engine* e = Engine::Current();
    if (!e) return hits;
    ForEachGraphic(*e, [&](const UiVisit& v) {
        if (!v.graphic->raycastTarget()) return;
        Vec2 cp = v.canvas->ScreenToCanvas(screenPoint);
        if (v.clipped && !v.clipCanvas.Contains(cp)) return;
        // A transform without an inverse, such as one scaled to zero, has no area to hit.
        auto inv = v.frame->toCanvas.Inverse();
        if (!inv) return;
        Vec2 local = inv->Apply(cp);
        if (v.frame->rect.Contains(local) && v.graphic->Raycast(local)) hits.push_back({v.object, v.graphic});
    });
    // Graphics are visited in drawing order, so the last one visited lies on top.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverUI() {
    Engine* e = Engine::Current();
    EventSystemState* s = State();
    if (!e || !s || !e->input().hasPointer()) return false;
    int frame = e->clock().frameCount;
    if (s->overFrame != frame) {
        s->overFrame = frame;
        s->over = RaycastTop(e->input().pointerPosition()) != nullptr;
    }
    return s->over;
}

bool EventSystem::PressWasOverUI() {
    Engine* e = Engine::Current();
    EventSystemState* s = State();
    return e && s && s->pressFrame == e->clock().frameCount && s->pressOverUI;
}

float EventSystem::dragThreshold() {
    EventSystemState* s = State();
    return s ? s->dragThreshold : 10.0f;
}

void EventSystem::SetDragThreshold(float pixels) {
    // At 0, the first move event starts a drag, even one with no distance.
    if (EventSystemState* s = State()) s->dragThreshold = std::max(0.0f, pixels);
}

void EventSystem::Dispatch(Engine& engine) {
    EventSystemState& s = engine.Service<EventSystemState>();
    // Drops an answer cached earlier in this frame, before these events were handled.
    s.overFrame = -1;
    // Copy: a handler may inject input for the next frame.
    const std::vector<InputEvent> events = engine.input().frameEvents();
    for (const InputEvent& ev : events) {
        switch (ev.type) {
            case InputEvent::Type::PointerDown: {
                Vec2 p = ev.position;
                GameObject* hit = RaycastTop(p);
                s.pressed = true;
                s.dragging = false;
                s.pressOverUI = hit != nullptr;
                s.pressFrame = engine.clock().frameCount;
                s.pressPosition = s.lastPosition = p;
                s.downTarget = Handle<GameObject>(NearestHandler<IPointerDownHandler>(hit));
                s.clickTarget = Handle<GameObject>(NearestHandler<IPointerClickHandler>(hit));
                s.dragTarget = Handle<GameObject>(NearestHandler<IDragHandler>(hit));
                PointerEventData d = MakeData(s, p, {}, hit);
                Deliver<IPointerDownHandler>(s.downTarget.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
                break;
            }
            case InputEvent::Type::PointerMove: PointerMoved(s, ev.position); break;
            case InputEvent::Type::PointerUp: {
                if (!s.pressed) break;
                Vec2 p = ev.position;
                // A release at a new position counts as a last move, so it can itself start a drag
                // and thereby rule out the click.
                if (p != s.lastPosition) PointerMoved(s, p);
                GameObject* hit = RaycastTop(p);
                PointerEventData d = MakeData(s, p, {}, hit);
                Deliver<IPointerUpHandler>(s.downTarget.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
                if (s.dragging) {
                    Deliver<IEndDragHandler>(s.dragTarget.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
                } else if (GameObject* pressedClick = s.clickTarget.get()) {
                    // Compares handlers, not graphics: pressing a button's label and releasing on
                    // its icon still clicks.
                    if (NearestHandler<IPointerClickHandler>(hit) == pressedClick)
                        Deliver<IPointerClickHandler>(pressedClick,
                                                      [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
                }
                s.pressed = false;
                s.dragging = false;
                s.downTarget.reset();
                s.clickTarget.reset();
                s.dragTarget.reset();
                break;
            }
            case InputEvent::Type::KeyDown:
            case InputEvent::Type::KeyUp: break;
        }
    }
}

}  // namespace host
