/*
 * Checks a progress bar whose fill can only grow, first alone and then driven by a scene load.
 * MakeBar assembles a bar with a child image and activates it, and the tests compare the image's
 * fill after each change. In the last test a coroutine loads a scene and reports to the bar while
 * the engine is stepped frame by frame.
 */
#include "framework/loading_bar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/dont_destroy.hpp"
#include "framework/scene_manager.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/ui/image.hpp"

using Kelvra::Core::LoadingBar;

namespace {

class LoadingBarTest : public ::testing::Test {
protected:
    LoadingBar* MakeBar() {
        host::GameObject* bar = host::GameObject::Create("Bar");
        bar->SetActive(false);
        // The child must exist before the bar is activated: the test never assigns progressImg,
        // yet expects the bar to have found this image.
        host::GameObject* progress = host::GameObject::Create("Progress", bar);
        image = progress->AddComponent<host::Image>();
        // Starts from empty, because a fill that was already at 1 would make the bar ignore every
        // smaller value.
        image->SetFillAmount(0.0f);
        auto* loadingBar = bar->AddComponent<LoadingBar>();
        bar->SetActive(true);
        return loadingBar;
    }

    host::Engine engine{std::make_unique<host::NullBackend>()};
    host::Image* image = nullptr;
};

}  // namespace

TEST_F(LoadingBarTest, NeverMovesBackwards) {
    LoadingBar* bar = MakeBar();
    ASSERT_EQ(bar->progressImg.get(), image);
    bar->FillAmount(0.3f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    // 0.2 is below the 0.3 already shown, so it is ignored; the 0.9 after it is higher and is
    // taken.
    bar->FillAmount(0.2f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    bar->FillAmount(0.9f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.9f);
}

TEST_F(LoadingBarTest, ABarWithoutItsProgressImageWarnsAndIgnoresFills) {
    host::LogCapture log;
    auto* bar = host::GameObject::Create("Bare")->AddComponent<LoadingBar>();
    EXPECT_TRUE(log.Contains(host::LogLevel::Warning, "Progress"));
    bar->FillAmount(0.5f);  // nothing to fill, nothing fails
}

TEST_F(LoadingBarTest, TheSceneManagerShowsRisingProgressDuringATransition) {
    engine.RegisterScene("Next", 1, [] { host::GameObject::Create("Next"); });
    auto* manager = host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
    LoadingBar* bar = MakeBar();
    // A load in Single mode replaces the current scene. The bar has to survive it, since image is
    // still read after the switch.
    bar->gameObject()->AddComponent<Kelvra::Core::DontDestroy>();
    host::RoutineRunner::Shared().Start(
        manager->LoadSceneAsync("Next", nullptr, Kelvra::Core::LoadSceneMode::Single, bar));

    std::vector<float> fills;
    // One sample per frame for 30 frames, enough for the load to finish; the last sample must be
    // full.
    for (int i = 0; i < 30; ++i) {
        engine.Step();
        fills.push_back(image->fillAmount());
    }
    EXPECT_EQ(host::ActiveSceneName(), "Next");
    EXPECT_FLOAT_EQ(fills.back(), 1.0f);
    for (std::size_t i = 1; i < fills.size(); ++i) EXPECT_GE(fills[i], fills[i - 1]);
    // Some intermediate value was shown on the way.
    EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](float f) { return f > 0.0f && f < 1.0f; }));
}
