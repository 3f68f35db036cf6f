#pragma once

#include <string>

#include "dialogs/mono_frame.hpp"
#include "host/handle.hpp"

namespace host {
class Text;
}

// The end of a daily challenge's attempt, on the play screen's stack: how it ended, the score, the
// streak and the bests, and when the next board comes. The attempt is over, so the back key does
// not wave it away: its Home control leaves.
class DailyResultPopup : public MonoFrame {
public:
    static constexpr const char* kCleared = "Board cleared!";

    // --- designer fields ---
    host::Handle<host::Text> resultText;  // "Board cleared!", "Time is up", "No moves left and no shuffles"
    host::Handle<host::Text> scoreText;   // "Score 187"
    host::Handle<host::Text> bonusText;   // "50 for the pairs + 137 for the time left"
    host::Handle<host::Text> streakText;  // "Streak 3 days"
    host::Handle<host::Text> bestText;    // "Best 212 · longest streak 5"
    host::Handle<host::Text> nextText;    // "Next board in 5 h 12 min"

    // Fills the texts from the current game and the stored record; the stack shows the pop-up.
    void Prepare();
    // The Home control: back to the home screen.
    void GoHome();

    void Awake() override;
};
