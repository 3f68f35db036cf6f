#pragma once

#include "game/game_manager.hpp"

// Survival: one clock for the whole game, filled when the game starts and carried across
// levels; it runs every frame unless paused, and when it runs out the game ends.
class SurvivalModeManager : public GameManager {
public:
    void Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* gameScene) override;
    void NewGame() override;
    void DoPair(Cell cell1, Cell cell2) override;
    void CheckGameState() override;
    void Update() override;
    void StateMachineEnter_StartGame(GameState previous, Kelvra::Core::GeneralOptionsPtr options) override;
};
