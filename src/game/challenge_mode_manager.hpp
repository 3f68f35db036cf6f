#pragma once

#include "game/game_manager.hpp"

// Challenge: every level (and every new board) starts with the full clock, which runs every
// frame unless paused; when it runs out the game ends.
class ChallengeModeManager : public GameManager {
public:
    void Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* gameScene) override;
    void NewGame() override;
    void DoPair(Cell cell1, Cell cell2) override;
    void CheckGameState() override;
    void Update() override;
};
