#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Text;
}
class MapUI;

// What the level-complete panel says each time it is shown: the level cleared, the score gained
// on it, the best score of this mode and board, and which way tiles will slide on the next level.
class LevelSummary : public host::Component {
public:
    host::Handle<MapUI> board;
    host::Handle<host::Text> levelText;   // "Level 2 of 5 cleared"
    host::Handle<host::Text> gainedText;  // "Score +50"
    host::Handle<host::Text> bestText;    // "Best 120"
    host::Handle<host::Text> nextText;    // "Next: Tiles slide down"

    void OnEnable() override;
};

// What the game-over pop-up says each time it is shown: why the game ended and the final score.
class GameOverSummary : public host::Component {
public:
    static constexpr const char* kTimeUp = "Time is up";
    static constexpr const char* kStuck = "No moves left and no shuffles";

    host::Handle<host::Text> reasonText;
    host::Handle<host::Text> scoreText;  // "Final score 120"

    void OnEnable() override;
};
