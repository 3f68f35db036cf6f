// Scenario: the app starts in "Home"; Home asks the scene manager for "PlayScene" with options;
// the play scene's Initialize waits a frame, then starts a grow tween and a delayed call by
// method name; both complete on the frames the clock says they should.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/base_scene.hpp"
#include "framework/general_options.hpp"
#include "framework/scene_manager.hpp"
#include "host/engine.hpp"
#include "host/null_backend.hpp"
#include "host/time.hpp"
#include "host/tween.hpp"

using Kelvra::Core::BaseScene;
using Kelvra::Core::GeneralOptions;
using Kelvra::Core::GeneralOptionsPtr;
using Kelvra::Core::SceneManager;

namespace {

struct Journal {
    GeneralOptionsPtr options;
    int initializeFrame = -1;  // frame of Initialize's first step
    int startFrame = -1;       // frame in which the tween and the delayed call were started
    int tweenDoneFrame = -1;
    int delayedCallFrame = -1;
    float scaleAtDelayedCall = -1.0f;
};
Journal journal;

class HomeScene : public BaseScene {
public:
    host::Routine Initialize(GeneralOptionsPtr) override { co_return; }
    // What a setup button does.
    void StartGame() {
        host::RoutineRunner::Shared().Start(SceneManager::Instance()->LoadSceneAsync(
            "PlayScene", GeneralOptions::Create("difficultLevel", 1, "gameMode", 2, "isSavedGame", false)));
    }
};

class PlayScene : public BaseScene {
public:
    host::GameObject* board = nullptr;

    host::Routine Initialize(GeneralOptionsPtr options) override {
        journal.options = options;
        journal.initializeFrame = host::Time::frameCount();
        co_await host::NextFrame{};
        journal.startFrame = host::Time::frameCount();
        board->transform().SetLocalScale(host::Vec3::Zero());
        host::Tween::Scale(board, host::Vec3::One(), 0.5f).SetEase(host::Ease::linear).SetOnComplete([] {
            journal.tweenDoneFrame = host::Time::frameCount();
        });
        Invoke("ShowHint", 0.25f);
    }

    void ShowHint() {
        journal.delayedCallFrame = host::Time::frameCount();
        journal.scaleAtDelayedCall = board->transform().localScale().x;
    }

protected:
    void RegisterMethods(host::MethodTable& t) override {
        BaseScene::RegisterMethods(t);
        t.Bind("ShowHint", this, &PlayScene::ShowHint);
    }
};

}  // namespace

TEST(SceneFlowScenario, HomeLoadsPlaySceneWhoseInitializeRunsATweenAndADelayedCall) {
    journal = {};
    host::Engine engine(std::make_unique<host::NullBackend>());
    engine.SetFixedStep(0.125);  // exact binary steps: 0.5 s is 4 frames, 0.25 s is 2
    engine.RegisterScene("Home", 1, [] { host::GameObject::Create("Home")->AddComponent<HomeScene>(); });
    engine.RegisterScene("PlayScene", 2, [] {
        host::GameObject* root = host::GameObject::Create("PlayScene");
        root->AddComponent<PlayScene>()->board = host::GameObject::Create("Board", root);
    });
    host::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
    host::LoadSceneAsync("Home");
    engine.StepFrames(8);
    ASSERT_EQ(host::ActiveSceneName(), "Home");

    host::FindObjectOfType<HomeScene>()->StartGame();
    for (int i = 0; i < 60 && journal.tweenDoneFrame < 0; ++i) engine.Step();

    ASSERT_EQ(host::ActiveSceneName(), "PlayScene");
    ASSERT_NE(journal.options, nullptr);
    EXPECT_EQ(journal.options->Get<int>("difficultLevel"), 1);
    EXPECT_EQ(journal.options->Get<int>("gameMode"), 2);
    EXPECT_FALSE(journal.options->Get<bool>("isSavedGame"));
    EXPECT_EQ(journal.options->Get<std::string>("previousScene"), "Home");
    EXPECT_EQ(host::Find("Home"), nullptr);

    ASSERT_GT(journal.initializeFrame, 0);
    EXPECT_EQ(journal.startFrame, journal.initializeFrame + 1);
    // The tween advances from the frame after it was made: 4 frames of 0.125 s.
    EXPECT_EQ(journal.tweenDoneFrame, journal.startFrame + 4);
    // The delayed call falls due 0.25 s (2 frames) after it was requested; delayed calls run
    // before the tweens advance, so the grow has had one of its four steps.
    EXPECT_EQ(journal.delayedCallFrame, journal.startFrame + 2);
    EXPECT_FLOAT_EQ(journal.scaleAtDelayedCall, 0.25f);
    EXPECT_FLOAT_EQ(host::Find("PlayScene/Board")->transform().localScale().y, 1.0f);
}
