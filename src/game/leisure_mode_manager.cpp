/*
 * Sets the starting shuffles and searches by difficulty, then hands over to the base GameManager;
 * once the base has handled a pair, its points go both to the score and to a separate balance that
 * pays for shuffles.
 */
#include "game/leisure_mode_manager.hpp"

#include "board/consts.hpp"
#include "game/counter_limits.hpp"

void LeisureModeManager::Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* scene) {
    difficultLevel = ReadDifficultLevel(options.get());
    if (difficultLevel == DifficultLevel::Normal) {
        SetShuffeNum(5);
        SetSearchNum(10);
    } else {
        SetShuffeNum(10);
        SetSearchNum(15);
    }
    GameManager::Initialize(std::move(options), scene);
}

void LeisureModeManager::NewGame() { BuildLevelBoard(); }

void LeisureModeManager::DoPair(Cell cell1, Cell cell2) {
    GameManager::DoPair(cell1, cell2);
    score = counters::AddScore(score, increaseScore);
    balancePoint = counters::AddScore(balancePoint, increaseScore);
    // At most one shuffle is granted per pair and the remainder carries over: a threshold of 100
    // would turn 105 points into one shuffle and 5 points.
    if (balancePoint >= Consts::neededScoreNumToExchange) {
        balancePoint -= Consts::neededScoreNumToExchange;
        SetShuffeNum(counters::AddItems(ShuffeNum(), 1));
    }
    if (IBoardView* view = mapUI.get()) {
        view->UpdateCountDownBar(static_cast<float>(balancePoint) /
                                 static_cast<float>(Consts::neededScoreNumToExchange));
    }
}

void LeisureModeManager::CheckGameState() { CommonCheckGameState(); }
