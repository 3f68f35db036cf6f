#pragma once

#include "framework/base_scene.hpp"
#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"
#include <string>

#include "host/handle.hpp"
#include "host/resources.hpp"

class HUD;

namespace host {
class GameObject;
class Text;
}  // namespace host

// The root component of the start screen, the scene "Home". It shows the best score, offers the
// two setups of the Time mode (Dynamic: save area 0, Normal board; Classic: save area 1, Hard
// board), each resuming its saved game when it holds one, opens the settings dialog and quits
// on the back key (unless an exit confirmation takes the key: quitOnBackKey).
//
// The other three modes are offered as a mode choice followed by a board choice; every such
// combination keeps its saved game in a save area of its own (see SaveAreaOf).
//
// The home screen's dialogs are frames (MonoFrame, normally dialogs::DialogFrame) on the screen's
// pop-up stack `dialogStack`, which dims the screen behind them; a dialog object passed to the
// dialog operations below must carry one.
class HomeScene : public Kelvra::Core::BaseScene {
public:
    // --- designer fields ---
    DifficultLevel difficultLevel = DifficultLevel::Normal;  // for the next new game
    GameMode gameMode = GameMode::Leisure;                   // for the next new game
    host::Template musicBaseTemplate;
    host::Template soundBaseTemplate;
    host::Handle<host::Text> bestScore;
    host::Handle<HUD> dialogStack;  // the home screen's pop-up stack
    // The back key quits at once; off when an exit confirmation takes the key instead.
    bool quitOnBackKey = true;

    // The store's details-page address that rate() completes with the package identifier.
    static constexpr const char* kStoreDetailsAddress = "market://details?id=";

    // Waits one frame.
    host::Routine Initialize(Kelvra::Core::GeneralOptionsPtr options) override;

    void OnDynamic();
    void OnClassic();
    void OnClickNormalDifficulLevel();
    void OnClickHardDifficulLevel();
    // Loads the play scene of `mode` with the game options; nothing for a mode outside the list.
    void LoadGame(GameMode mode, DifficultLevel level, bool isSavedGame);
    // Resumes the saved game of the current save area with its stored mode and board.
    void LoadSavedGame();
    void OnPlayClick();
    // Shows the settings dialog on the stack and leaves it at scale zero for one frame; the
    // dialog's own appearance animation grows it.
    void OnSettingClick(host::GameObject* settingDialog);
    host::Routine OpenSettingDialog(host::GameObject* settingDialog);
    // Dismisses the dialog animated (a DialogFrame shrinks away first).
    void OnCloseDialogClick(host::GameObject* dialog);
    // Shows `dialog` animated over the screen (a DialogFrame grows in); with `replaceCurrent`
    // the stack's top dialog is dismissed at once first, so one dialog takes the other's place.
    void OpenDialog(host::GameObject* dialog, bool replaceCurrent = false);
    void rate();
    void ShareIntent();
    void loadScenesOnline();

    // The mode choice of the home screen: remembers `mode` for the board choice that follows.
    void OnChooseMode(GameMode mode);
    // A mode's control in the mode dialog: chooses `mode`, names it (`modeName`) in the board
    // dialog `boardDialog` with the note under each board, and lets that dialog take the mode
    // dialog's place.
    void OnModeButton(GameMode mode, const std::string& modeName, host::GameObject* boardDialog);
    // The board dialog's texts that OnModeButton fills (each optional).
    host::Handle<host::Text> boardModeText;
    host::Handle<host::Text> normalNoteText;
    host::Handle<host::Text> hardNoteText;
    GameMode chosenMode() const { return chosenMode_; }
    // The board choice: selects the save area of (chosen mode, `level`), then resumes its saved
    // game or starts a new one there, as the Dynamic and Classic buttons do.
    void OnChooseBoard(DifficultLevel level);
    // The daily challenge's Play control: starts today's attempt (scene_loads::StartDailyChallenge)
    // while today has one; nothing once it is played.
    void OnDailyPlay();
    // Save areas: Time on Normal 0 and on Hard 1 (Dynamic and Classic); then Leisure 2 and 3,
    // Challenge 4 and 5, Survival 6 and 7 (Normal, Hard).
    static int SaveAreaOf(GameMode mode, DifficultLevel level);
    // What the board choice says under a board: whether that board resumes the saved game of
    // `mode` or starts a new one.
    static constexpr const char* kResumeNote = "Resumes your saved game";
    static constexpr const char* kNewGameNote = "Starts a new game";
    static const char* BoardNote(GameMode mode, DifficultLevel level);
    // What the mode choice says of a mode, in one line.
    static const char* ModeLine(GameMode mode);

    void Start() override;
    void Update() override;

private:
    GameMode chosenMode_ = GameMode::Leisure;
};
