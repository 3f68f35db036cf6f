// Toasts and the disabled look: a toast shows its line above every screen and goes by itself; a
// control that cannot act looks dimmed and keeps taking presses.

#include <gtest/gtest.h>

#include <memory>

#include "dialogs/toast.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/null_backend.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"

namespace {

class ToastTest : public ::testing::Test {
protected:
    ToastTest() : engine_(std::make_unique<host::NullBackend>()) {}
    host::Engine engine_;
};

TEST_F(ToastTest, AToastShowsItsLineForItsTimeAndANewOneReplacesIt) {
    EXPECT_EQ(dialogs::Toast::Showing(), nullptr);
    dialogs::Toast::Show("No hints left");
    ASSERT_NE(dialogs::Toast::Showing(), nullptr);
    EXPECT_EQ(dialogs::Toast::Showing()->text(), "No hints left");
    // The first toast is three quarters through its time when the second replaces it. After
    // another three quarters the second must still show, being 0.75 into its own time although 1.5
    // have passed since the first; a further 0.3 brings it to 1.05, past its end.
    engine_.StepSeconds(dialogs::Toast::kSeconds * 0.75);
    dialogs::Toast::Show("No shuffles left");  // starts its time anew
    engine_.StepSeconds(dialogs::Toast::kSeconds * 0.75);
    ASSERT_NE(dialogs::Toast::Showing(), nullptr);
    EXPECT_EQ(dialogs::Toast::Showing()->text(), "No shuffles left");
    engine_.StepSeconds(dialogs::Toast::kSeconds * 0.3);
    EXPECT_EQ(dialogs::Toast::Showing(), nullptr);
    // It takes no presses: nothing under it is covered.
    dialogs::Toast::Show("again");
    EXPECT_FALSE(dialogs::Toast::Showing()->raycastTarget());
}

TEST_F(ToastTest, AControlThatCannotActLooksDimmedAndStillTakesPresses) {
    auto* canvas = host::GameObject::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    auto* object = host::GameObject::Create("ShuffleButton", canvas);
    object->AddComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
    auto* image = object->AddComponent<host::Image>();
    const host::Color normal{0.2f, 0.4f, 0.8f, 1.0f};
    image->SetColor(normal);
    auto* button = object->AddComponent<host::Button>();
    int presses = 0;
    // This listener and canAct below hold references to locals of the test body, so the engine
    // must not be stepped once the body has returned.
    button->onClick.AddListener([&presses] { ++presses; });
    bool can = true;
    auto* look = object->AddComponent<dialogs::DisabledLook>();
    look->canAct = [&can] { return can; };
    engine_.Step();
    EXPECT_EQ(image->color(), normal);
    // The look asks canAct again as frames run, so a changed flag shows with the next step.
    can = false;
    engine_.Step();
    EXPECT_TRUE(look->looksDisabled());
    EXPECT_FLOAT_EQ(image->color().b, normal.b * dialogs::DisabledLook::kDim);
    EXPECT_FLOAT_EQ(image->color().a, normal.a * dialogs::DisabledLook::kDim);
    // The button is 120 by 120 around the middle of the canvas, so this tap hits it while it is
    // dimmed.
    engine_.input().TapPointer(360, 640);
    engine_.Step();
    EXPECT_EQ(presses, 1);
    can = true;
    engine_.Step();
    // Exact equality: the colour set at the start has to come back, not a dimmed one scaled up
    // with rounding.
    EXPECT_EQ(image->color(), normal);
}

}  // namespace
