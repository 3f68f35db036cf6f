#pragma once

#include "dialogs/mono_frame.hpp"

// The pause pop-up: pauses the game while open. `lose` tells whether it was opened because the
// game was lost; then Continue starts a fresh Time-mode game instead of resuming.
class PausePopup : public MonoFrame {
public:
    bool lose = false;

    // `data` must be a boxed bool (std::bad_any_cast otherwise, before anything changes).
    // Reports the pause page to the ad orchestrator (its banner rule).
    void Show(const std::any& data, bool animated) override;
    // Back to the board: reports the play page again.
    void Dismiss(bool animated) override;
    // Shown again after a frame above it was closed: the game is paused again.
    void Resume(bool animated) override;
    void Continue();
    // A new Time-mode game at the current difficulty, whatever the current mode.
    void ResetGame();
    // The "New game" control: asks through the stack's confirmation (HUD1::ShowYesNoPopup) and,
    // confirmed, starts a new game with the save area marked as holding one: on the Time screen
    // through ResetGame, on the other screens a new game of their own mode and board
    // (scene_loads::RestartSameMode).
    void OnRestartClick();
    static constexpr const char* kRestartQuestion = "Leave this game for a new one?";
    static constexpr const char* kRestartYes = "New game";
    // Unpauses, then dismisses; a pausing frame uncovered by the dismissal pauses again.
    void OnCloseButtonClicked() override;
};
