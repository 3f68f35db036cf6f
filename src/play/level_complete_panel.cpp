/*
 * Polls the manager's state to open the panel, and passes the Next click on to the manager.
 */
#include "play/level_complete_panel.hpp"

#include "game/game_manager.hpp"
#include "host/game_object.hpp"
#include "menu/sound_base.hpp"

void LevelCompletePanel::Update() {
    GameManager* manager = gameManager.get();
    if (!manager) return;
    const GameState now = manager->CurrentState();
    // Comparing with the last state opens the panel once per entry, so a panel hidden during
    // EndLevel stays hidden.
    if (now == GameState::EndLevel && seen_ != GameState::EndLevel)
        if (host::GameObject* shown = panel.get()) shown->SetActive(true);
    seen_ = now;
}

void LevelCompletePanel::ClickOnNext() {
    SoundBase::Play(&SoundBase::click);
    GameManager* manager = gameManager.get();
    if (manager && manager->CurrentState() == GameState::EndLevel) manager->ClickonNext();
    if (host::GameObject* shown = panel.get()) shown->SetActive(false);
}
