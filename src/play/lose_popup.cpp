/*
 * Leaves a lost game by loading a scene; replaying also closes the pop-up, after the load is
 * requested.
 */
#include "play/lose_popup.hpp"

#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "menu/scene_loads.hpp"

void LosePopup::GoHome() { scene_loads::LoadThroughSceneManager("Home"); }

void LosePopup::ResetGame() {
    GameManager* manager = GameManager::Instance();
    // Without a manager the new game falls back to Normal difficulty.
    scene_loads::StartNewTimeGame(manager ? manager->difficultLevel : DifficultLevel::Normal);
    OnCloseButtonClicked();
}

void LosePopup::OnPlayAgainClick() {
    Settings::SetHasSave(1);
    GameManager* manager = GameManager::Instance();
    if (manager && manager->gameMode == GameMode::Time) {
        ResetGame();
        return;
    }
    scene_loads::RestartSameMode();
    OnCloseButtonClicked();
}
