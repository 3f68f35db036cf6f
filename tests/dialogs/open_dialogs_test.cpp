// The one dialog builder and what is open, read from the stacks: names bottom first, a paused
// frame still open, a variant counted under its holder's name, destroyed frames gone, the home
// screen free only with nothing open.

#include "dialogs/open_dialogs.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_builder.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/mono_frame.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "dialogs/super_image.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/null_backend.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"

namespace {

using Names = std::vector<std::string>;

// Sets up two stacks, one belonging to the home scene and one on the canvas that outlives scenes,
// plus a dialog that sits directly on the scene's canvas. Everything starts hidden, and the tests
// open what they need.
class OpenDialogsTest : public ::testing::Test {
protected:
    OpenDialogsTest() : engine_(std::make_unique<host::NullBackend>()) {
        // The scene's builder stores its objects in the fixture's members, so screen_, modes_,
        // pause_ and level_ are unset until the scene has been loaded below.
        engine_.RegisterScene("Home", 0, [this] {
            host::GameObject* canvas = ui_kit::Canvas("Canvas");
            auto* stackObject = host::GameObject::Create("DialogStack", canvas);
            ui_kit::Fill(stackObject);
            stackObject->AddComponent<SuperImage>()->SetEnabled(false);
            screen_ = stackObject->AddComponent<HUD>();
            modes_ = dialogs::BuildFrame<MonoFrame>(dialogs::DialogLayer::OnStack(screen_), "ModeDialog", {400, 300},
                                                    "Modes", dialogs::DialogLook::Screen, nullptr);
            // The panel is kept for this frame alone, because a test compares the frame's solid
            // zone with the panel's rectangle.
            pause_ = dialogs::BuildFrame<MonoFrame>(dialogs::DialogLayer::OnStack(screen_), "PausePopup", {400, 300},
                                                    "Paused", dialogs::DialogLook::PopUp, &pausePanel_);
            level_ = dialogs::BuildDialog(dialogs::DialogLayer::OnCanvas(canvas), "LevelCompletePanel", {400, 300},
                                          "Done", dialogs::DialogLook::Screen);
        });
        engine_.LoadScene(0);
        engine_.StepFrames(1);
        host::GameObject* layer = dialogs::PersistentCanvas::Get()->DialogLayer();
        gift_ = dialogs::BuildFrame<MonoFrame>(dialogs::DialogLayer::OnSurvivingCanvas(), "GiftBoxPopUp", {400, 300},
                                               "Gift", dialogs::DialogLook::Ribbon, nullptr);
        // A holder with its own name around the variant. The frame inside is called ExitDialog,
        // yet the open list has to report ExitPopUp.
        auto* exit = host::GameObject::Create("ExitPopUp", layer);
        exitVariant_ = dialogs::BuildFrame<MonoFrame>(dialogs::DialogLayer::OnSurvivingCanvas(exit), "ExitDialog",
                                                      {400, 300}, "Exit", dialogs::DialogLook::Ribbon, nullptr);
    }

    // Looks the stack up through the persistent canvas on each call, so it may be used only once
    // the engine is running.
    static HUD* Surviving() { return dialogs::PersistentCanvas::Get()->Dialogs(); }

    host::Engine engine_;
    HUD* screen_ = nullptr;
    MonoFrame* modes_ = nullptr;
    MonoFrame* pause_ = nullptr;
    host::GameObject* pausePanel_ = nullptr;
    dialogs::Dialog level_;
    MonoFrame* gift_ = nullptr;
    MonoFrame* exitVariant_ = nullptr;
};

TEST_F(OpenDialogsTest, TheBuilderMakesAHiddenTitledFrameThatDimsItselfOnlyOffAStack) {
    for (host::GameObject* root : {modes_->gameObject(), pause_->gameObject(), level_.root, gift_->gameObject()})
        EXPECT_FALSE(root->activeSelf()) << root->name();
    EXPECT_EQ(level_.panel->parent(), level_.root);
    EXPECT_NE(level_.root->GetComponent<host::Image>(), nullptr) << "a dialog on a canvas dims the screen itself";
    EXPECT_EQ(modes_->gameObject()->GetComponent<host::Image>(), nullptr) << "a stack's overlay dims for its frames";
    // The play screen's pop-ups leave a hole in the overlay over their panel.
    EXPECT_EQ(pause_->solidZone.get(), pausePanel_->GetComponent<host::RectTransform>());
    // The mode dialog has the Screen look and gets no solid zone, unlike the pause frame with its
    // PopUp look.
    EXPECT_EQ(modes_->solidZone.get(), nullptr);
    EXPECT_NE(gift_->gameObject()->FindChild("PopUp"), nullptr);
}

TEST_F(OpenDialogsTest, ListsWhatTheStacksHoldBottomFirstAndForgetsWhatIsGone) {
    EXPECT_FALSE(dialogs::AnyOpen());
    EXPECT_TRUE(dialogs::HomeIsFree("Home"));
    // Shown without animation, so the frames count as open at once and the checks need no engine
    // step.
    screen_->Show(modes_, false, {}, false, true);
    screen_->Show(pause_, false, {}, false, true);  // pauses the mode dialog, which stays open
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(dialogs::OpenOnScreen(), (Names{"ModeDialog", "PausePopup"}));
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), Names{});
    EXPECT_TRUE(dialogs::AnyOpen());
    EXPECT_FALSE(dialogs::HomeIsFree("Home"));
    screen_->DismissAllFrames();
    EXPECT_TRUE(dialogs::HomeIsFree("Home"));
    // Both stacks are empty here, so the scene name alone makes the answer false.
    EXPECT_FALSE(dialogs::HomeIsFree("LeisureModeScene")) << "another screen is up";

    Surviving()->Show(gift_, false, {}, false, true);
    Surviving()->Show(exitVariant_, false, {}, false, true);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), (Names{"GiftBoxPopUp", "ExitPopUp"}));
    // The scene's own stack is empty by now; a frame on the surviving stack is enough to keep the
    // home screen busy.
    EXPECT_FALSE(dialogs::HomeIsFree("Home"));
    exitVariant_->Dismiss(false);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), Names{"GiftBoxPopUp"});
    // Destroyed while still open and never dismissed, so the list has to drop the frame without
    // the stack being told. One frame runs before the check.
    host::Destroy(gift_->gameObject());
    engine_.StepFrames(1);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), Names{});
    EXPECT_FALSE(dialogs::AnyOpen());
}

}  // namespace
