/*
 * Plays each board against a clock: difficulty sets its length and the starting items, a new board
 * refills it, pairs add score and frames run it down.
 */
#include "game/challenge_mode_manager.hpp"

#include "game/counter_limits.hpp"
#include "host/time.hpp"

void ChallengeModeManager::Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* scene) {
    difficultLevel = ReadDifficultLevel(options.get());
    if (difficultLevel == DifficultLevel::Normal) {
        SetShuffeNum(6);
        SetSearchNum(3);
        matchTime = 240.0f;
    } else {
        SetShuffeNum(10);
        SetSearchNum(5);
        matchTime = 360.0f;
    }
    // Comes last because it enters the first state at once: a new game reads matchTime there, and
    // a resumed one replaces these item counts.
    GameManager::Initialize(std::move(options), scene);
}

void ChallengeModeManager::NewGame() {
    BuildLevelBoard();
    remainTime = matchTime;
}

void ChallengeModeManager::DoPair(Cell cell1, Cell cell2) {
    GameManager::DoPair(cell1, cell2);
    score = counters::AddScore(score, increaseScore);
}

void ChallengeModeManager::CheckGameState() { CommonCheckGameState(); }

void ChallengeModeManager::Update() { TickClock(host::Time::deltaTime()); }
