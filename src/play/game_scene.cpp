#include "play/game_scene.hpp"

#include "game/ad_orchestrator.hpp"
#include "game/daily_challenge.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "menu/sound_base.hpp"
#include "menu/scene_loads.hpp"
#include "play/change_theme_popup.hpp"
#include "play/hud1.hpp"
#include "play/pause_popup.hpp"
#include "play/top_bar_texts.hpp"
#include "play/yes_no_popup.hpp"

namespace {

// Whether the top frame of the play screen's pop-up stack is one that holds the game paused
// while it is up (the pause pop-up, the confirmation, the theme list).
bool PausingFrameOnTop() {
    HUD1* hud = HUD1::Instance();
    IFrame* top = hud ? hud->Current() : nullptr;
    return dynamic_cast<PausePopup*>(top) || dynamic_cast<YesNoPopup*>(top) || dynamic_cast<ChangeThemePopup*>(top);
}

}  // namespace

host::Routine GameScene::Initialize(Kelvra::Core::GeneralOptionsPtr options) {
    co_await host::NextFrame{};
    GameManager* manager = gameManager.get();
    if (!manager) {
        host::Log::Error("GameScene.Initialize: the scene has no game manager");
        co_return;
    }
    manager->Initialize(std::move(options), this);
}

void GameScene::Update() {
    if (host::Input::GetKeyDown(host::Key::Back)) {
        // The back key pauses and shows the dialog every time, also while it is already open: it
        // never toggles, so a second press cannot resume a game the player meant to hold.
        PauseWithDialog(true);
        return;
    }
    // The keyboard's pause key, while the game runs (a dialog that is up answers it otherwise).
    GameManager* manager = gameManager.get();
    if (host::Input::GetKeyDown(host::Key::P) && manager && !manager->isPause) PauseWithDialog(true);
}

void GameScene::OnApplicationPause(bool paused) {
    if (!paused) return;
    // A full-screen ad covers the app while the host holds the scenes: the game has saved and no
    // game time passes under it, and the player has not left, so play goes on when it closes.
    if (host::Engine* engine = host::Engine::Current(); engine && engine->holding()) return;
    // Losing the focus twice must not grow the dialog in again under the player's eyes.
    host::GameObject* dialog = pause.get();
    if (dialog && dialog->activeSelf()) {
        if (GameManager* manager = gameManager.get()) manager->isPause = true;
        pausedByBackKey_ = true;
        return;
    }
    PauseWithDialog();
}

void GameScene::PauseWithDialog(bool byKey) {
    if (GameManager* manager = gameManager.get()) manager->isPause = true;
    pausedByBackKey_ = true;
    host::GameObject* dialog = pause.get();
    if (!dialog) return;
    if (byKey && !dialog->activeSelf()) {
        dialog->SetActive(true);
        dialog->transform().SetLocalScale(host::Vec3{1.0f, 1.0f, 1.0f});
    } else {
        OnShowDialog(dialog);
    }
    // The pause page, as the pause pop-up reports it (its banner rule applies).
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(PageType::Pause, 1, 0);
}

void GameScene::LateUpdate() {
    if (!pausedByBackKey_) return;
    if (GameManager* manager = gameManager.get()) manager->isPause = true;
}

void GameScene::OnResumeClick(host::GameObject* dialog) {
    SoundBase::Play(&SoundBase::click);
    pausedByBackKey_ = false;
    // The back key may have closed a pop-up and uncovered another that pauses (the pause pop-up
    // under its confirmation): the game stays paused until that one goes too.
    if (GameManager* manager = gameManager.get()) manager->isPause = PausingFrameOnTop();
    if (dialog) OnDialogClose(dialog);
    // Back on the board, or on the pause pop-up that the dialog covered: that page's banner
    // rule applies again.
    HUD1* hud = HUD1::Instance();
    const bool onPausePopup = hud && dynamic_cast<PausePopup*>(hud->Current());
    if (AdOrchestrator* ads = AdOrchestrator::instance())
        ads->RunActions(onPausePopup ? PageType::Pause : PageType::InGame, 1, 0);
}

void GameScene::OnHomeClick() {
    SoundBase::Play(&SoundBase::click);
    if (GameManager* manager = gameManager.get()) manager->SaveGame();
    scene_loads::LoadThroughSceneManager("Home");
}

void GameScene::OnExitClick() {
    if (GameManager* manager = gameManager.get()) manager->SaveGame();
    scene_loads::LoadThroughSceneManager("Home");
    if (host::GameObject* panel = LcPanel.get()) panel->SetActive(false);
}

host::Routine DailyChallengeScene::Initialize(Kelvra::Core::GeneralOptionsPtr) {
    co_await host::NextFrame{};
    GameManager* manager = gameManager.get();
    if (!manager) {
        host::Log::Error("DailyChallengeScene.Initialize: the scene has no game manager");
        co_return;
    }
    const std::optional<DailyChallenge::Day> day = DailyChallenge::BeginToday();
    if (!day) {
        host::Log::Warning("The daily challenge of " + DailyChallenge::Summary().day +
                           " has no attempt left; back to the home screen");
        scene_loads::LoadThroughSceneManager("Home");
        co_return;
    }
    Settings::SetSaveMode(DailyChallenge::kSaveArea);
    manager->PlayDaily(*day);
    if (TopBarTexts* bar = topBar.get()) bar->levelOverride = DailyChallenge::FormatDay(*day);
    manager->Initialize(scene_loads::GameOptions(DailyChallenge::kMode, DailyChallenge::kBoard, false), this);
}
