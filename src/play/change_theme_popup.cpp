/*
 * Ties the manager's pause flag to this pop-up being enabled; without a manager nothing happens.
 */
#include "play/change_theme_popup.hpp"

#include "game/game_manager.hpp"

void ChangeThemePopup::OnEnable() {
    if (GameManager* manager = GameManager::Instance()) manager->isPause = true;
}

void ChangeThemePopup::OnDisable() {
    if (GameManager* manager = GameManager::Instance()) manager->isPause = false;
}
