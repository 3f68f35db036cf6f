/*
 * Loads the scene of the running manager's mode again with its level, as a new game.
 */
#include "app/restart.hpp"

#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "menu/scene_loads.hpp"

namespace restart {

void RestartSameMode() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    Settings::SetHasSave(1);
    // The same mode picks both the scene and its options, so the two agree.
    scene_loads::LoadThroughSceneManager(scene_loads::SceneOfMode(manager->gameMode),
                                         scene_loads::GameOptions(manager->gameMode, manager->difficultLevel, false));
}

}  // namespace restart
