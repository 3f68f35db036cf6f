#pragma once

#include <functional>

#include "dialogs/mono_frame.hpp"
#include "host/handle.hpp"

class GameManager;
class MapUI;
namespace host {
class Text;
}

// What a round of five levels took on this screen: the game time played since its first level
// began (the clock stands while the game is paused or between levels). A round already under way
// when the screen came up (a resumed game) is timed from then, and says so (`fromItsStart`).
class RoundTally : public host::Component {
public:
    host::Handle<GameManager> gameManager;  // designer

    double seconds() const { return seconds_; }
    bool fromItsStart() const { return fromItsStart_; }

    void Update() override;

private:
    double seconds_ = 0.0;
    bool fromItsStart_ = false;
    int seenLevel_ = -1;
};

// The panel at the end of a round (after the last level's level-complete panel): the score, the
// best of this mode and board, the pairs the round cleared and its time, with the win sound. It
// is a pop-up of the play screen's stack that the back key does not close; its Next control
// goes on as the level-complete panel's Next does (the round's first level).
class RoundCompletePanel : public MonoFrame {
public:
    // --- designer fields ---
    host::Handle<MapUI> board;
    host::Handle<RoundTally> tally;
    host::Handle<host::Text> levelsText;  // "All 5 levels cleared"
    host::Handle<host::Text> scoreText;   // "Score 1200"
    host::Handle<host::Text> bestText;    // "Best 1500"
    host::Handle<host::Text> pairsText;   // "Pairs 125"
    host::Handle<host::Text> timeText;    // "Time 12:05"

    // Fills the texts, plays the win sound and remembers `next`, what the Next control does. The
    // stack shows the panel.
    void Prepare(std::function<void()> next);
    // Next control: closes the panel, then runs what Prepare was given.
    void Next();

    // "m:ss" (or "h:mm:ss") of whole seconds.
    static std::string Clock(double seconds);

    void Awake() override;

private:
    std::function<void()> next_;
};
