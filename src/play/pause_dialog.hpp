#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"
#include "play/pause_popup.hpp"

class GameScene;

// The back key's pause dialog of a play screen (its element is the scene's `pause`), laid out
// and worded as the pause pop-up. Continue and the cross resume through the scene; New game
// closes the dialog and asks as the pause pop-up does, except when the back key came over that
// very confirmation: it is still up under the dialog, and closing the dialog uncovers it.
class PauseDialog : public host::Component, public IPauseControls {
public:
    // --- designer fields ---
    host::Handle<GameScene> scene;

    void Continue() override;
    void OnRestartClick() override;
    void OnCloseButtonClicked() override;
};
