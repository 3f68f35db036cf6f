#pragma once

#include "game/game_manager.hpp"

// Leisure: no clock; every removed pair scores, and points also collect toward free shuffle
// items (one per Consts::neededScoreNumToExchange points), shown on the board's bar.
class LeisureModeManager : public GameManager {
public:
    int balancePoint = 0;  // points toward the next free shuffle; not saved

    void Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* gameScene) override;
    void NewGame() override;
    void DoPair(Cell cell1, Cell cell2) override;
    void CheckGameState() override;
};
