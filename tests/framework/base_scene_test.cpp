/*
 * Runs a scene's dialog coroutines on an engine that advances by a fixed step, and reads the
 * dialog's scale, active flag and tween state between frames. The tests start the show and close
 * coroutines themselves or through the scene's own wrappers, then step far enough to land before
 * or after the animation's end.
 */
#include "framework/base_scene.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/engine.hpp"
#include "host/null_backend.hpp"
#include "host/time.hpp"
#include "host/tween.hpp"

using Kelvra::Core::BaseScene;

namespace {

class BaseSceneTest : public ::testing::Test {
protected:
    BaseSceneTest() { engine.SetFixedStep(0.125); }  // the 0.5 s animations take 4 frames

    // Members are initialised in this order: the engine exists before objects are created, and the
    // dialog's initialiser reads the scene pointer set just above it.
    host::Engine engine{std::make_unique<host::NullBackend>()};
    BaseScene* scene = host::GameObject::Create("Scene")->AddComponent<BaseScene>();
    host::GameObject* dialog = host::GameObject::Create("Dialog", scene->gameObject());
};

}  // namespace

TEST_F(BaseSceneTest, ShowDialogActivatesAtScaleZeroAndGrowsWithoutWaiting) {
    dialog->SetActive(false);
    host::RoutineHandle show = scene->StartRoutine(scene->ShowDialog(dialog));
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_EQ(dialog->transform().localScale(), host::Vec3::Zero());
    EXPECT_FALSE(show.done());
    EXPECT_FALSE(host::Tween::IsTweening(dialog));  // the grow starts one frame later

    engine.Step();
    EXPECT_TRUE(show.done());  // ended before the grow has finished
    EXPECT_TRUE(host::Tween::IsTweening(dialog));
    engine.StepFrames(4);
    EXPECT_FALSE(host::Tween::IsTweening(dialog));
    EXPECT_EQ(dialog->transform().localScale(), host::Vec3::One());
}

TEST_F(BaseSceneTest, OnShowDialogRunsOnTheScenesOwnRoutines) {
    dialog->SetActive(false);
    scene->OnShowDialog(dialog);
    EXPECT_TRUE(dialog->activeSelf());
    // The grow would begin on the next frame, so the scene has to be switched off before any step.
    // Switching it on again does not bring the routine back, and the scale stays at zero.
    scene->gameObject()->SetActive(false);  // stops the scene's routines: no grow
    scene->gameObject()->SetActive(true);
    engine.StepFrames(6);
    EXPECT_EQ(dialog->transform().localScale(), host::Vec3::Zero());
}

TEST_F(BaseSceneTest, CloseDialogCallsBackOnlyAfterShrinkingAndDeactivating) {
    // The starting values are ones the finished callback must not produce, so a callback that
    // never ran cannot pass the checks below.
    struct Seen {
        int frame = -1;
        bool active = true;
        float scale = -1.0f;
    } seen;
    const int startFrame = host::Time::frameCount();
    scene->StartRoutine(scene->CloseDialog(dialog, [&] {
        seen = {host::Time::frameCount() - startFrame, dialog->activeSelf(), dialog->transform().localScale().x};
    }));
    engine.StepFrames(3);
    EXPECT_EQ(seen.frame, -1);  // still shrinking
    EXPECT_TRUE(dialog->activeSelf());
    engine.StepFrames(3);
    ASSERT_NE(seen.frame, -1);
    EXPECT_FALSE(seen.active);    // deactivated before the callback
    EXPECT_EQ(seen.scale, 0.0f);  // and shrunk to nothing
    EXPECT_LE(seen.frame, 5);
}

TEST_F(BaseSceneTest, OnDialogCloseShrinksAndHides) {
    scene->OnDialogClose(dialog);
    engine.StepFrames(6);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(dialog->transform().localScale(), host::Vec3::Zero());
}
