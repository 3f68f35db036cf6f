#pragma once

#include "framework/base_scene.hpp"
#include "host/handle.hpp"

class GameManager;

// The root component of a play scene. The scene manager runs Initialize with the load options
// once the scene is loaded; one frame later the mode's game manager receives them and starts
// the game. The back key pauses and shows the pause dialog; the resume, home and exit controls
// are bound to the operations below.
//
// The keyboard's P key pauses the same way while the game runs. The game stays paused from the back key until
// OnResumeClick, also when the same key release closes a pop-up of the stack that unpauses as it goes (the theme list
// does). Leaving the app (the window loses the focus or is minimised) pauses it the same way: the player comes back to
// a stopped clock and the pause dialog.
class GameScene : public Kelvra::Core::BaseScene {
public:
    // --- designer fields ---
    host::Handle<GameManager> gameManager;
    host::Handle<host::GameObject> pause;    // the pause dialog of the back key
    host::Handle<host::GameObject> LcPanel;  // the level-complete panel

    host::Routine Initialize(Kelvra::Core::GeneralOptionsPtr options) override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;

    // Click sound, unpause (unless a pausing pop-up is the top frame of the stack), close `dialog`.
    void OnResumeClick(host::GameObject* dialog);
    // Click sound, save, load "Home" through the scene manager.
    void OnHomeClick();
    // Save, load "Home" through the scene manager, hide the level-complete panel.
    void OnExitClick();

private:
    // Pauses the game and shows the pause dialog.
    // Pauses and shows the pause dialog; opened by a key it stands at once at its full size, so
    // that its first control, which takes the keyboard's focus, answers the very next key.
    void PauseWithDialog(bool byKey = false);

    bool pausedByBackKey_ = false;
};

class LeisureModeScene : public GameScene {};
class TimeModeScene : public GameScene {};
class ChallengeModeScene : public GameScene {};

class TopBarTexts;

// The daily challenge's play screen (DailyChallenge): the fixed game of the challenge, whatever the
// load options say. Its attempt begins as the screen comes up, written to the store before the
// board shows; a day without an attempt left (played, or the clock moved back) goes home at once.
class DailyChallengeScene : public GameScene {
public:
    host::Handle<TopBarTexts> topBar;  // designer: its level label shows the day

    host::Routine Initialize(Kelvra::Core::GeneralOptionsPtr options) override;
};
