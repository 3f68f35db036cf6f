// The home scene: first start, the Dynamic and Classic setups with their saved games, the mode
// and board choice of the other modes, the daily challenge's Play control, and the back key.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/dialog_builder.hpp"
#include "dialogs/dialog_frame.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/ui_kit.hpp"
#include "framework/scene_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/settings.hpp"
#include "host/audio.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/ui/text.hpp"
#include "menu/home_scene.hpp"
#include "menu/music_base.hpp"
#include "menu/sound_base.hpp"
#include "support/recording_orchestrator.hpp"

namespace {

using Kelvra::Core::GeneralOptionsPtr;

using test_support::RecordingOrchestrator;

// The root of a play scene that records what it was started with.
struct Started {
    // Taken from the name of the object that holds the component. The registered scene builders
    // give that object the scene's own name, so this tells which scene was loaded.
    std::string scene;
    DifficultLevel level;
    GameMode mode;
    bool saved;
};
// A global because the engine creates the play scenes during a load, and the test never holds a
// pointer to them. The fixture and WaitForStart() empty it, so no start is seen twice.
std::vector<Started> g_started;

class RecordingScene : public host::Component, public Kelvra::Core::IScene {
public:
    // Stands in for a real play scene: it copies the options it was given and ends at once, so no
    // board is built. The option names must match those the home scene passes.
    host::Routine Initialize(GeneralOptionsPtr options) override {
        g_started.push_back({name(), options->Get<DifficultLevel>("difficultLevel"), options->Get<GameMode>("gameMode"),
                             options->Get<bool>("isSavedGame")});
        co_return;
    }
};

class HomeSceneTest : public ::testing::Test {
protected:
    // The preference store is replaced before the save mode is set, so each test begins with no
    // saves and in area 0. The play scenes get the indices 2 to 6, as 1 belongs to Home.
    HomeSceneTest() : engine_(std::make_unique<host::NullBackend>()) {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        Settings::SetSaveMode(0);
        auto platform = std::make_unique<host::RecordingPlatform>();
        // Taken before the move, as host owns the platform afterwards; the tests read the opened
        // addresses and the quit count through it.
        platform_ = platform.get();
        host::SetPlatform(std::move(platform));
        g_started.clear();
        host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
        int index = 2;
        for (const char* scene :
             {"LeisureModeScene", "TimeModeScene", "ChallengeModeScene", "SurvivalModeScene", "DailyChallengeScene"})
            engine_.RegisterScene(scene, index++,
                                  [scene] { host::GameObject::Create(scene)->AddComponent<RecordingScene>(); });
        // Registered as well as built directly below: the first home screen needs no load, while
        // GoHome() has to be able to build a new one.
        engine_.RegisterScene("Home", 1, [this] { BuildHome(); });
        BuildHome();
    }
    // The save mode and the platform are held outside the fixture, so both are put back for the
    // next test. This runs before engine_ is destroyed, and platform_ must not be used after it.
    ~HomeSceneTest() override {
        Settings::SetSaveMode(0);
        host::SetPlatform(nullptr);
    }

    // Runs again on each load of Home and overwrites home_ and label_. After GoHome() a test has
    // to go through these members, as pointers kept from before belong to the old screen.
    void BuildHome() {
        auto* root = host::GameObject::Create("Home");
        home_ = root->AddComponent<HomeScene>();
        home_->soundBaseTemplate = host::Template([this](host::GameObject* parent) {
            // The counters are in the fixture rather than in the scene, so they go on counting
            // over scene loads and show whether a second holder was made.
            ++soundClones_;
            auto* o = host::GameObject::Create("SoundBase", parent);
            o->AddComponent<host::AudioSource>()->SetPlayOnAwake(false);
            o->AddComponent<SoundBase>()->click = host::MakeAudioClip("click", std::vector<float>(441, 0.0f));
            return o;
        });
        home_->musicBaseTemplate = host::Template([this](host::GameObject* parent) {
            ++musicClones_;
            auto* o = host::GameObject::Create("MusicBase", parent);
            o->AddComponent<host::AudioSource>()->SetPlayOnAwake(false);
            o->AddComponent<MusicBase>();
            return o;
        });
        label_ = host::GameObject::Create("BestScoreText")->AddComponent<host::Text>();
        home_->bestScore = host::Handle<host::Text>(label_);
    }
    // Runs frames until a play scene has been started (or gives up).
    Started WaitForStart() {
        // Stops at the first start, and after 30 frames at the latest, so a button that does
        // nothing fails the test instead of hanging it.
        for (int i = 0; i < 30 && g_started.empty(); ++i) engine_.Step();
        // ASSERT cannot be used in a function that returns a value. The test goes on after a
        // failure, so the next line returns an empty record instead of calling back() on an empty
        // vector.
        EXPECT_FALSE(g_started.empty());
        Started s = g_started.empty() ? Started{} : g_started.back();
        g_started.clear();
        return s;
    }
    // Two frames are enough for the load and for the new screen's start-up: tests read its label
    // straight after this call.
    void GoHome() {
        host::LoadScene("Home");
        engine_.StepFrames(2);
    }

    host::Engine engine_;
    host::RecordingPlatform* platform_ = nullptr;
    HomeScene* home_ = nullptr;
    host::Text* label_ = nullptr;
    int soundClones_ = 0;
    int musicClones_ = 0;
};

TEST_F(HomeSceneTest, TheFirstStartCreatesTheBestScoreAndTheHolders) {
    // Created before the first step, because the home scene reports its page while starting up; a
    // recorder made later would miss it.
    RecordingOrchestrator ads;
    engine_.Step();
    EXPECT_TRUE(host::Prefs::HasKey("bestscore"));
    EXPECT_EQ(label_->text(), "Best Score : 0");
    EXPECT_EQ(soundClones_, 1);
    EXPECT_EQ(musicClones_, 1);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"page Menu 1"}));
    // Written before the load because the label is filled when the screen comes up.
    host::Prefs::SetInt("bestscore", 320);
    GoHome();
    EXPECT_EQ(label_->text(), "Best Score : 320");
    EXPECT_EQ(soundClones_, 1);  // the holders survived the load
}

TEST_F(HomeSceneTest, DynamicStartsANormalTimeGameAndResumesItNextTime) {
    engine_.Step();
    home_->OnDynamic();
    EXPECT_EQ(Settings::SaveMode(), 0);
    // The flag is set by the press itself, before the play scene is loaded. The home scene must
    // therefore have read the old value first, or this first game would be started as a saved one.
    EXPECT_EQ(Settings::HasSave(), 1);
    Started s = WaitForStart();
    EXPECT_EQ(s.scene, "TimeModeScene");
    EXPECT_EQ(s.level, DifficultLevel::Normal);
    EXPECT_EQ(s.mode, GameMode::Time);
    EXPECT_FALSE(s.saved);

    GoHome();
    // Made only now, so the list holds nothing from the first game or from the home screen coming
    // back.
    RecordingOrchestrator ads;
    home_->OnDynamic();
    s = WaitForStart();
    EXPECT_TRUE(s.saved);
    EXPECT_EQ(ads.calls, std::vector<std::string>{});  // resuming Dynamic asks for no ad
}

TEST_F(HomeSceneTest, ClassicResumesOnTheHardBoardWithTheMenuPlayAction) {
    engine_.Step();
    // HasSave belongs to the area that is current, so area 1 is selected to mark it and area 0 is
    // put back. OnClassic() then has to switch to area 1 by itself to find the save.
    Settings::SetSaveMode(1);
    Settings::SetHasSave(1);
    Settings::SetSaveMode(0);
    RecordingOrchestrator ads;
    home_->OnClassic();
    EXPECT_EQ(Settings::SaveMode(), 1);
    Started s = WaitForStart();
    EXPECT_EQ(s.level, DifficultLevel::Hard);
    EXPECT_TRUE(s.saved);
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"action Menu_Play 1"}));
}

TEST_F(HomeSceneTest, TheDailyPlayControlStartsTodaysChallengeOnlyWhileItIsNotPlayed) {
    engine_.Step();
    // Area 4 is that of a Challenge game on the Normal board, the same mode and board the daily
    // challenge uses. A daily game that shared the area would resume this save or overwrite it.
    Settings::SetSaveMode(4);
    Settings::SetHasSave(1);  // the player's own Challenge game on the Normal board
    home_->OnDailyPlay();
    EXPECT_EQ(Settings::SaveMode(), DailyChallenge::kSaveArea);
    Started s = WaitForStart();
    EXPECT_EQ(s.scene, "DailyChallengeScene");
    EXPECT_EQ(s.mode, GameMode::Challenge);
    EXPECT_EQ(s.level, DifficultLevel::Normal);
    EXPECT_FALSE(s.saved);
    EXPECT_EQ(Settings::HasSaveIn(4), 1);
    // Unlike the other modes, starting the daily challenge does not mark its area as saved.
    EXPECT_FALSE(Settings::HasSaveIn(DailyChallenge::kSaveArea));

    GoHome();
    // The recording scene does not do this itself, so the day is still open after the first start
    // and has to be marked here.
    ASSERT_TRUE(DailyChallenge::BeginToday());  // what the daily screen does as it comes up
    home_->OnDailyPlay();
    // A fixed number of frames, because WaitForStart() reports a failure when nothing starts,
    // which is the result wanted here.
    engine_.StepFrames(20);
    EXPECT_TRUE(g_started.empty()) << "today is played: nothing starts";
}

TEST_F(HomeSceneTest, TheDifficultyButtonsAloneUseTheModeHeld) {
    engine_.Step();
    // No mode was chosen before this press, so it also shows what a new home scene holds: Leisure.
    home_->OnClickHardDifficulLevel();
    Started s = WaitForStart();
    EXPECT_EQ(s.scene, "LeisureModeScene");
    EXPECT_EQ(s.level, DifficultLevel::Hard);
    GoHome();
    // 7 matches no mode that has a scene, and such a request is ignored.
    home_->LoadGame(static_cast<GameMode>(7), DifficultLevel::Normal, false);
    engine_.StepFrames(20);
    EXPECT_TRUE(g_started.empty());
}

TEST_F(HomeSceneTest, EveryModeAndBoardHasASaveAreaOfItsOwn) {
    const struct {
        GameMode mode;
        DifficultLevel level;
        int area;
        const char* scene;
    } cases[] = {{GameMode::Leisure, DifficultLevel::Normal, 2, "LeisureModeScene"},
                 {GameMode::Leisure, DifficultLevel::Hard, 3, "LeisureModeScene"},
                 {GameMode::Challenge, DifficultLevel::Normal, 4, "ChallengeModeScene"},
                 {GameMode::Challenge, DifficultLevel::Hard, 5, "ChallengeModeScene"},
                 {GameMode::Survival, DifficultLevel::Normal, 6, "SurvivalModeScene"},
                 {GameMode::Survival, DifficultLevel::Hard, 7, "SurvivalModeScene"}};
    // Time's two areas are only looked up here, as Dynamic and Classic lead to them. The areas run
    // in pairs, Normal on the even number and Hard on the odd one after it.
    EXPECT_EQ(HomeScene::SaveAreaOf(GameMode::Time, DifficultLevel::Normal), 0);
    EXPECT_EQ(HomeScene::SaveAreaOf(GameMode::Time, DifficultLevel::Hard), 1);
    for (const auto& c : cases) {
        GoHome();
        // Asked before the first game of each case. If two cases shared an area, the later one
        // would already find a save here and offer to resume.
        EXPECT_STREQ(HomeScene::BoardNote(c.mode, c.level), HomeScene::kNewGameNote);
        home_->OnChooseMode(c.mode);
        home_->OnChooseBoard(c.level);
        EXPECT_EQ(Settings::SaveMode(), c.area);
        EXPECT_EQ(Settings::HasSave(), 1);
        Started s = WaitForStart();
        EXPECT_EQ(s.scene, c.scene);
        EXPECT_EQ(s.mode, c.mode);
        EXPECT_EQ(s.level, c.level);
        EXPECT_FALSE(s.saved);
        GoHome();
        EXPECT_STREQ(HomeScene::BoardNote(c.mode, c.level), HomeScene::kResumeNote) << c.area;
        home_->OnChooseMode(c.mode);
        home_->OnChooseBoard(c.level);
        // The first pass through the same two choices marked the area, so the second must resume.
        // The recording scene never clears the flag, so it is still set.
        EXPECT_TRUE(WaitForStart().saved) << c.scene << " " << c.area;
    }
    // The loop leaves the save mode at 7, the area of the last case, and HasSave() reads the
    // current area only.
    Settings::SetSaveMode(0);
    EXPECT_EQ(Settings::HasSave(), 0);  // Dynamic's area was never touched
}

TEST_F(HomeSceneTest, LoadSavedGameResumesTheStoredModeAndClearsTheFlag) {
    engine_.Step();
    Settings::SetSaveMode(1);
    home_->LoadSavedGame();  // nothing saved: nothing happens
    engine_.StepFrames(20);
    EXPECT_TRUE(g_started.empty());
    Settings::SetHasSave(1);
    // Area 1 is otherwise Time on the Hard board. Storing Challenge in it shows that the scene is
    // picked by the stored mode and not by the number of the area.
    Settings::SetGameMode(static_cast<int>(GameMode::Challenge));
    Settings::SetDifficultLevel(static_cast<int>(DifficultLevel::Hard));
    home_->LoadSavedGame();
    // No frame has run since the call, so the flag is cleared at once and not by the play scene.
    EXPECT_EQ(Settings::HasSave(), 0);
    Started s = WaitForStart();
    EXPECT_EQ(s.scene, "ChallengeModeScene");
    EXPECT_TRUE(s.saved);
}

// The home screen's dialogs are frames of its stack: one open at a time, the board choice taking
// the mode choice's place, the settings dialog left at scale zero for its own animation.
TEST_F(HomeSceneTest, TheDialogsOpenAndCloseOnTheHomeStack) {
    host::GameObject* canvas = ui_kit::Canvas("Canvas");
    auto* stackObject = host::GameObject::Create("DialogStack", canvas);
    home_->dialogStack = host::Handle<HUD>(stackObject->AddComponent<HUD>());
    host::GameObject* panel = nullptr;
    host::GameObject* mode =
        dialogs::BuildFrame<dialogs::DialogFrame>(dialogs::DialogLayer::OnStack(home_->dialogStack.get()), "ModeDialog",
                                                  {400, 300}, "", dialogs::DialogLook::Screen, &panel)
            ->gameObject();
    host::GameObject* board =
        dialogs::BuildFrame<dialogs::DialogFrame>(dialogs::DialogLayer::OnStack(home_->dialogStack.get()),
                                                  "BoardDialog", {400, 300}, "", dialogs::DialogLook::Screen, &panel)
            ->gameObject();
    host::GameObject* settings =
        dialogs::BuildFrame<dialogs::DialogFrame>(dialogs::DialogLayer::OnStack(home_->dialogStack.get()),
                                                  "SettingsDialog", {400, 300}, "", dialogs::DialogLook::Screen, &panel)
            ->gameObject();
    engine_.Step();
    // Reads the stack in its own order. IFrame has no name, so each frame is cast across to the
    // Component that the same object also is.
    auto names = [this] {
        std::vector<std::string> out;
        for (IFrame* frame : home_->dialogStack->Frames()) out.push_back(dynamic_cast<host::Component*>(frame)->name());
        return out;
    };

    home_->OpenDialog(mode);
    // 40 frames, two thirds of a second, give the opening animation time to end before the next
    // dialog is asked for.
    engine_.StepFrames(40);
    EXPECT_EQ(names(), std::vector<std::string>{"ModeDialog"});
    // The second argument makes the new dialog replace the one on show. No frame runs before the
    // checks, so they prove that the swap is immediate.
    home_->OpenDialog(board, true);
    EXPECT_FALSE(mode->activeSelf());  // at once, no shrinking
    EXPECT_EQ(names(), std::vector<std::string>{"BoardDialog"});
    home_->OnCloseDialogClick(board);
    engine_.StepFrames(40);
    EXPECT_FALSE(board->activeSelf());
    EXPECT_TRUE(names().empty());

    // Opened by its own handler rather than OpenDialog(). It is active and on the stack at once,
    // but invisible until something scales it up.
    home_->OnSettingClick(settings);
    EXPECT_TRUE(settings->activeSelf());
    EXPECT_EQ(settings->transform().localScale().x, 0.0f);
    EXPECT_EQ(names(), std::vector<std::string>{"SettingsDialog"});

    // Has to exist before the call to catch its message. An object without a frame is turned down
    // with an error, and the settings dialog stays on the stack.
    host::LogCapture log;
    home_->OpenDialog(host::GameObject::Create("Plain"));
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "is not a frame"));
    EXPECT_EQ(names(), std::vector<std::string>{"SettingsDialog"});
}

TEST_F(HomeSceneTest, TheBackKeyQuitsAndRateOpensTheStorePage) {
    engine_.Step();
    home_->rate();
    EXPECT_EQ(platform_->openedUrls, (std::vector<std::string>{"market://details?id=" + platform_->identifier}));
    // The key is only noted here; the home scene reacts to it in the next step. No dialog is open
    // in this test, so the key quits.
    engine_.input().PressKey(host::Key::Back);
    engine_.Step();
    EXPECT_EQ(platform_->quitCount, 1);
}

}  // namespace
