#include "play/lose_popup.hpp"

#include "game/game_manager.hpp"
#include "play/scene_loads.hpp"

void LosePopup::GoHome() { play_scenes::LoadThroughSceneManager("Home"); }

void LosePopup::ResetGame() {
    GameManager* manager = GameManager::Instance();
    play_scenes::StartNewTimeGame(manager ? manager->difficultLevel : DifficultLevel::Normal);
    OnCloseButtonClicked();
}
