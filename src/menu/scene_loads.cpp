/*
 * Starts play scenes by pairing a scene name with options that carry the mode, the board and the
 * saved-game flag. Every start here ends in LoadThroughSceneManager, which hands the asynchronous
 * load to the shared routine runner. Starts that change the save state write Settings before they
 * request the load.
 */
#include "menu/scene_loads.hpp"

#include "framework/scene_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/log.hpp"
#include "host/routine.hpp"

namespace scene_loads {

void LoadThroughSceneManager(const std::string& sceneName, Kelvra::Core::GeneralOptionsPtr options) {
    Kelvra::Core::SceneManager* manager = Kelvra::Core::SceneManager::Instance();
    if (!manager) {
        host::Log::Error("no scene manager: cannot load \"" + sceneName + "\"");
        return;
    }
    host::RoutineRunner::Shared().Start(
        manager->LoadSceneAsync(sceneName, std::move(options), Kelvra::Core::LoadSceneMode::Single, nullptr));
}

Kelvra::Core::GeneralOptionsPtr GameOptions(GameMode mode, DifficultLevel level, bool isSavedGame) {
    return Kelvra::Core::GeneralOptions::Create("difficultLevel", level, "gameMode", mode, "isSavedGame", isSavedGame);
}

std::string SceneOfMode(GameMode mode) {
    switch (mode) {
        case GameMode::Leisure: return "LeisureModeScene";
        case GameMode::Time: return "TimeModeScene";
        case GameMode::Challenge: return "ChallengeModeScene";
        case GameMode::Survival: return "SurvivalModeScene";
    }
    return "";
}

// Doesn't check whether today's attempt has been used; the caller decides that. The daily save
// area stays selected afterwards, so a later game must select its own.
void StartDailyChallenge() {
    // The daily game plays in a save area of its own, so nothing of it reaches the player's saved games.
    Settings::SetSaveMode(DailyChallenge::kSaveArea);
    LoadThroughSceneManager(kDailyChallengeScene, GameOptions(DailyChallenge::kMode, DailyChallenge::kBoard, false));
}

// Selects no save area, so the game runs in whichever one is current.
void StartNewTimeGame(DifficultLevel level) {
    LoadThroughSceneManager("TimeModeScene", GameOptions(GameMode::Time, level, false));
}

void RestartSameMode() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    Settings::SetHasSave(1);
    // Mode and board are read from the running game and packed into the options before the load is
    // requested.
    LoadThroughSceneManager(SceneOfMode(manager->gameMode),
                            GameOptions(manager->gameMode, manager->difficultLevel, false));
}

}  // namespace scene_loads
