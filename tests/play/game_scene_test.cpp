// Play scenes: the start routine, the back key's pause dialog, leaving, Survival's buys, the
// level-complete panel of the modes without one of their own, the daily screen's start, and the
// event-driven progress image.

#include <gtest/gtest.h>

#include <limits>

#include "dialogs/toast.hpp"
#include "framework/event_dispatcher.hpp"
#include "framework/scene_manager.hpp"
#include "game/challenge_mode_manager.hpp"
#include "game/counter_limits.hpp"
#include "game/daily_challenge.hpp"
#include "game/leisure_mode_manager.hpp"
#include "game/survival_mode_manager.hpp"
#include "host/ui/image.hpp"
#include "play/animation.hpp"
#include "play/change_theme_popup.hpp"
#include "play/game_scene.hpp"
#include "play/level_complete_panel.hpp"
#include "play/show_process.hpp"
#include "play/survival_mode_scene.hpp"
#include "play_test_support.hpp"
#include "support/recording_orchestrator.hpp"

namespace {

using play_test::Options;
using play_test::PlayFixture;

// Each test picks its own scene and manager types, so there is no SetUp here. A test calls
// BuildScene, then Start, and then steps the engine before it touches the game, because the start
// routine needs a frame to reach the manager.
class GameSceneTest : public PlayFixture {
protected:
    // A scene root of type S with a manager of type M and a pause dialog; not yet initialised.
    template <class S, class M>
    S* BuildScene() {
        // The view has to exist first, since the manager is given view_ as its mapUI below.
        CreateBoardView();
        auto* managerObject = host::GameObject::Create("GameManager");
        M* m = managerObject->AddComponent<M>();
        m->mapUI = view_;
        // Kept as the base type, so the tests and the fixture's helpers reach any mode's manager
        // through the same pointer.
        manager_ = m;
        S* scene = host::GameObject::Create("Scene")->template AddComponent<S>();
        scene->gameManager = host::Handle<GameManager>(m);
        dialog_ = host::GameObject::Create("PauseDialog");
        // Hidden at the start, so an active dialog in a test proves that the pause opened it.
        dialog_->SetActive(false);
        scene->pause = host::Handle<host::GameObject>(dialog_);
        return scene;
    }
    // Starts the routine without running it to its end. Straight after this call the manager is
    // still in Entry, and one engine step brings it to EnterLevel.
    void Start(GameScene* scene, GameMode mode) {
        host::RoutineRunner::Shared().Start(scene->Initialize(Options(mode, DifficultLevel::Normal)));
    }
    void PressBack() {
        // Press and release fall in one frame, so the step handles a whole keystroke and no key
        // stays held for the next one.
        engine_.input().PressKey(host::Key::Back);
        engine_.input().ReleaseKey(host::Key::Back);
        engine_.Step();
    }
    host::GameObject* dialog_ = nullptr;
};

TEST_F(GameSceneTest, InitializeHandsTheOptionsToTheManagerOneFrameLater) {
    auto* scene = BuildScene<TimeModeScene, GameManager>();
    Start(scene, GameMode::Time);
    // Nothing has been stepped yet, so the manager must not have entered the level.
    EXPECT_EQ(manager_->CurrentState(), GameState::Entry);
    engine_.Step();
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ(manager_->gameMode, GameMode::Time);
    EXPECT_EQ(manager_->gameScene.get(), scene);
    // The normal board is 7 x 12 cells with a ring one cell wide left empty, so 5 x 10 = 50 tiles
    // are built.
    EXPECT_EQ(view_->cells.size(), 50u);
}

TEST_F(GameSceneTest, TheBackKeyPausesAndShowsThePauseDialogEveryTime) {
    auto* scene = BuildScene<TimeModeScene, GameManager>();
    Start(scene, GameMode::Time);
    engine_.Step();
    PressBack();
    EXPECT_TRUE(manager_->isPause);
    EXPECT_TRUE(dialog_->activeSelf());
    engine_.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(dialog_->transform().localScale().x, 1.0f);
    PressBack();  // already open: shown again, still paused, not toggled
    EXPECT_TRUE(manager_->isPause);
    EXPECT_TRUE(dialog_->activeSelf());

    scene->OnResumeClick(dialog_);
    // The pause flag clears within the call, while the dialog is checked only after 0.6 s, when
    // its closing has had time to end.
    EXPECT_FALSE(manager_->isPause);
    engine_.StepSeconds(0.6);
    EXPECT_FALSE(dialog_->activeSelf());
    // The count covers the whole test so far: two back keys and one resume. Only the resume may
    // click.
    EXPECT_EQ(Played("click"), 1);

    // And again: the key pauses with the dialog, which a key shows at its full size at once.
    PressBack();
    EXPECT_TRUE(manager_->isPause);
    EXPECT_TRUE(dialog_->activeSelf());
    EXPECT_FLOAT_EQ(dialog_->transform().localScale().x, 1.0f);
}

// The pause dialog is the pause page for the ads, as the pause pop-up is (its banner rule); its
// resume is the way back to the board's page.
TEST_F(GameSceneTest, ThePauseDialogReportsThePausePageAndItsResumeThePlayPage) {
    auto* scene = BuildScene<TimeModeScene, GameManager>();
    Start(scene, GameMode::Time);
    engine_.Step();
    // Created after the scene has started, so the list holds nothing but what the pause and the
    // resume report.
    test_support::RecordingOrchestrator ads;
    PressBack();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"page Pause 1"}));
    scene->OnResumeClick(dialog_);
    // The whole list is compared, so a missing, repeated or reordered page report fails the test.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"page Pause 1", "page InGame 1"}));
}

TEST_F(GameSceneTest, LeavingTheAppPausesWithTheDialogAndTheClockWaitsForResume) {
    auto* scene = BuildScene<ChallengeModeScene, ChallengeModeManager>();
    Start(scene, GameMode::Challenge);
    engine_.StepSeconds(1.0);
    const float before = manager_->remainTime;
    // More than the 10 s spent away must be left. A clock that wrongly kept running would then
    // show as a plain drop in remainTime, not as a game that ran out of time.
    ASSERT_GT(before, 10.0f);
    engine_.SetPaused(true);  // what the window backend reports on focus loss or minimising
    engine_.StepSeconds(10.0);
    EXPECT_TRUE(manager_->isPause);
    EXPECT_TRUE(dialog_->activeSelf());
    EXPECT_FLOAT_EQ(manager_->remainTime, before);
    // Two pauses are in play. This ends the engine's, while the manager's isPause stays set until
    // OnResumeClick, so the 2 s stepped next must not move the clock.
    engine_.SetPaused(false);  // back: the dialog waits for the player
    engine_.StepSeconds(2.0);
    EXPECT_TRUE(dialog_->activeSelf());
    EXPECT_FLOAT_EQ(manager_->remainTime, before);

    scene->OnResumeClick(dialog_);
    engine_.StepSeconds(1.0);
    EXPECT_FALSE(manager_->isPause);
    // One second has been played since the resume. Asking for a drop of just over 0.9 s leaves
    // room for the rounding of whole frames.
    EXPECT_LT(manager_->remainTime, before - 0.9f);
}

TEST_F(GameSceneTest, TheKeyboardsPauseKeyPausesAsTheBackKeyDoes) {
    auto* scene = BuildScene<TimeModeScene, GameManager>();
    Start(scene, GameMode::Time);
    engine_.Step();
    engine_.input().PressKey(host::Key::P);
    engine_.input().ReleaseKey(host::Key::P);
    engine_.Step();
    EXPECT_TRUE(manager_->isPause);
    EXPECT_TRUE(dialog_->activeSelf());
    scene->OnResumeClick(dialog_);
    EXPECT_FALSE(manager_->isPause);
}

TEST_F(GameSceneTest, TheBackKeyPauseHoldsWhenTheSameKeyClosesAnUnpausingPopup) {
    auto* scene = BuildScene<TimeModeScene, GameManager>();
    Start(scene, GameMode::Time);
    engine_.Step();
    auto* themes = host::GameObject::Create("ChangeThemePopup");
    themes->AddComponent<ChangeThemePopup>();
    // Adding the pop-up has paused the game by itself, and hiding it clears the flag again. That
    // is the unpause which must not cancel the back key's pause.
    EXPECT_TRUE(manager_->isPause);
    engine_.input().PressKey(host::Key::Back);
    // The scene sees the key go down in this frame, while the pop-up is still up. The release is
    // not sent, as hiding the pop-up by hand stands for it.
    engine_.Step();
    themes->SetActive(false);  // what the stack does with the theme list when the key comes up
    EXPECT_FALSE(manager_->isPause);
    // The pause has to win here: one frame after the pop-up cleared the flag, it is set again and
    // the dialog is up.
    engine_.Step();
    EXPECT_TRUE(manager_->isPause);
    EXPECT_TRUE(dialog_->activeSelf());
    scene->OnResumeClick(dialog_);
    // Stepping on after the resume shows that the held pause was applied once and does not come
    // back.
    engine_.StepSeconds(0.6);
    EXPECT_FALSE(manager_->isPause);
}

TEST_F(GameSceneTest, TheHomeControlSavesTheGameThenLoadsHome) {
    host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
    bool homeBuilt = false;
    // A scene that only sets a flag is enough to see that the load took place.
    engine_.RegisterScene("Home", 1, [&homeBuilt] { homeBuilt = true; });
    auto* scene = BuildScene<TimeModeScene, GameManager>();
    Start(scene, GameMode::Time);
    engine_.Step();
    manager_->score = 12;
    scene->OnHomeClick();
    EXPECT_EQ(Settings::Score(), 12);
    // The saved matrix includes the empty ring: 7 rows x 12 columns = 84 values, not just the 50
    // tiles.
    EXPECT_EQ(Settings::Matrix().size(), 84u);
    EXPECT_EQ(Settings::HasSave(), 0);  // untouched
    engine_.StepFrames(12);
    EXPECT_TRUE(homeBuilt);
}

// The daily screen begins today's attempt before its board shows and plays it in its own save area;
// a day without an attempt left starts nothing and goes home.
TEST_F(GameSceneTest, TheDailyScreenBeginsTodaysAttemptOnceAndOtherwiseGoesHome) {
    host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
    int homeBuilt = 0;
    engine_.RegisterScene("Home", 1, [&homeBuilt] { ++homeBuilt; });
    // Both runs share the stored preferences. The first leaves today marked as played, and the
    // second has to find that mark with a new scene and manager.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "today not played" : "today played");
        auto* scene = BuildScene<DailyChallengeScene, ChallengeModeManager>();
        Start(scene, GameMode::Time);  // the options do not decide the daily game
        engine_.Step();
        if (run == 0) {
            EXPECT_TRUE(manager_->IsDaily());
            EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
            EXPECT_EQ(manager_->gameMode, GameMode::Challenge);
            EXPECT_EQ(manager_->difficultLevel, DifficultLevel::Normal);
            EXPECT_EQ(Settings::SaveMode(), DailyChallenge::kSaveArea);
            EXPECT_EQ(host::Prefs::GetString(DailyChallenge::kLastDayKey), DailyChallenge::Summary().day);
            EXPECT_TRUE(DailyChallenge::Summary().played);
        } else {
            EXPECT_FALSE(manager_->IsDaily());
            EXPECT_EQ(manager_->CurrentState(), GameState::Entry) << "no second attempt";
            engine_.StepFrames(12);  // the load of "Home" takes the screen away
            EXPECT_EQ(homeBuilt, 1);
            // Leaves before the DestroyImmediate calls, because loading "Home" has already taken
            // these objects away.
            break;
        }
        // Removes the first run's objects at once, so the second run's scene and manager are the
        // only ones.
        host::DestroyImmediate(scene->gameObject());
        host::DestroyImmediate(manager_->gameObject());
    }
}

// Buys saturate at the counters' tops (game/counter_limits.hpp) instead of overflowing.
TEST_F(GameSceneTest, SurvivalBuysSaturateAtTheCounterLimits) {
    auto* scene = BuildScene<SurvivalModeScene, SurvivalModeManager>();
    Start(scene, GameMode::Survival);
    engine_.Step();
    manager_->isPause = true;  // hold the clock still
    manager_->score = 100000;
    // With the counter at the largest int, a plain addition of the 5 bought hints would overflow.
    manager_->SetSearchNum(std::numeric_limits<int>::max());
    manager_->SetShuffeNum(std::numeric_limits<int>::max());
    // Ten seconds below the top: buying 30 would end 20 above it, so the result must stop at the
    // top.
    manager_->remainTime = static_cast<float>(counters::kMaxRemainSeconds) - 10.0f;
    scene->OnClickBuyHint(5);
    scene->OnClickBuyShuffle(3);
    scene->OnClickBuyTime(30);
    EXPECT_EQ(manager_->SearchNum(), counters::kMaxItems);
    EXPECT_EQ(manager_->ShuffeNum(), counters::kMaxItems);
    EXPECT_FLOAT_EQ(manager_->remainTime, static_cast<float>(counters::kMaxRemainSeconds));
    // The full prices are paid even though the gains are cut: 1500 for five hints, 6000 for three
    // shuffles and 3500 for the time, which leaves 89000.
    EXPECT_EQ(manager_->score, 100000 - 1500 - 6000 - 3500);
}

// Survival's buys: each amount has its price and its threshold; anything else does nothing.
struct BuyCase {
    // Cast to SurvivalModeScene::Item by value in the test, so the order here must match that
    // enum's.
    enum class What { Hint, Time, Shuffle } what;
    int num;
    int score;
    bool bought;
    // Read only when the buy goes through. A refused buy is checked against the unchanged score.
    int scoreAfter;
    int gain;
};

class SurvivalBuyTest : public GameSceneTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(SurvivalBuyTest, SpendsScoreOnItemsAndClosesTheDialog) {
    const BuyCase& c = GetParam();
    auto* scene = BuildScene<SurvivalModeScene, SurvivalModeManager>();
    Start(scene, GameMode::Survival);
    engine_.Step();
    host::GameObject* dialogs[3];
    for (int i = 0; i < 3; ++i) {
        dialogs[i] = host::GameObject::Create("BuyDialog" + std::to_string(i));
        // All three dialogs are opened, and the 0.6 s below lets them settle, so a closed dialog
        // at the end is the work of the buy.
        scene->OnShowDialog(dialogs[i]);
    }
    scene->buyHintDialog = host::Handle<host::GameObject>(dialogs[0]);
    scene->buyTimeDialog = host::Handle<host::GameObject>(dialogs[1]);
    scene->buyShuffleDialog = host::Handle<host::GameObject>(dialogs[2]);
    engine_.StepSeconds(0.6);

    manager_->isPause = true;  // hold the clock still
    manager_->score = c.score;
    manager_->remainTime = 100.0f;
    // Taken before the buy, so the checks compare differences and do not depend on how many items
    // a game starts with.
    const int hints = manager_->SearchNum(), shuffles = manager_->ShuffeNum();
    int index = 0;
    switch (c.what) {
        case BuyCase::What::Hint:
            scene->OnClickBuyHint(c.num);
            index = 0;
            break;
        case BuyCase::What::Time:
            scene->OnClickBuyTime(c.num);
            index = 1;
            break;
        case BuyCase::What::Shuffle:
            scene->OnClickBuyShuffle(c.num);
            index = 2;
            break;
    }
    EXPECT_EQ(manager_->score, c.bought ? c.scoreAfter : c.score);
    // A buy the score does not allow says what it needs.
    const int needed = SurvivalModeScene::PointsNeeded(static_cast<SurvivalModeScene::Item>(c.what), c.num);
    host::Text* toast = dialogs::Toast::Showing();
    if (!c.bought && needed > 0) {
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->text(), "Not enough points: " + std::to_string(needed) + " needed");
    } else {
        EXPECT_EQ(toast, nullptr);
    }
    if (c.bought) {
        EXPECT_EQ(topBar_->ScoreText->text(), std::to_string(manager_->score)) << "score label";
    }
    EXPECT_EQ(manager_->SearchNum() - hints, c.what == BuyCase::What::Hint && c.bought ? c.gain : 0);
    EXPECT_EQ(manager_->ShuffeNum() - shuffles, c.what == BuyCase::What::Shuffle && c.bought ? c.gain : 0);
    // For example, buying 30 s gives 130, while a refused buy or one of another item stays at 100.
    EXPECT_FLOAT_EQ(manager_->remainTime, 100.0f + (c.what == BuyCase::What::Time && c.bought ? c.gain : 0));
    if (c.what == BuyCase::What::Time && c.bought) {
        EXPECT_FLOAT_EQ(topBar_->countDownBar->fillAmount(), manager_->remainTime / manager_->matchTime);
    }
    engine_.StepSeconds(0.6);
    // Only the dialog of the item asked for is checked: closed after a buy, still open after a
    // refusal.
    EXPECT_EQ(dialogs[index]->activeSelf(), !c.bought);
}

// Most offers come with a score just at the threshold and one point below it. The threshold can be
// higher than the price: five hints need 5000 but cost 1500, leaving 3500. An amount of 2 is not
// on offer, so even 9000 points buy nothing.
INSTANTIATE_TEST_SUITE_P(
    Offers, SurvivalBuyTest,
    ::testing::Values(
        BuyCase{BuyCase::What::Hint, 1, 1500, true, 0, 1}, BuyCase{BuyCase::What::Hint, 1, 1499, false, 0, 0},
        BuyCase{BuyCase::What::Hint, 5, 5000, true, 3500, 5}, BuyCase{BuyCase::What::Hint, 5, 4999, false, 0, 0},
        BuyCase{BuyCase::What::Hint, 2, 9000, false, 0, 0}, BuyCase{BuyCase::What::Time, 30, 3500, true, 0, 30},
        BuyCase{BuyCase::What::Time, 5, 5000, true, 1500, 5}, BuyCase{BuyCase::What::Time, 5, 4999, false, 0, 0},
        BuyCase{BuyCase::What::Shuffle, 1, 2500, true, 0, 1}, BuyCase{BuyCase::What::Shuffle, 3, 6000, true, 0, 3},
        BuyCase{BuyCase::What::Shuffle, 3, 5999, false, 0, 0}, BuyCase{BuyCase::What::Shuffle, 2, 9000, false, 0, 0}));

TEST_F(GameSceneTest, TheBuyTrayIgnoresPressesWhileItSlides) {
    // The scene is never started, as the tray needs only its Animation component and the scene's
    // own open flag.
    auto* scene = BuildScene<SurvivalModeScene, SurvivalModeManager>();
    auto* tray = host::GameObject::Create("BuyTray");
    auto* animation = tray->AddComponent<Animation>();
    std::vector<std::string> played;
    for (const char* clip : {SurvivalModeScene::kOpenClip, SurvivalModeScene::kCloseClip})
        animation->AddClip(clip, [&played, clip](host::GameObject* target) {
            // Each clip records its name and returns a 0.3 s tween, which is what keeps the tray
            // busy between presses.
            played.push_back(clip);
            return host::Tween::MoveLocal(target, {0, 0, 0}, 0.3f);
        });
    scene->OnClickBuyDialog(tray);
    scene->OnClickBuyDialog(tray);  // still sliding: ignored
    EXPECT_TRUE(scene->isOpenBuyDialog);
    // Outlasts the 0.3 s slide, so the next press counts and closes the tray.
    engine_.StepSeconds(0.4);
    scene->OnClickBuyDialog(tray);
    EXPECT_FALSE(scene->isOpenBuyDialog);
    // Three presses play two clips, since the second came during the slide.
    EXPECT_EQ(played, (std::vector<std::string>{"OpenBuyDialog", "CloseBuyDialog"}));
}

TEST_F(GameSceneTest, ModesWithoutTheirOwnPanelShowOneAtTheEndOfALevel) {
    auto* scene = BuildScene<LeisureModeScene, LeisureModeManager>();
    Start(scene, GameMode::Leisure);
    engine_.Step();
    auto* panelObject = host::GameObject::Create("LevelCompletePanel");
    panelObject->SetActive(false);
    // The component sits on the scene's object, not on the panel it shows, because that panel
    // starts inactive.
    auto* panel = scene->gameObject()->AddComponent<LevelCompletePanel>();
    panel->gameManager = host::Handle<GameManager>(manager_);
    panel->panel = host::Handle<host::GameObject>(panelObject);
    // The board holds a single pair, so removing it empties the board and ends the level.
    Place(play_test::Board(7, 12, {{1, 1, 5}, {1, 2, 5}}));
    TapCell(1, 1);
    TapCell(1, 2);
    engine_.StepFrames(20);
    EXPECT_EQ(manager_->CurrentState(), GameState::EndLevel);
    EXPECT_TRUE(panelObject->activeSelf());
    // Read before ClickOnNext, which raises the level.
    const int level = manager_->level;
    panel->ClickOnNext();
    EXPECT_FALSE(panelObject->activeSelf());
    EXPECT_EQ(manager_->level, level + 1);
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
}

TEST_F(GameSceneTest, ShowProcessFollowsItsEventFromStartToDestruction) {
    auto* object = host::GameObject::Create("Progress");
    auto* image = object->AddComponent<host::Image>();
    auto* progress = object->AddComponent<ShowProcess>();
    // Set before the first step, so the component listens for this event from its start.
    progress->eventDispatcher = Drosk::EventType::ADS_AUDIO_START;
    engine_.Step();
    auto& bus = Kelvra::Events::EventDispatcher::Instance();
    bus.Dispatch(Drosk::EventType::ADS_AUDIO_START, std::any(0.25f));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    // The payload must be exactly a float. std::any_cast does not convert, so an int throws, and
    // the exception passes through Dispatch to the sender.
    EXPECT_THROW(bus.Dispatch(Drosk::EventType::ADS_AUDIO_START, std::any(1)), std::bad_any_cast);
    host::Destroy(object);
    engine_.Step();
    // The image is gone with its object, so nothing is read back. The test passes if this dispatch
    // reaches no destroyed listener.
    bus.Dispatch(Drosk::EventType::ADS_AUDIO_START, std::any(0.75f));  // nobody listens any more
}

}  // namespace
