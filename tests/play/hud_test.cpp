// Scenarios of the pop-up stack on the null backend: frames over frames, the back key, the
// overlay and its hole, and the pop-ups' pause rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "framework/scene_manager.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/scroll_rect.hpp"
#include "host/ui/text.hpp"
#include "play/change_theme_popup.hpp"
#include "play/hud1.hpp"
#include "play/lose_popup.hpp"
#include "play/pause_popup.hpp"
#include "dialogs/super_image.hpp"
#include "play/yes_no_popup.hpp"

namespace {

// Keeps the callbacks as strings in the order they arrive, so one comparison checks both which
// calls came and their sequence. The frame passed in is ignored.
class RecordingListener : public IFrameListener {
public:
    std::vector<std::string> calls;
    void OnShown(IFrame*) override { calls.push_back("shown"); }
    void OnDismissed(IFrame*) override { calls.push_back("dismissed"); }
    void OnPaused(IFrame*) override { calls.push_back("paused"); }
    void OnResumed(IFrame*) override { calls.push_back("resumed"); }
};

// Builds a HUD1 with four pop-ups as its children. The tests drive it and compare what the stack,
// the overlay and the manager's pause flag say about the same state.
class HudTest : public ::testing::Test {
protected:
    // The engine comes up in the initialiser list, before the body creates any object. A new
    // in-memory store then replaces the preferences store ahead of the first Settings call, so
    // each test begins with empty preferences.
    HudTest() : engine_(std::make_unique<host::NullBackend>()) {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        Settings::SetSaveMode(0);
        manager_ = host::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* canvas = host::GameObject::Create("Canvas");
        canvas->AddComponent<host::Canvas>();
        auto* hudObject = host::GameObject::Create("HUD1", canvas);
        hudObject->AddComponent<host::RectTransform>()->Stretch();
        overlay_ = hudObject->AddComponent<SuperImage>();
        overlay_->SetEnabled(false);
        hud_ = hudObject->AddComponent<HUD1>();
        pause_ = Add<PausePopup>("PausePopup", {0, 100}, {400, 300});
        lose_ = Add<LosePopup>("LosePopup", {0, 0}, {400, 300});
        yesNo_ = Add<YesNoPopup>("YesNoPopup", {0, 0}, {300, 200});
        theme_ = Add<ChangeThemePopup>("ChangeThemePopup", {0, -100}, {500, 600});
        hud_->pausePopup = host::Handle<PausePopup>(pause_);
        hud_->losePopup = host::Handle<LosePopup>(lose_);
        hud_->yesNoPopup = host::Handle<YesNoPopup>(yesNo_);
        hud_->changeThemePopup = host::Handle<ChangeThemePopup>(theme_);
    }
    // Settings is reached through static calls and outlives the fixture, so the save mode is put
    // back to 0 for whatever runs next.
    ~HudTest() override { Settings::SetSaveMode(0); }

    // Creates a pop-up whose position is an offset from the HUD's centre. Its own rectangle
    // doubles as the solid zone, so tests can compare the overlay's hole with ZoneOf. The object
    // ends inactive, so finding it active later proves that it was shown.
    template <class F>
    F* Add(const char* name, host::Vec2 at, host::Vec2 size) {
        auto* object = host::GameObject::Create(name, hud_->gameObject());
        auto* rect = object->AddComponent<host::RectTransform>();
        rect->Place({0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
        F* frame = object->AddComponent<F>();
        frame->solidZone = host::Handle<host::RectTransform>(rect);
        object->SetActive(false);
        return frame;
    }
    // Bottom frame first, top frame last.
    std::vector<IFrame*> Stack() const { return hud_->Frames(); }
    host::RectTransform* Hole() const { return overlay_->hole.get(); }
    host::RectTransform* ZoneOf(MonoFrame* f) const { return f->solidZone.get(); }

    // Declared first, so it is constructed before and destroyed after the other members. The raw
    // pointers below are only borrowed; the fixture deletes none of them.
    host::Engine engine_;
    GameManager* manager_ = nullptr;
    SuperImage* overlay_ = nullptr;
    HUD1* hud_ = nullptr;
    PausePopup* pause_ = nullptr;
    LosePopup* lose_ = nullptr;
    YesNoPopup* yesNo_ = nullptr;
    ChangeThemePopup* theme_ = nullptr;
};

TEST_F(HudTest, PauseOverTheThemeListHidesItAndClosingItBringsTheListBack) {
    hud_->ShowChangeTheme();
    EXPECT_TRUE(theme_->gameObject()->activeSelf());
    EXPECT_TRUE(overlay_->enabled());
    EXPECT_EQ(Hole(), ZoneOf(theme_));
    EXPECT_TRUE(manager_->isPause);

    // The argument tells whether the game was lost; false is an ordinary pause. The covered list
    // is hidden but keeps its place in the stack, which is what lets it come back later.
    hud_->ShowPausePopup(false);
    EXPECT_FALSE(theme_->gameObject()->activeSelf());
    EXPECT_TRUE(pause_->gameObject()->activeSelf());
    EXPECT_EQ(Stack(), (std::vector<IFrame*>{theme_, pause_}));
    EXPECT_EQ(Hole(), ZoneOf(pause_));
    EXPECT_TRUE(manager_->isPause);

    pause_->OnCloseButtonClicked();
    EXPECT_FALSE(pause_->gameObject()->activeSelf());
    EXPECT_TRUE(theme_->gameObject()->activeSelf());
    EXPECT_EQ(Stack(), (std::vector<IFrame*>{theme_}));
    EXPECT_EQ(Hole(), ZoneOf(theme_));
    // The theme list is open again, so the game stays paused.
    EXPECT_TRUE(manager_->isPause);

    theme_->OnCloseButtonClicked();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(overlay_->enabled());
    EXPECT_FALSE(manager_->isPause);
}

TEST_F(HudTest, ClosingAConfirmationOverThePausePopupKeepsTheGamePaused) {
    hud_->ShowPausePopup(false);
    int no = 0;
    hud_->ShowYesNoPopup("Leave", "Sure?", nullptr, [&no] { ++no; });
    EXPECT_FALSE(pause_->gameObject()->activeSelf());
    // Answering runs the action once, closes the confirmation and resumes the pause pop-up, whose
    // own pause has to outlast the confirmation.
    yesNo_->No();
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(pause_->gameObject()->activeSelf());
    EXPECT_TRUE(manager_->isPause);
    // The stored action is emptied after use. Here it refers to a local of this test, so keeping
    // it would leave a dangling reference.
    EXPECT_FALSE(yesNo_->actionNo);
}

TEST_F(HudTest, ReleasingTheBackKeyDismissesADismissableTopFrame) {
    hud_->ShowLosePopup();
    EXPECT_FALSE(manager_->isPause);  // the lose pop-up leaves the pause flag alone
    engine_.input().PressKey(host::Key::Back);
    engine_.Step();
    EXPECT_EQ(Stack().size(), 1u);  // a press alone does nothing
    engine_.input().ReleaseKey(host::Key::Back);
    engine_.Step();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(lose_->gameObject()->activeSelf());
    EXPECT_FALSE(overlay_->enabled());

    // Dismissing only deactivated the pop-up, so the same object can be shown again. With
    // dismissable off, the back key leaves it on the stack.
    lose_->dismissable = false;
    hud_->ShowLosePopup();
    engine_.input().PressKey(host::Key::Back);
    engine_.input().ReleaseKey(host::Key::Back);
    engine_.Step();
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(HudTest, PopAndDismissAllOnlyTouchWhatTheyMay) {
    hud_->Pop();  // empty stack: nothing
    // The overlay is switched on by hand while the stack is empty, to show that DismissAllFrames
    // turns it off even with no frame to dismiss.
    overlay_->SetEnabled(true);
    hud_->DismissAllFrames();
    EXPECT_FALSE(overlay_->enabled());

    // The dismissable flag holds back Pop but not DismissAllFrames, which clears the frame
    // regardless.
    lose_->dismissable = false;
    hud_->ShowLosePopup();
    hud_->Pop();
    EXPECT_EQ(Stack().size(), 1u);

    hud_->DismissAllFrames();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(lose_->gameObject()->activeSelf());
    EXPECT_FALSE(overlay_->enabled());
}

TEST_F(HudTest, AFrameIsShownOnceAndNothingCoversATopOnlyFrame) {
    host::LogCapture log;
    hud_->ShowPausePopup(false);
    hud_->ShowPausePopup(false);
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Frame already shown"));
    EXPECT_EQ(Stack().size(), 1u);

    // While the top frame has isTopFrame set, showing another one does nothing: the new frame is
    // neither stacked nor activated.
    pause_->isTopFrame = true;
    hud_->ShowLosePopup();
    EXPECT_EQ(Stack(), (std::vector<IFrame*>{pause_}));
    EXPECT_FALSE(lose_->gameObject()->activeSelf());
}

TEST_F(HudTest, ShowingOverAFrameWithDismissCurrentReplacesIt) {
    hud_->ShowChangeTheme();
    // The list is dismissed, not paused, so it leaves the stack and loses its listener. Closing
    // the lose pop-up would not bring it back.
    hud_->Show(lose_, true, std::any(), true, true);
    EXPECT_EQ(Stack(), (std::vector<IFrame*>{lose_}));
    EXPECT_FALSE(theme_->gameObject()->activeSelf());
    EXPECT_EQ(theme_->Listener(), nullptr);
}

TEST_F(HudTest, ResumingAVisibleFrameReportsNothing) {
    RecordingListener listener;
    pause_->SetListener(&listener);
    // Shown directly, without the HUD, so the recorder is the listener throughout. The any must
    // hold a bool because this pop-up reads one from it.
    pause_->Show(std::any(false), false);
    // The frame is visible and not paused, so this Resume adds no entry; only the one after Pause
    // does. Four calls therefore leave three entries.
    pause_->Resume(true);
    pause_->Pause(false);
    pause_->Resume(false);
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"shown", "paused", "resumed"}));
}

TEST_F(HudTest, ScrollAreasAreRewoundWhileAFrameShows) {
    auto* list = host::GameObject::Create("List", theme_->gameObject());
    list->AddComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
    auto* content = host::GameObject::Create("Content", list);
    auto* contentRect = content->AddComponent<host::RectTransform>();
    contentRect->Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {300, 900});
    auto* scroll = list->AddComponent<host::ScrollRect>();
    scroll->SetContent(contentRect);
    // 0 is the bottom and 1 the top. The content is 900 high in a 200 high list, so starting at
    // the bottom makes the rewind visible.
    scroll->SetVerticalNormalizedPosition(0.0f);
    hud_->Show(theme_, false, std::any(), false, true);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_TRUE(scroll->enabled());
}

TEST_F(HudTest, TheOverlayLeavesAHoleOverTheTopFrameInsetByItsMargin) {
    // Four different values, so that a swapped side gives a wrong edge. For a zone from -200 to
    // 200 across, measured from the overlay's centre, the hole runs from -190 to 170.
    pause_->solidZoneMargin = Margin4{10, 20, 30, 40};
    hud_->ShowPausePopup(false);
    const host::Rect zone = pause_->solidZone->WorldRect();
    const host::Rect full = overlay_->rectTransform()->WorldRect();
    std::optional<host::Rect> hole = overlay_->HoleRect();
    ASSERT_TRUE(hole.has_value());
    // In the overlay's own space (origin at its centre): left + x, top - y, right - z, bottom + w.
    const float ox = full.x + full.w / 2, oy = full.y + full.h / 2;
    EXPECT_FLOAT_EQ(hole->xMin(), zone.xMin() + 10 - ox);
    EXPECT_FLOAT_EQ(hole->yMax(), zone.yMax() - 20 - oy);
    EXPECT_FLOAT_EQ(hole->xMax(), zone.xMax() - 30 - ox);
    EXPECT_FLOAT_EQ(hole->yMin(), zone.yMin() + 40 - oy);

    host::Mesh mesh;
    overlay_->PopulateMesh(mesh, overlay_->GetPixelAdjustedRect());
    // The outer and the inner rectangle give 4 + 4 vertices. The ring between them is four quads
    // of two triangles, so 4 * 2 * 3 = 24 indices.
    EXPECT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), 24u);
    // The hole lets presses through, while a point 5 units outside its corner is caught by the
    // overlay.
    EXPECT_FALSE(overlay_->Raycast(hole->center()));
    EXPECT_TRUE(overlay_->Raycast({hole->xMin() - 5, hole->yMin() - 5}));

    // Without a hole the overlay is its plain rectangle.
    overlay_->UpdateVertices(nullptr, Margin4{});
    mesh.Clear();
    overlay_->PopulateMesh(mesh, overlay_->GetPixelAdjustedRect());
    EXPECT_EQ(mesh.vertices.size(), 4u);
    EXPECT_TRUE(overlay_->Raycast(hole->center()));
}

// The pause and lose pop-ups restart the Time mode through the scene manager.
class RecordingScene : public host::Component, public Kelvra::Core::IScene {
public:
    // Static because the scene callback creates the component and the test holds no pointer to it.
    // The value outlives a test, so HudRestartTest resets it to null before each one.
    static inline Kelvra::Core::GeneralOptionsPtr received;
    host::Routine Initialize(Kelvra::Core::GeneralOptionsPtr options) override {
        received = std::move(options);
        co_return;
    }
};

class HudRestartTest : public HudTest {
protected:
    // The HudTest constructor has already run, so the engine is there to register scenes with.
    // Both scenes create the same recorder, so null in received means that neither was
    // initialised.
    HudRestartTest() {
        host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
        engine_.RegisterScene("TimeModeScene", 3,
                              [] { host::GameObject::Create("TimeModeScene")->AddComponent<RecordingScene>(); });
        engine_.RegisterScene("ChallengeModeScene", 4,
                              [] { host::GameObject::Create("ChallengeModeScene")->AddComponent<RecordingScene>(); });
        RecordingScene::received = nullptr;
    }
};

TEST_F(HudRestartTest, ContinueAfterALostGameStartsAFreshTimeGameOnTheSameBoard) {
    manager_->difficultLevel = DifficultLevel::Hard;
    hud_->ShowPausePopup(true);
    EXPECT_TRUE(pause_->lose);
    // Continue takes its course from the lose flag: set, it starts a new game; clear, it only
    // closes the pop-up.
    pause_->Continue();
    engine_.StepFrames(12);
    ASSERT_NE(RecordingScene::received, nullptr);
    EXPECT_EQ(RecordingScene::received->Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
    EXPECT_EQ(RecordingScene::received->Get<GameMode>("gameMode"), GameMode::Time);
    EXPECT_FALSE(RecordingScene::received->Get<bool>("isSavedGame"));
}

TEST_F(HudRestartTest, ContinueAfterAPauseOnlyClosesAndUnpauses) {
    hud_->ShowPausePopup(false);
    EXPECT_TRUE(manager_->isPause);
    pause_->Continue();
    EXPECT_FALSE(manager_->isPause);
    EXPECT_TRUE(Stack().empty());
    // The same 12 frames are enough for a restart in the test above, so null here means that no
    // scene was started, not that one was still on its way.
    engine_.StepFrames(12);
    EXPECT_EQ(RecordingScene::received, nullptr);
}

// "Play again" on the lose pop-up and a confirmed "New game" on the pause pop-up restart the
// screen's own mode on the same board, with the save area marked as holding a game.
class HudRestartModeTest : public HudRestartTest, public ::testing::WithParamInterface<std::tuple<GameMode, bool>> {};

TEST_P(HudRestartModeTest, RestartsKeepTheScreensModeAndBoardAndMarkTheSaveArea) {
    const auto [mode, fromLose] = GetParam();
    manager_->gameMode = mode;
    manager_->difficultLevel = DifficultLevel::Hard;
    if (fromLose) {
        hud_->ShowLosePopup();
        lose_->OnPlayAgainClick();
    } else {
        yesNo_->title = host::Handle<host::Text>(
            host::GameObject::Create("Title", yesNo_->gameObject())->AddComponent<host::Text>());
        yesNo_->yesText =
            host::Handle<host::Text>(host::GameObject::Create("Yes", yesNo_->gameObject())->AddComponent<host::Text>());
        hud_->ShowPausePopup(false);
        pause_->OnRestartClick();
        ASSERT_EQ(hud_->Current(), yesNo_);
        EXPECT_EQ(yesNo_->title->text(), PausePopup::kRestartQuestion);
        EXPECT_EQ(yesNo_->yesText->text(), PausePopup::kRestartYes);
        EXPECT_EQ(Settings::HasSave(), 0);  // nothing before the confirmation
        yesNo_->Yes();
    }
    // Checked before any frame is stepped: the mark is set by the click itself, not by the new
    // scene.
    EXPECT_EQ(Settings::HasSave(), 1);
    engine_.StepFrames(12);
    ASSERT_NE(RecordingScene::received, nullptr);
    EXPECT_EQ(RecordingScene::received->Get<GameMode>("gameMode"), mode);
    EXPECT_EQ(RecordingScene::received->Get<DifficultLevel>("difficultLevel"), DifficultLevel::Hard);
    EXPECT_FALSE(RecordingScene::received->Get<bool>("isSavedGame"));
}

INSTANTIATE_TEST_SUITE_P(TimeAndOtherModes, HudRestartModeTest,
                         ::testing::Combine(::testing::Values(GameMode::Time, GameMode::Challenge), ::testing::Bool()));

TEST_F(HudTest, PausePopupNeedsABooleanAndChangesNothingWithoutOne) {
    // The any holds an int, and any_cast to bool needs the exact type, so it throws although an
    // int converts to bool. The cast has to come before the pop-up is activated or the game
    // paused, or a failed show would leave half its effects behind.
    EXPECT_THROW(pause_->Show(std::any(1), false), std::bad_any_cast);
    EXPECT_FALSE(pause_->gameObject()->activeSelf());
    EXPECT_FALSE(manager_->isPause);
}

}  // namespace
