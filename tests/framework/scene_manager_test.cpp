/*
 * Runs a SceneManager through scene changes inside an engine that the tests step by hand. The
 * fixture registers five small scenes, enters Home directly and starts each later load as a
 * routine, so a transition advances only as frames are stepped. Scene roots report into one static
 * list; the tests read it together with the manager's public fields to see which scene was
 * initialised, in which frame and with which options. Since the manager rests in Normal both
 * before and after a load, a test first has to see InTransition before a return to Normal proves
 * anything.
 */
#include "framework/scene_manager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base_scene.hpp"
#include "framework/dont_destroy.hpp"
#include "framework/general_options.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "host/time.hpp"
#include "host/tween.hpp"

using Kelvra::Core::BaseScene;
using Kelvra::Core::GeneralOptions;
using Kelvra::Core::GeneralOptionsPtr;
using Kelvra::Core::SceneManager;
using Kelvra::Core::SceneManagerState;

namespace {

// A scene root that records every Initialize it is given.
class RecordingScene : public BaseScene {
public:
    // Holds the options pointer as received, not a copy of the record, so that a test can check
    // identity as well as contents.
    struct Run {
        GeneralOptionsPtr options;
        int frame;
    };
    // Static because the roots are made by scene builders and replaced by later loads, while the
    // tests read the record afterwards. It outlives a single test, so the fixture clears it.
    static inline std::vector<std::pair<std::string, Run>> runs;

    host::Routine Initialize(GeneralOptionsPtr options) override {
        runs.push_back({gameObject()->name(), {options, host::Time::frameCount()}});
        // Makes the function a coroutine. Nothing in the body waits, so one run of it adds one
        // record.
        co_return;
    }
};

// The root carries the scene's own name, which is what the Rootless scene lacks. Decor stands
// beside it as an object with nothing to initialise.
void BuildScene(const std::string& name) {
    host::GameObject::Create(name)->AddComponent<RecordingScene>();
    host::GameObject::Create("Decor");
}

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        RecordingScene::runs.clear();
        // An eighth of a second is exact in binary: 4 steps make 0.5 s and 8 make 1 s without
        // rounding, so frame counts can be reasoned about.
        engine.SetFixedStep(0.125);
        for (auto [name, index] : {std::pair{"Home", 1}, {"PlayScene", 2}, {"Other", 3}}) {
            // The builder runs long after this loop, so it captures its own string rather than the
            // loop's binding.
            std::string n = name;
            engine.RegisterScene(n, index, [n] { BuildScene(n); });
        }
        engine.RegisterScene("Rootless", 4, [] { host::GameObject::Create("SomethingElse"); });
        engine.RegisterScene("Unfinished", 5,
                             [] { host::GameObject::Create("Unfinished")->AddComponent<BaseScene>(); });
        // Created before Home is loaded, so the manager has to survive that load for any test here
        // to work.
        manager = host::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
        // The first scene is entered without the manager, as at start-up.
        host::LoadSceneAsync("Home");
        engine.StepFrames(10);
    }

    // Starting the routine on an idle manager does not begin the transition yet; the engine has to
    // be stepped first.
    host::RoutineHandle Load(const std::string& scene, GeneralOptionsPtr options = nullptr) {
        return host::RoutineRunner::Shared().Start(manager->LoadSceneAsync(scene, std::move(options)));
    }

    // Steps until the manager is back to Normal after a transition (at most `limit` frames).
    void StepThroughTransition(int limit = 60) {
        // Waiting for Normal alone would succeed at once, before the load had begun. The first
        // loop waits for the transition to start and the second for its end, each with its own
        // limit: 60 steps are 7.5 s of engine time.
        for (int i = 0; i < limit && manager->state != SceneManagerState::InTransition; ++i) engine.Step();
        // A failed ASSERT returns from this helper, not from the test that called it.
        ASSERT_EQ(manager->state, SceneManagerState::InTransition);
        for (int i = 0; i < limit && manager->state == SceneManagerState::InTransition; ++i) engine.Step();
        ASSERT_EQ(manager->state, SceneManagerState::Normal);
    }

    // Members are built before the constructor body runs, and that body already needs a live
    // engine to create objects and register scenes.
    host::Engine engine{std::make_unique<host::NullBackend>()};
    SceneManager* manager = nullptr;
};

}  // namespace

TEST_F(SceneManagerTest, TheManagerSurvivesLoadsAndIsTheInstance) {
    ASSERT_EQ(host::ActiveSceneName(), "Home");
    EXPECT_EQ(SceneManager::Instance(), manager);
    EXPECT_EQ(host::Find("SceneManager"), manager->gameObject());
    EXPECT_EQ(manager->state, SceneManagerState::Normal);
    EXPECT_TRUE(RecordingScene::runs.empty());  // loaded directly: nobody initialised it

    // A manager added later takes over as the instance, so Instance() is not tied to the first one
    // created.
    SceneManager* later = host::GameObject::Create("SecondManager")->AddComponent<SceneManager>();
    EXPECT_EQ(SceneManager::Instance(), later);
}

TEST_F(SceneManagerTest, LoadWithoutOptionsGivesOnlyPreviousScene) {
    Load("PlayScene");
    StepThroughTransition();
    ASSERT_EQ(RecordingScene::runs.size(), 1u);
    const auto& [root, run] = RecordingScene::runs[0];
    EXPECT_EQ(root, "PlayScene");
    ASSERT_NE(run.options, nullptr);
    // The null options were replaced by a new record whose single entry the manager wrote itself.
    EXPECT_EQ(run.options->size(), 1u);
    EXPECT_EQ(run.options->Get<std::string>("previousScene"), "Home");

    EXPECT_EQ(manager->mCurScene, "PlayScene");
    EXPECT_EQ(manager->nextScene, "");
    EXPECT_EQ(manager->sceneOptions, nullptr);  // the options now belong to the scene
    EXPECT_EQ(host::Find("Home"), nullptr);
    EXPECT_NE(host::Find("SceneManager"), nullptr);
}

TEST_F(SceneManagerTest, GivenOptionsArePassedWithPreviousSceneReplaced) {
    // Three entries go in and three come out: previousScene is overwritten, Stale becoming Home,
    // and not added as a fourth.
    auto options = GeneralOptions::Create("gameMode", 2, "isSavedGame", true, "previousScene", "Stale");
    Load("PlayScene", options);
    StepThroughTransition();
    ASSERT_EQ(RecordingScene::runs.size(), 1u);
    const GeneralOptionsPtr& got = RecordingScene::runs[0].second.options;
    EXPECT_EQ(got, options);  // the same record travels
    EXPECT_EQ(got->size(), 3u);
    EXPECT_EQ(got->Get<int>("gameMode"), 2);
    EXPECT_TRUE(got->Get<bool>("isSavedGame"));
    EXPECT_EQ(got->Get<std::string>("previousScene"), "Home");
}

TEST_F(SceneManagerTest, ASecondLoadDuringATransitionIsDropped) {
    Load("PlayScene");
    for (int i = 0; i < 30 && manager->state != SceneManagerState::InTransition; ++i) engine.Step();
    ASSERT_EQ(manager->state, SceneManagerState::InTransition);
    host::RoutineHandle second = Load("Other", GeneralOptions::Create("x", 1));
    EXPECT_TRUE(second.done());  // ended at once

    StepThroughTransition();
    // 20 more frames are 2.5 s, time in which a queued request for Other would show itself as a
    // second run.
    engine.StepFrames(20);
    ASSERT_EQ(RecordingScene::runs.size(), 1u);
    EXPECT_EQ(RecordingScene::runs[0].first, "PlayScene");
    EXPECT_EQ(host::ActiveSceneName(), "PlayScene");
    EXPECT_EQ(manager->mCurScene, "PlayScene");
}

TEST_F(SceneManagerTest, InitializeRunsInTheFrameTheLoadCompletes) {
    int loadedFrame = -1;
    // Notes the frame in which the engine reports the scene as loaded, to be compared with the
    // frame in which Initialize ran.
    engine.OnSceneLoaded([&](const std::string& name, int) {
        if (name == "PlayScene") loadedFrame = host::Time::frameCount();
    });
    host::RoutineHandle routine = Load("PlayScene");
    const int requestFrame = host::Time::frameCount();
    EXPECT_EQ(manager->state, SceneManagerState::Normal);  // the routine first waits one frame
    EXPECT_EQ(manager->nextScene, "");
    engine.Step();
    EXPECT_EQ(manager->state, SceneManagerState::InTransition);
    EXPECT_EQ(manager->nextScene, "PlayScene");
    ASSERT_NE(manager->sceneOptions, nullptr);
    EXPECT_EQ(manager->sceneOptions->Get<std::string>("previousScene"), "Home");
    StepThroughTransition();
    ASSERT_EQ(RecordingScene::runs.size(), 1u);
    // Fails as well if the callback did not come, because loadedFrame would still be -1.
    EXPECT_GT(loadedFrame, requestFrame + 1);
    // Equality means that no frame passes with the new scene loaded but not yet initialised.
    EXPECT_EQ(RecordingScene::runs[0].second.frame, loadedFrame);
    // 8 steps are 1 s, enough for two polls of 0.5 s.
    engine.StepFrames(8);  // the load routine polls every 0.5 s and then ends
    EXPECT_TRUE(routine.done());
}

TEST_F(SceneManagerTest, ASceneWithoutItsRootIsEnteredButNotInitialised) {
    host::LogCapture log;
    Load("Rootless");
    StepThroughTransition();
    EXPECT_TRUE(RecordingScene::runs.empty());
    EXPECT_TRUE(log.Contains(host::LogLevel::Debug, "nextScene: Rootless"));
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Rootless"));
    // The missing root costs the scene its initialisation, but the manager still counts the scene
    // as entered.
    EXPECT_EQ(manager->mCurScene, "Rootless");

    Load("PlayScene");  // the manager still works
    StepThroughTransition();
    EXPECT_EQ(RecordingScene::runs.size(), 1u);
}

TEST_F(SceneManagerTest, AnUnimplementedInitializeFailsWhenRun) {
    host::LogCapture log;
    Load("Unfinished");
    StepThroughTransition();
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "not implemented"));
    // The failure inside the scene's routine ends up in the log and does not leave the manager
    // stuck in InTransition, where it would drop later loads.
    EXPECT_EQ(manager->state, SceneManagerState::Normal);
    EXPECT_EQ(manager->mCurScene, "Unfinished");
}

TEST_F(SceneManagerTest, DontDestroyKeepsItsObjectAcrossLoads) {
    host::GameObject* kept = host::GameObject::Create("Kept");
    kept->AddComponent<Kelvra::Core::DontDestroy>();
    host::GameObject* lost = host::GameObject::Create("Lost");
    // Handles are taken before the load because they can still be tested once their object is
    // gone; a raw pointer cannot.
    auto keptHandle = kept->handle();
    auto lostHandle = lost->handle();
    Load("PlayScene");
    StepThroughTransition();
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(lostHandle);
}
