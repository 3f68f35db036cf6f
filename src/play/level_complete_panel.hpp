#pragma once

#include "game/game_state.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

class GameManager;
namespace host {
class GameObject;
}

// The level-complete panel of the play screens whose manager has none of its own (Leisure,
// Challenge, Survival; the Time mode's manager shows its `levelCompletepanel` itself). It shows
// `panel` each time the game enters EndLevel; its Next control moves on to the next level.
class LevelCompletePanel : public host::Component {
public:
    host::Handle<GameManager> gameManager;  // designer
    host::Handle<host::GameObject> panel;   // designer

    // Next control: click sound, the next level, the panel hidden.
    void ClickOnNext();

    void Update() override;

private:
    GameState seen_ = GameState::Entry;
};
