#include "host/ui/keyboard_focus.hpp"

#include "host/component.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/ui/button.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"

namespace host {

namespace {

constexpr float kRingThickness = 6.0f;
constexpr float kRingGap = 4.0f;  // between the button's edge and the ring
constexpr Color kRingColor{1.0f, 0.86f, 0.2f, 1.0f};

// How long after a key press a dialog that comes up counts as opened from the keyboard.
constexpr int kOpeningFrames = 90;

struct FocusState {
    Handle<Button> focused;
    // After a key press with no focus: the buttons reachable then, and the frames left in which
    // a newly reachable button (a dialog that key opened) takes the focus.
    std::vector<Handle<Button>> beforeKey;
    int openingFramesLeft = 0;
    Handle<GameObject> ring;
    Handle<Component> world;
    std::function<bool()> worldTakesArrows;
};

FocusState* State() {
    Engine* e = Engine::Current();
    return e ? &e->Service<FocusState>() : nullptr;
}

bool IsAtOrBelow(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

bool IsReachable(Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable()) return false;
    GameObject* object = button->gameObject();
    if (object->isTemplate() || object->destroyRequested()) return false;
    auto* rect = object->GetComponent<RectTransform>();
    if (!rect) return false;
    const Rect r = rect->ScreenRect();
    if (!(r.w > 0.5f && r.h > 0.5f)) return false;
    GameObject* hit = EventSystem::RaycastTop(r.center());
    return hit && IsAtOrBelow(hit, object);
}

Vec2 CentreOf(Button* button) { return button->gameObject()->GetComponent<RectTransform>()->ScreenRect().center(); }

// One side of the ring: a bar along an edge of the focused button, outside it.
void AddBar(GameObject* ring, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    auto* bar = GameObject::Create("FocusRingBar", ring);
    auto* rect = bar->AddComponent<RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    auto* image = bar->AddComponent<Image>();
    image->SetColor(kRingColor);
    image->SetRaycastTarget(false);
}

GameObject* MakeRing() {
    auto* ring = GameObject::Create("FocusRing");
    auto* rect = ring->AddComponent<RectTransform>();
    rect->Stretch(0.0f);
    const float g = kRingGap, t = kRingGap + kRingThickness;
    AddBar(ring, {0, 1}, {1, 1}, {-t, g}, {t, t});    // top
    AddBar(ring, {0, 0}, {1, 0}, {-t, -t}, {t, -g});  // bottom
    AddBar(ring, {0, 0}, {0, 1}, {-t, -g}, {-g, g});  // left
    AddBar(ring, {1, 0}, {1, 1}, {g, -g}, {t, g});    // right
    return ring;
}

// Shows the ring on the focused button (as its last child, so it draws over it), or hides it.
void UpdateRing(FocusState& state) {
    Button* button = state.focused.get();
    GameObject* ring = state.ring.get();
    if (!button) {
        if (ring) ring->SetActive(false);
        return;
    }
    if (!ring) {
        ring = MakeRing();
        state.ring = Handle<GameObject>(ring);
    }
    if (ring->parent() != button->gameObject()) ring->SetParent(button->gameObject());
    ring->SetActive(true);
}

// The nearest reachable button from `from` in the direction (dx, dy) in screen pixels (y down),
// preferring buttons in line with it; nullptr when none lies that way.
Button* Towards(Button* from, const std::vector<Button*>& buttons, Vec2 direction) {
    const Vec2 origin = CentreOf(from);
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : buttons) {
        if (b == from) continue;
        const Vec2 d = CentreOf(b) - origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along < 1.0f) continue;
        const float across = std::fabs(d.x * direction.y - d.y * direction.x);
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = b;
        }
    }
    return best;
}

}  // namespace

Button* KeyboardFocus::Focused() {
    FocusState* state = State();
    return state ? state->focused.get() : nullptr;
}

void KeyboardFocus::SetFocused(Button* button) {
    FocusState* state = State();
    if (!state) return;
    state->focused = Handle<Button>(button);
    UpdateRing(*state);
}

void KeyboardFocus::SetWorldArrows(Component* owner, std::function<bool()> takesArrows) {
    FocusState* state = State();
    if (!state) return;
    state->world = Handle<Component>(owner);
    state->worldTakesArrows = std::move(takesArrows);
}

std::vector<Button*> KeyboardFocus::Reachable() {
    std::vector<Button*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    for (GameObject* object : e->objects()) {
        if (!object->activeInHierarchy()) continue;
        if (auto* button = object->GetComponent<Button>(); IsReachable(button)) out.push_back(button);
    }
    std::stable_sort(out.begin(), out.end(), [](Button* a, Button* b) {
        const Vec2 pa = CentreOf(a), pb = CentreOf(b);
        if (std::fabs(pa.y - pb.y) > 1.0f) return pa.y < pb.y;
        return pa.x < pb.x;
    });
    return out;
}

namespace {

bool AnyKeyDown(const InputState& input) {
    for (Key k : {Key::Back, Key::Up, Key::Down, Key::Left, Key::Right, Key::Enter, Key::Space, Key::Tab, Key::H,
                  Key::S, Key::P})
        if (input.keyDown(k)) return true;
    return false;
}

// A dialog opened from the keyboard gives its first control the focus: after a key press that
// left nothing focused, the first button (in reading order) that was not reachable at the press
// and is now takes it. A pointer press ends the wait.
void FocusWhatAKeyOpened(FocusState& state, const InputState& input) {
    if (input.pointerDown()) {
        state.openingFramesLeft = 0;
        state.beforeKey.clear();
        return;
    }
    if (state.focused.get()) {
        state.openingFramesLeft = 0;
        return;
    }
    if (AnyKeyDown(input) && state.openingFramesLeft == 0) {
        state.beforeKey.clear();
        for (Button* b : KeyboardFocus::Reachable()) state.beforeKey.emplace_back(b);
        state.openingFramesLeft = kOpeningFrames;
        return;  // the key's own effect (a dialog's first frame) shows from the next frame
    }
    if (state.openingFramesLeft <= 0) return;
    --state.openingFramesLeft;
    // Something came up over what was there (a button of then is still shown but covered); a
    // dialog that closed and uncovered the screen's own buttons gives them no focus.
    const bool covered = state.beforeKey.empty() ||
                         std::any_of(state.beforeKey.begin(), state.beforeKey.end(), [](const Handle<Button>& h) {
                             Button* b = h.get();
                             return b && b->isActiveAndEnabled() && !IsReachable(b);
                         });
    if (!covered) return;
    for (Button* b : KeyboardFocus::Reachable()) {
        if (!b->takesOpeningFocus) continue;
        const bool wasThere = std::any_of(state.beforeKey.begin(), state.beforeKey.end(),
                                          [b](const Handle<Button>& h) { return h.get() == b; });
        if (wasThere) continue;
        state.focused = Handle<Button>(b);
        state.openingFramesLeft = 0;
        state.beforeKey.clear();
        UpdateRing(state);
        return;
    }
}

}  // namespace

void KeyboardFocus::Dispatch(Engine& engine) {
    FocusState& state = engine.Service<FocusState>();
    InputState& input = engine.input();
    FocusWhatAKeyOpened(state, input);
    const bool tab = input.keyDown(Key::Tab);
    const Key arrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    const Vec2 directions[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};  // screen pixels, y down
    int arrow = -1;
    for (int i = 0; i < 4; ++i)
        if (input.keyDown(arrows[i])) arrow = i;
    const bool press = input.keyDown(Key::Enter) || input.keyDown(Key::Space);
    Button* focused = state.focused.get();
    if (!tab && arrow < 0 && !press) {
        // Nothing to do unless the focused button was covered or went away (one hit test).
        if (!focused) {
            if (GameObject* ring = state.ring.get(); ring && ring->activeSelf()) ring->SetActive(false);
            return;
        }
        if (IsReachable(focused)) return;
    }
    if (!focused && !tab && arrow < 0) return;  // Enter or Space with nothing focused: the game's
    const bool worldTakesArrows = state.world.get() && state.worldTakesArrows && state.worldTakesArrows();
    std::vector<Button*> buttons = Reachable();
    if (focused && std::find(buttons.begin(), buttons.end(), focused) == buttons.end()) {
        // Covered or gone: a dialog came up over it (its first button takes the focus), or the
        // screen changed.
        focused = buttons.empty() || worldTakesArrows ? nullptr : buttons.front();
    }
    if (tab) {
        input.ConsumeKeyDown(Key::Tab);
        if (!buttons.empty()) {
            auto it = std::find(buttons.begin(), buttons.end(), focused);
            focused = (it == buttons.end() || it + 1 == buttons.end()) ? buttons.front() : *(it + 1);
        }
    } else if (arrow >= 0 && (focused || (!worldTakesArrows && !buttons.empty()))) {
        input.ConsumeKeyDown(arrows[arrow]);
        if (!focused) {
            focused = buttons.front();
        } else if (Button* next = Towards(focused, buttons, directions[arrow])) {
            focused = next;
        } else if (worldTakesArrows) {
            focused = nullptr;  // past the last button: back to the world
        }
    } else if (press && focused) {
        input.ConsumeKeyDown(Key::Enter);
        input.ConsumeKeyDown(Key::Space);
        focused->Press();
        // The press may have closed its dialog or changed the screen.
        if (!IsReachable(focused)) focused = nullptr;
    }
    state.focused = Handle<Button>(focused);
    UpdateRing(state);
}

}  // namespace host
