/*
 * Registers two small scenes with the engine, asks for loads by name or index, and steps frames by
 * hand to see when each load takes effect. An AsyncOperation shows progress and completion, while
 * the journal of the recorder components shows the order of their lifecycle calls. Nothing moves
 * until the engine is stepped, so the frame counts in these tests are part of what they check.
 */
#include "host/scene.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/log.hpp"
#include "host_test_support.hpp"

using host_test::EngineTest;
using host_test::Recorder;
using ::testing::ElementsAre;

namespace {

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        engine.RegisterScene("First", 0, [this] { Record(Make("FirstRoot"), "first"); });
        engine.RegisterScene("Home", 1, [this] {
            auto* root = Make("Home");
            Record(root, "home");
            Make("Child", root);
        });
    }
};

TEST_F(SceneTest, AsyncLoadReportsProgressAndCompletesInALaterFrame) {
    std::vector<std::string> loaded;
    engine.OnSceneLoaded([&](const std::string& name, int index) {
        loaded.push_back(name + "#" + std::to_string(index));
        // Listeners run after the new scene is built and awake.
        EXPECT_NE(host::Find("Home"), nullptr);
    });
    host::AsyncOperation op = host::LoadSceneAsync("Home");
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(op.progress(), 0.0f);
    std::vector<float> progress;
    int doneFrame = 0;
    // The limit of ten frames ends the loop even if the load never completes.
    for (int i = 0; i < 10 && !op.isDone(); ++i) {
        engine.Step();
        progress.push_back(op.progress());
        if (op.isDone()) doneFrame = frame();
    }
    EXPECT_EQ(doneFrame, 4);
    // A load takes four steps, each adding a quarter; the scene is swapped in the step that
    // reaches 1.0.
    EXPECT_THAT(progress, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_THAT(loaded, ElementsAre("Home#1"));
    EXPECT_EQ(host::ActiveSceneName(), "Home");
    EXPECT_EQ(host::ActiveSceneIndex(), 1);
    // The new scene's objects start in the frame of the load, after the notification.
    EXPECT_THAT(journal.lines,
                ElementsAre("home.Awake", "home.OnEnable", "home.Start", "home.Update", "home.LateUpdate"));
}

TEST_F(SceneTest, LoadDestroysSceneObjectsAndKeepsSurvivors) {
    host::LoadScene(0);
    engine.Step();
    EXPECT_EQ(host::ActiveSceneName(), "First");
    auto* keeper = Make("Keeper");
    auto* keeperChild = Make("KeeperChild", keeper);
    Record(keeperChild, "keeper");
    keeperChild->DontDestroyOnLoad();  // marks the root
    // A handle can be asked whether its object still exists, which a plain pointer to a destroyed
    // object cannot.
    auto firstRoot = host::Find("FirstRoot")->handle();
    journal.Clear();

    host::LoadSceneAsync("Home");
    engine.StepFrames(4);
    EXPECT_FALSE(firstRoot);
    EXPECT_EQ(host::Find("Keeper"), keeper);
    EXPECT_TRUE(keeper->survivesSceneLoads());
    EXPECT_EQ(host::Find("Home/Child")->name(), "Child");
    EXPECT_THAT(journal.lines, ::testing::Contains("first.OnDestroy"));
    EXPECT_THAT(journal.lines, ::testing::Not(::testing::Contains("keeper.OnDestroy")));
}

TEST_F(SceneTest, LoadsRequestedTogetherRunOneAfterAnother) {
    auto a = host::LoadSceneAsync("First");
    auto b = host::LoadSceneAsync(1);
    // Four frames finish the first load and leave the second one waiting; it then needs four
    // frames of its own, eight in all.
    engine.StepFrames(4);
    EXPECT_TRUE(a.isDone());
    EXPECT_FALSE(b.isDone());
    EXPECT_EQ(host::ActiveSceneName(), "First");
    engine.StepFrames(4);
    EXPECT_TRUE(b.isDone());
    EXPECT_EQ(host::ActiveSceneName(), "Home");
    EXPECT_EQ(host::Find("FirstRoot"), nullptr);
}

TEST_F(SceneTest, UnknownSceneFailsClearly) {
    host::LogCapture log;
    auto op = host::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(op.error().empty());
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Nowhere"));
    auto byIndex = host::LoadSceneAsync(9);
    EXPECT_FALSE(byIndex.error().empty());
    engine.StepFrames(5);
    // Failed requests leave no scene active, which reads as index -1, and the registered scenes
    // can still be looked up.
    EXPECT_EQ(host::ActiveSceneIndex(), -1);
    EXPECT_EQ(engine.SceneNameAt(1), "Home");
}

}  // namespace
