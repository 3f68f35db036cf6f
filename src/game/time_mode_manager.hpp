#pragma once

#include "game/game_manager.hpp"
#include "host/routine.hpp"

// Time: no clock runs; the best score ("bestscore") follows the score during play, a stuck board
// without shuffle items ends the game 2 seconds later, and the level-complete panel with its
// Next button lives on this manager.
class TimeModeManager : public GameManager {
public:
    // The last Time-mode manager that was activated; nullptr once it is destroyed.
    static TimeModeManager* instance();

    host::Handle<host::GameObject> levelCompletepanel;  // designer
    host::Handle<host::GameObject> SearchPopups;        // designer: the offer shown without hints

    void Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* gameScene) override;
    void NewGame() override;
    void DoPair(Cell cell1, Cell cell2) override;
    void CheckGameState() override;

    // Next button of the level-complete panel.
    void ClickOnNext();
    // Close button of the no-hint pop-up.
    void ClickOnExit();
    // Routine: 2 s, then EndGame unless the board has become playable meanwhile (an available
    // pair or a shuffle item). Play goes on during the wait.
    host::Routine EndGame();

    void OnEnable() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;
    void EndStuckGame() override;
};
