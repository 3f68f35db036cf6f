// Input of the SDL backend: SDL events to the host's pointer and back key, and the app's
// pause and quit.

#include <vector>

#include "host/component.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/sdl/sdl_input.hpp"
#include "sdl/sdl_test_support.hpp"

namespace {

using host::InputEvent;
using host::Vec2;
using Type = host::InputEvent::Type;

// Builds a button event by hand. SDL_Event is a union, so it is zeroed first and only the member
// that `type` selects is filled. A `which` of SDL_TOUCH_MOUSEID marks a mouse event SDL made from
// a touch; the default 0 stands for an ordinary mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// Unlike the mouse builders, x and y are fractions of the window from 0 to 1. `finger` tells
// simultaneous touches apart, and a `touch` of SDL_MOUSE_TOUCHID marks a touch SDL made from the
// mouse, so the default has to differ from it.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = finger;
    e.tfinger.touchId = touch;
    return e;
}
// A non-zero `repeat` marks a key-down the keyboard's auto-repeat produced while the key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}
// `what` is the window event's subtype, such as SDL_WINDOWEVENT_CLOSE; the event's own type is the
// same for all of them.
SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// For key events the position is a placeholder and is not compared.
struct Expected {
    Type type;
    Vec2 position;
};

// `expected` is the complete output in order, so an event that should be dropped is tested by its
// absence.
struct MappingCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Expected> expected;
};

// A high-DPI window of 300 x 500 points drawn on 600 x 1000 pixels, game area 40 pixels in.
host::sdl::ViewMapping Mapping() {
    // Mouse points are scaled by 600/300 and 1000/500, finger fractions by 600 and 1000, and then
    // the origin is subtracted. A click at (100, 50) gives (200 - 40, 100) = (160, 100); a finger
    // at (0.5, 0.25) gives (300 - 40, 250) = (260, 250).
    host::sdl::ViewMapping m;
    m.windowSize = {300, 500};
    m.drawableSize = {600, 1000};
    m.viewportOrigin = {40, 0};
    return m;
}

// The tap's mouse copies at (150, 125) map to the same (260, 250) as the finger, so the number of
// events, not their position, shows that they were dropped. The click at (1, 2) lies left of the
// game area and is expected at x = 2 - 40 = -38, so positions are not clamped.
TEST(SdlInputMapping, EventsBecomeOnePointerAndTheBackKey) {
    const std::vector<MappingCase> cases = {
        {"mouse click, scaled to pixels and the game area",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50), MouseButton(SDL_MOUSEBUTTONUP, 110, 60)},
         {{Type::PointerDown, {160, 100}}, {Type::PointerUp, {180, 120}}}},
        {"right button and wheel-less motion: only the motion counts",
         {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), MouseMotion(20, 30)},
         {{Type::PointerMove, {0, 60}}}},
        {"a tap: the finger counts, the mouse events SDL makes from it do not",
         {Finger(SDL_FINGERDOWN, 0.5f, 0.25f),
          MouseButton(SDL_MOUSEBUTTONDOWN, 150, 125, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          MouseMotion(150, 125, SDL_TOUCH_MOUSEID), Finger(SDL_FINGERUP, 0.5f, 0.25f),
          MouseButton(SDL_MOUSEBUTTONUP, 150, 125, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {{Type::PointerDown, {260, 250}}, {Type::PointerUp, {260, 250}}}},
        {"a second finger is ignored while the first is down",
         {Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 1), Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2),
          Finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2), Finger(SDL_FINGERUP, 0.9f, 0.9f, 2),
          Finger(SDL_FINGERMOTION, 0.2f, 0.1f, 1), Finger(SDL_FINGERUP, 0.2f, 0.1f, 1)},
         {{Type::PointerDown, {20, 100}}, {Type::PointerMove, {80, 100}}, {Type::PointerUp, {80, 100}}}},
        {"touch events SDL makes from the mouse are dropped",
         {Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID), MouseButton(SDL_MOUSEBUTTONDOWN, 1, 2)},
         {{Type::PointerDown, {-38, 4}}}},
        {"a release without a press is not passed on",
         {MouseButton(SDL_MOUSEBUTTONUP, 5, 5), Finger(SDL_FINGERUP, 0.5f, 0.5f)},
         {}},
        {"Escape and Android's back are the back key; auto-repeat is not a new press",
         {Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE, 1), Key(SDL_KEYUP, SDLK_ESCAPE),
          Key(SDL_KEYDOWN, SDLK_AC_BACK), Key(SDL_KEYDOWN, SDLK_a)},
         {{Type::KeyDown, {}}, {Type::KeyUp, {}}, {Type::KeyDown, {}}}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new mapper for each case, because it remembers which finger or button is down between
        // events.
        host::sdl::InputMapper mapper;
        host::InputEvents out;
        for (const SDL_Event& e : c.events) mapper.Handle(e, Mapping(), out);
        // Stops the test on a wrong count, since the loop below indexes both lists by the same i.
        ASSERT_EQ(out.events.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(out.events[i].type, c.expected[i].type) << "event " << i;
            if (c.expected[i].type != Type::KeyDown && c.expected[i].type != Type::KeyUp) {
                EXPECT_FLOAT_EQ(out.events[i].position.x, c.expected[i].position.x) << "event " << i;
                EXPECT_FLOAT_EQ(out.events[i].position.y, c.expected[i].position.y) << "event " << i;
            }
        }
    }
}

TEST(SdlInputMapping, FocusAndMinimisingPauseUntilBothAreBack) {
    // One mapper takes the whole sequence: each check depends on the focus and minimised state
    // left by the events before it.
    host::sdl::InputMapper mapper;
    host::InputEvents out;
    auto feed = [&](Uint8 what) { mapper.Handle(Window(what), Mapping(), out); };
    // TakePauseChange reports a change and not a state: nullopt means nothing new since the last
    // call, true means pause and false means resume.
    EXPECT_EQ(mapper.TakePauseChange(), std::nullopt);
    feed(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(mapper.TakePauseChange(), std::optional<bool>(true));
    feed(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(mapper.TakePauseChange(), std::nullopt);  // still paused: no second notice
    feed(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(mapper.TakePauseChange(), std::nullopt);  // focus not back yet
    feed(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(mapper.TakePauseChange(), std::optional<bool>(false));
    EXPECT_FALSE(mapper.quitRequested());
    feed(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(mapper.quitRequested());
    // Window events act only through the pause and quit queries and add nothing to the game's
    // input.
    EXPECT_TRUE(out.empty());
}

// Keeps every pause call in order, so a repeated or missing notice shows up as well as a wrong
// one.
class PauseProbe : public host::Component {
public:
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// The fixture's default options give a headless 540 x 960 backend, which the coordinates below
// rely on.
class SdlBackendInputTest : public sdl_test::SdlEngineTest {};

// Through SDL's own queue and the engine's frame: a tap shows as one press and one release,
// the back key as a key press, focus loss as the app's pause, SDL_QUIT as a quit request.
TEST_F(SdlBackendInputTest, PushedEventsReachTheEngine) {
    auto* probe = host::GameObject::Create("Probe")->AddComponent<PauseProbe>();
    engine->Step();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever the driver queued at start

    SDL_Event down = Finger(SDL_FINGERDOWN, 0.5f, 0.5f);
    // (270, 480) is the middle of 540 x 960, the same spot as the finger's (0.5, 0.5).
    SDL_Event fakeDown = MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    SDL_Event up = Finger(SDL_FINGERUP, 0.5f, 0.5f);
    SDL_Event fakeUp = MouseButton(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    SDL_Event esc = Key(SDL_KEYDOWN, SDLK_ESCAPE);
    // SDL_PushEvent copies the event into the queue and returns 1 when it was added. All five are
    // queued before one Step, so the press and the release fall in the same frame and both must be
    // visible in it.
    for (SDL_Event* e : {&down, &fakeDown, &up, &fakeUp, &esc}) ASSERT_EQ(SDL_PushEvent(e), 1);
    engine->Step();
    EXPECT_TRUE(host::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(host::Input::GetMouseButtonUp(0));
    EXPECT_TRUE(host::Input::GetKeyDown(host::Key::Back));
    EXPECT_EQ(host::Input::mousePosition(), Vec2(270.0f, 480.0f));
    // GetMouseButtonDown cannot tell one press from two, so the frame's events are counted to show
    // that the fake press was left out.
    int presses = 0;
    for (const InputEvent& e : engine->input().frameEvents()) presses += e.type == Type::PointerDown;
    EXPECT_EQ(presses, 1);

    SDL_Event lost = Window(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_PushEvent(&lost);
    // Loss and return of focus get a Step each, so the paused state can be checked between them.
    engine->Step();
    EXPECT_TRUE(engine->paused());
    SDL_Event gained = Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_PushEvent(&gained);
    engine->Step();
    EXPECT_FALSE(engine->paused());
    // Exactly one call per change, and none from the earlier frames.
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    engine->Step();
    EXPECT_TRUE(engine->hasQuit());
}

TEST(SdlInputMapping, F11AsksForFullScreenOncePerPressAndExposureForADraw) {
    host::sdl::InputMapper mapper;
    host::InputEvents out;
    EXPECT_TRUE(mapper.TakeExposed());  // nothing drawn yet
    // Taking the flag clears it, so one exposure asks for one draw.
    EXPECT_FALSE(mapper.TakeExposed());
    for (const SDL_Event& e : {Key(SDL_KEYDOWN, SDLK_F11), Key(SDL_KEYDOWN, SDLK_F11, 1), Key(SDL_KEYUP, SDLK_F11)})
        mapper.Handle(e, Mapping(), out);
    EXPECT_TRUE(mapper.TakeFullScreenToggle());
    EXPECT_FALSE(mapper.TakeFullScreenToggle());  // the repeat was not a second press
    EXPECT_TRUE(out.empty());                     // and the game sees no key
    mapper.Handle(Window(SDL_WINDOWEVENT_EXPOSED), Mapping(), out);
    EXPECT_TRUE(mapper.TakeExposed());
    // The flag was cleared by the check above, so the next one depends on the size change alone.
    mapper.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED), Mapping(), out);
    EXPECT_TRUE(mapper.TakeExposed());
}

}  // namespace
