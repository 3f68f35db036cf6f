#pragma once

#include "dialogs/mono_frame.hpp"

// The pop-up of a lost game. It leaves the pause flag alone: the game has ended.
class LosePopup : public MonoFrame {
public:
    // Loads "Home" through the scene manager, without options and without saving.
    void GoHome();
    // A new Time-mode game at the current difficulty, then closes.
    void ResetGame();
    // The "Play again" control: a new game with the save area marked as holding one, then
    // closes; on the Time screen through ResetGame, on the other screens a new game of their own
    // mode and board (scene_loads::RestartSameMode).
    void OnPlayAgainClick();
};
