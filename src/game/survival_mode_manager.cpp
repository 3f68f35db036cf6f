/*
 * Runs a mode with one clock for the whole game, giving difficulties other than Normal more time
 * and more items. Initialize picks matchTime, entering StartGame copies it into remainTime, and
 * Update passes each frame's time to TickClock.
 */
#include "game/survival_mode_manager.hpp"

#include "game/counter_limits.hpp"
#include "host/time.hpp"

void SurvivalModeManager::Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* scene) {
    difficultLevel = ReadDifficultLevel(options.get());
    if (difficultLevel == DifficultLevel::Normal) {
        SetShuffeNum(3);
        SetSearchNum(3);
        matchTime = 480.0f;
    } else {
        SetShuffeNum(6);
        SetSearchNum(6);
        matchTime = 720.0f;
    }
    // The difficulty has to be read before this call, because options is moved away here.
    GameManager::Initialize(std::move(options), scene);
}

void SurvivalModeManager::NewGame() { BuildLevelBoard(); }

void SurvivalModeManager::DoPair(Cell cell1, Cell cell2) {
    GameManager::DoPair(cell1, cell2);
    score = counters::AddScore(score, increaseScore);
}

void SurvivalModeManager::CheckGameState() { CommonCheckGameState(); }

void SurvivalModeManager::Update() { TickClock(host::Time::deltaTime()); }

void SurvivalModeManager::StateMachineEnter_StartGame(GameState, Kelvra::Core::GeneralOptionsPtr) {
    // One clock for the whole game: filled here, carried across levels.
    remainTime = matchTime;
    level = 0;
    NewGame();
    RequestState(GameState::CreateNextLevel);
}
