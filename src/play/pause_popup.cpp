/*
 * Ties the manager's isPause flag to the pop-up: Show and Resume set it, and OnCloseButtonClicked
 * clears it before dismissing. Dismiss alone leaves the flag as it is. The buttons lead back to
 * the board or into a new game through scene_loads.
 */
#include "play/pause_popup.hpp"

#include "game/ad_orchestrator.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/handle.hpp"
#include "menu/scene_loads.hpp"
#include "play/hud1.hpp"

namespace {
// Falls back to Normal when there is no manager, so callers need no null check.
DifficultLevel CurrentDifficulty() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->difficultLevel : DifficultLevel::Normal;
}
}  // namespace

void PausePopup::Show(const std::any& data, bool animated) {
    const bool lost = std::any_cast<bool>(data);
    if (GameManager* manager = GameManager::Instance()) manager->isPause = true;
    MonoFrame::Show(data, animated);
    lose = lost;
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(PageType::Pause, 1, 0);
}

void PausePopup::Dismiss(bool animated) {
    // Read before the base call, which may change the active state; dismissing an inactive pop-up
    // then reports no page.
    const bool wasOpen = gameObject()->activeSelf();
    MonoFrame::Dismiss(animated);
    // Back on the board: the play page's banner rule applies again.
    if (AdOrchestrator* ads = AdOrchestrator::instance(); ads && wasOpen) ads->RunActions(PageType::InGame, 1, 0);
}

void PausePopup::Resume(bool animated) {
    MonoFrame::Resume(animated);
    // The activeSelf test keeps a hidden pop-up from pausing the game.
    if (GameManager* manager = GameManager::Instance(); manager && gameObject()->activeSelf()) manager->isPause = true;
}

void PausePopup::Continue() {
    if (!lose) {
        OnCloseButtonClicked();
        return;
    }
    scene_loads::StartNewTimeGame(CurrentDifficulty());
}

void PausePopup::ResetGame() {
    scene_loads::StartNewTimeGame(CurrentDifficulty());
    OnCloseButtonClicked();
}

void PausePopup::OnRestartClick() {
    HUD1* hud = HUD1::Instance();
    if (!hud) return;
    GameManager* manager = GameManager::Instance();
    std::function<void()> yes = [] { scene_loads::RestartSameMode(); };
    if (manager && manager->gameMode == GameMode::Time) {
        // The answer comes later, when this pop-up may be gone, so the callback holds a Handle
        // instead of a raw this. The save mark is set either way; the reset needs a live pop-up.
        yes = [self = host::Handle<PausePopup>(this)] {
            Settings::SetHasSave(1);
            if (PausePopup* pause = self.get()) pause->ResetGame();
        };
    }
    hud->ShowYesNoPopup(kRestartYes, kRestartQuestion, std::move(yes), nullptr);
}

void PausePopup::OnCloseButtonClicked() {
    if (GameManager* manager = GameManager::Instance()) manager->isPause = false;
    Dismiss(true);
}
