#pragma once

#include "dialogs/mono_frame.hpp"

// The pause pop-up: pauses the game while open. `lose` tells whether it was opened because the
// game was lost; then Continue starts a fresh Time-mode game instead of resuming.
class PausePopup : public MonoFrame {
public:
    bool lose = false;

    // `data` must be a boxed bool (std::bad_any_cast otherwise, before anything changes).
    void Show(const std::any& data, bool animated) override;
    // Shown again after a frame above it was closed: the game is paused again.
    void Resume(bool animated) override;
    void Continue();
    // A new Time-mode game at the current difficulty, whatever the current mode.
    void ResetGame();
    // Unpauses, then dismisses; a pausing frame uncovered by the dismissal pauses again.
    void OnCloseButtonClicked() override;
};
