// Keyboard focus on the canvas: Tab and arrows between the buttons a click could reach, Enter
// and Space press, a dialog over the screen takes the focus, and the world's claim on the arrows.

#include <gtest/gtest.h>

#include "host/input.hpp"
#include "host/ui/button.hpp"
#include "host/ui/keyboard_focus.hpp"
#include "models_test_support.hpp"

namespace {

using host::Key;
using host::KeyboardFocus;
using models_test::ModelsTest;

class KeyboardFocusTest : public ModelsTest {
protected:
    KeyboardFocusTest() { canvas = MakeCanvas(); }

    // A button at `pos` (from the canvas centre, y up) that counts its clicks under its name.
    host::Button* MakeButton(const std::string& name, host::GameObject* parent, host::Vec2 pos) {
        host::Image* image = MakeImage(name, parent, {0.5f, 0.5f}, pos, {160, 80});
        auto* button = image->gameObject()->AddComponent<host::Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    // Press and release in one frame; whether the key still reads pressed for the frame's updates.
    bool Key(host::Key key) {
        engine->input().PressKey(key);
        engine->input().ReleaseKey(key);
        engine->Step();
        return engine->input().keyDown(key);
    }
    std::string FocusedName() const {
        host::Button* b = KeyboardFocus::Focused();
        return b ? b->gameObject()->name() : "";
    }

    host::Canvas* canvas;
    std::vector<std::string> clicks;
};

TEST_F(KeyboardFocusTest, TabAndArrowsMoveTheRingAndEnterOrSpacePresses) {
    // A row of three at the bottom and one above the middle one.
    MakeButton("left", canvas->gameObject(), {-200, -400});
    MakeButton("middle", canvas->gameObject(), {0, -400});
    MakeButton("right", canvas->gameObject(), {200, -400});
    MakeButton("above", canvas->gameObject(), {0, 0});
    engine->Step();
    EXPECT_EQ(KeyboardFocus::Focused(), nullptr);
    EXPECT_FALSE(Key(Key::Tab));  // taken: reading order starts at the top
    EXPECT_EQ(FocusedName(), "above");
    Key(Key::Tab);
    EXPECT_EQ(FocusedName(), "left");
    EXPECT_FALSE(Key(Key::Right));
    EXPECT_EQ(FocusedName(), "middle");
    Key(Key::Up);
    EXPECT_EQ(FocusedName(), "above");
    Key(Key::Up);  // nothing above: stays
    EXPECT_EQ(FocusedName(), "above");
    Key(Key::Down);
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "right");
    Key(Key::Tab);
    Key(Key::Tab);  // past the last one: round to the first
    EXPECT_EQ(FocusedName(), "left");
    EXPECT_FALSE(Key(Key::Enter));
    EXPECT_FALSE(Key(Key::Space));
    EXPECT_EQ(clicks, (std::vector<std::string>{"left", "left"}));
    // The ring shows on the focused button, over it.
    host::GameObject* ring = KeyboardFocus::Focused()->gameObject()->FindChild("FocusRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeInHierarchy());
    KeyboardFocus::SetFocused(nullptr);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_TRUE(Key(Key::Enter));  // nothing focused: the key is left to the game
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(KeyboardFocusTest, ADialogOverTheScreenTakesTheFocusAndOnlyItsButtonsAreReachable) {
    MakeButton("hint", canvas->gameObject(), {-200, -400});
    host::Button* shuffle = MakeButton("shuffle", canvas->gameObject(), {200, -400});
    shuffle->SetInteractable(false);  // what cannot act is not reachable
    Key(Key::Tab);
    EXPECT_EQ(FocusedName(), "hint");
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "hint");

    host::Image* dim = MakeImage("dialog", canvas->gameObject(), {0.5f, 0.5f}, {}, {720, 1280});
    MakeButton("yes", dim->gameObject(), {-100, 0});
    MakeButton("no", dim->gameObject(), {100, 0});
    engine->Step();
    EXPECT_EQ(FocusedName(), "yes");
    Key(Key::Right);
    EXPECT_EQ(FocusedName(), "no");
    Key(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"no"});
    dim->gameObject()->SetActive(false);
    engine->Step();
    EXPECT_EQ(FocusedName(), "hint");
}

TEST_F(KeyboardFocusTest, TheWorldKeepsTheArrowsItClaimsUntilAButtonIsFocused) {
    MakeButton("hint", canvas->gameObject(), {-200, -400});
    MakeButton("shuffle", canvas->gameObject(), {200, -400});
    // The world takes the arrows while it lives.
    struct World : host::Component {};
    auto* world = host::GameObject::Create("World")->AddComponent<World>();
    KeyboardFocus::SetWorldArrows(world, [] { return true; });
    engine->Step();
    EXPECT_TRUE(Key(Key::Left));  // the world's
    EXPECT_EQ(KeyboardFocus::Focused(), nullptr);
    Key(Key::Tab);
    EXPECT_EQ(FocusedName(), "hint");
    EXPECT_FALSE(Key(Key::Right));
    EXPECT_EQ(FocusedName(), "shuffle");
    EXPECT_FALSE(Key(Key::Up));  // nothing that way: the focus goes back to the world
    EXPECT_EQ(KeyboardFocus::Focused(), nullptr);
    EXPECT_TRUE(Key(Key::Up));
    host::DestroyImmediate(world->gameObject());  // gone: the arrows are the buttons' again
    EXPECT_FALSE(Key(Key::Up));
    EXPECT_EQ(FocusedName(), "hint");
}

}  // namespace
