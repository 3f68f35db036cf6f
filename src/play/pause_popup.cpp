#include "play/pause_popup.hpp"

#include "game/game_manager.hpp"
#include "menu/scene_loads.hpp"

namespace {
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
}

void PausePopup::Resume(bool animated) {
    MonoFrame::Resume(animated);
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

void PausePopup::OnCloseButtonClicked() {
    if (GameManager* manager = GameManager::Instance()) manager->isPause = false;
    Dismiss(true);
}
