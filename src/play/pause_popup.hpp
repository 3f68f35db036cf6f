#pragma once

#include "dialogs/mono_frame.hpp"

// What both pauses of the play screen offer: the pause pop-up on the stack (the Pause control)
// and the back key's pause dialog (PauseDialog) show one panel with the same controls, bound
// to these operations (the Home control is the scene's). Each pause ends in its own way.
class IPauseControls {
public:
    virtual ~IPauseControls() = default;
    // "Continue".
    virtual void Continue() = 0;
    // "New game": asks in the stack's confirmation, then starts a new game.
    virtual void OnRestartClick() = 0;
    // The close cross.
    virtual void OnCloseButtonClicked() = 0;
};

// The pause pop-up: pauses the game while open. `lose` tells whether it was opened because the
// game was lost; then Continue starts a fresh Time-mode game instead of resuming.
class PausePopup : public MonoFrame, public IPauseControls {
public:
    bool lose = false;

    // `data` must be a boxed bool (std::bad_any_cast otherwise, before anything changes).
    // Reports the pause page to the ad orchestrator (its banner rule).
    void Show(const std::any& data, bool animated) override;
    // Back to the board: reports the play page again.
    void Dismiss(bool animated) override;
    // Shown again after a frame above it was closed: the game is paused again.
    void Resume(bool animated) override;
    void Continue() override;
    // A new Time-mode game at the current difficulty, whatever the current mode.
    void ResetGame();
    // The "New game" control: asks through the stack's confirmation (HUD1::ShowYesNoPopup) and,
    // confirmed, starts a new game with the save area marked as holding one: on the Time screen
    // through ResetGame, on the other screens a new game of their own mode and board
    // (scene_loads::RestartSameMode).
    void OnRestartClick() override;
    static constexpr const char* kRestartQuestion = "Leave this game for a new one?";
    static constexpr const char* kRestartYes = "New game";
    // Unpauses, then dismisses; a pausing frame uncovered by the dismissal pauses again.
    void OnCloseButtonClicked() override;
};
