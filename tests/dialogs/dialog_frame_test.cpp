// A dialog on a pop-up stack: it grows in when shown and is kept on the stack, with the
// overlay dimming the screen, until it has shrunk away.

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "dialogs/dialog_builder.hpp"
#include "dialogs/dialog_frame.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/super_image.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"

namespace {

// Puts the overlay image and the HUD on one stack object and builds a single frame on that stack.
// The raw pointers are only for looking at the objects; the fixture never deletes them.
class DialogFrameTest : public ::testing::Test {
protected:
    DialogFrameTest() {
        host::GameObject* canvas = ui_kit::Canvas("Canvas");
        auto* stackObject = host::GameObject::Create("Stack", canvas);
        ui_kit::Fill(stackObject);
        overlay_ = stackObject->AddComponent<SuperImage>();
        // Starts disabled, so finding it enabled later shows that the stack switched it on.
        overlay_->SetEnabled(false);
        stack_ = stackObject->AddComponent<HUD>();
        host::GameObject* panel = nullptr;
        frame_ = dialogs::BuildFrame<dialogs::DialogFrame>(dialogs::DialogLayer::OnStack(stack_), "Dialog", {400, 300},
                                                           "Title", dialogs::DialogLook::Screen, &panel);
        engine_.Step();
    }
    float Scale() const { return frame_->gameObject()->transform().localScale().x; }
    bool Shown() const { return frame_->gameObject()->activeSelf(); }

    // Initialised before the constructor body runs, which creates game objects and steps this
    // engine.
    host::Engine engine_{std::make_unique<host::NullBackend>()};
    SuperImage* overlay_ = nullptr;
    HUD* stack_ = nullptr;
    dialogs::DialogFrame* frame_ = nullptr;
};

TEST_F(DialogFrameTest, GrowsInAndStaysOnTheStackUntilItHasShrunkAway) {
    stack_->Show(frame_, true, std::any(), false, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(overlay_->enabled());
    engine_.Step();
    EXPECT_EQ(Scale(), 0.0f);  // the grow starts one frame later
    engine_.StepFrames(40);    // 0.5 s and some
    EXPECT_EQ(Scale(), 1.0f);

    frame_->Dismiss(true);
    engine_.StepFrames(10);
    EXPECT_LT(Scale(), 1.0f);
    EXPECT_TRUE(Shown());
    // The frame stays current while it shrinks; only after the remaining frames is it hidden, off
    // the stack and the overlay off.
    EXPECT_EQ(stack_->Current(), frame_);
    EXPECT_TRUE(overlay_->enabled());
    engine_.StepFrames(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(stack_->FrameCount(), 0);
    EXPECT_FALSE(overlay_->enabled());
}

TEST_F(DialogFrameTest, WithoutAGrowTimeOrAnimationItLeavesTheScaleAlone) {
    // Zero switches off the frame's own growing, so even an animated Show leaves the scale at 0
    // after 40 frames.
    frame_->growSeconds = 0.0f;
    stack_->Show(frame_, true, std::any(), false, true);
    engine_.StepFrames(40);
    EXPECT_EQ(Scale(), 0.0f);  // the element's own appearance animation would grow it

    // Set to full size by hand, so the checks below would notice a dismissal or a plain Show that
    // changed the scale.
    frame_->gameObject()->transform().SetLocalScale({1, 1, 1});
    frame_->Dismiss(false);
    // No engine step lies between, so a dismissal without animation has to hide the frame and
    // empty the stack at once.
    EXPECT_FALSE(Shown());
    EXPECT_EQ(stack_->FrameCount(), 0);
    EXPECT_EQ(Scale(), 1.0f);

    stack_->Show(frame_, false, std::any(), false, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Scale(), 1.0f);
}

}  // namespace
