#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/board_matrix.hpp"
#include "board/cell.hpp"
#include "board/game_strategy.hpp"
#include "framework/general_options.hpp"
#include "game/board_view.hpp"
#include "game/custom_fsm_manager.hpp"
#include "game/daily_challenge.hpp"
#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"
#include "game/game_snapshot.hpp"
#include "game/game_state.hpp"
#include "game/host_random.hpp"
#include "game/statistics_recorder.hpp"
#include "host/component.hpp"
#include "host/routine.hpp"

// Drives one game on the play screen, from its start (new or resumed) through its levels to its
// end. It owns the board matrix (shared with the board view, never copied) and the game's
// counters, runs the game's state machine over GameState, builds each level's board and gravity
// rule, answers the board view's pair questions, saves the game to the preference store and
// announces counter changes on the app-wide event bus.
//
// The four game modes derive from it and replace Initialize, NewGame, DoPair and CheckGameState
// (Survival also the StartGame enter handler). One manager per play screen; the screen calls
// Initialize once its scene is loaded, and the board view is its partner for everything shown.
//
// Every state change goes through StateMachineChange and runs synchronously, possibly nested.
// The game is saved (and the store flushed) when the app pauses or resumes, when it quits and
// when the manager is destroyed with its screen.
class GameManager : public host::Component {
public:
    using StateChange = Kelvra::Core::StateMachineChangeDelegate<GameState>;
    using Fsm = CustomFSMManager<GameState>;

    // A game's levels: 1 to kLevelCount, then round to 1 again.
    static constexpr int kLevelCount = 5;

    GameManager();
    ~GameManager() override;

    // The manager of the current play screen: the cached one while it lives, else the first
    // active manager found (which is then cached). nullptr when there is none.
    static GameManager* Instance();

    // --- fields (designer-set where noted) ---
    std::shared_ptr<BoardMatrix> matrix;                      // the current board; null before the first board
    BoardViewRef mapUI;                                       // board view of this screen (designer)
    int notBarrier = 0;                                       // value of an empty cell; never changed
    int pairNum = 0;                                          // pairs still on the board
    float remainTime = 0.0f;                                  // level clock of the timed modes, seconds
    std::map<std::int32_t, std::int32_t> currentPairCellIds;  // latest available pair
    int level = 1;
    int score = 0;
    std::unique_ptr<IGameStrategy> gameStrategy;  // gravity rule of the current level
    int shuffeNum = 0;                            // through ShuffeNum()
    int searchNum = 0;                            // through SearchNum()
    int timeNum = 0;                              // through TimeNum()
    Fsm* fsm = nullptr;                           // created by Initialize, on this object
    StateChange StateMachineChange;               // bound to fsm's change
    int row = 10;                                 // replaced by Initialize
    int col = 16;
    GameMode gameMode = GameMode::Leisure;
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    bool isPause = false;  // set by the screen's pop-ups
    bool isSavedGame = false;
    int increaseScore = 2;                    // points per pair (designer)
    host::Handle<host::Component> gameScene;  // the owner screen
    float matchTime = 0.0f;                   // full clock, seconds (mode or designer)

    // --- operations ---
    // Reads "difficultLevel" (DifficultLevel), "gameMode" (GameMode) and "isSavedGame" (bool),
    // builds the state machine and requests LoadSavedGame or StartGame. Enumeration options may
    // also be given as their integer values. Throws std::invalid_argument when an option is
    // missing, has another type or names no mode or board.
    virtual void Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* gameScene);
    void SetupRowColOfBoard(DifficultLevel difficulty);
    // A new board for the current level.
    virtual void NewGame();
    static GameStrategy GetGameStrategy(int level) { return static_cast<GameStrategy>(level); }
    // One pair removed: pairNum - 1 and the level's gravity rule applied to the matrix. cell1 and
    // cell2 must be a pair CheckPairTwoCell accepted.
    virtual void DoPair(Cell cell1, Cell cell2);
    // Run after every removal; each mode decides whether the level is won, stuck or lost.
    virtual void CheckGameState() {}
    // The connection path between the two cells; empty when they cannot be removed together.
    std::vector<Cell> CheckPairTwoCell(Cell cell1, Cell cell2) const;
    // Reshuffles the board until a pair is available and stores it in currentPairCellIds. A board
    // that can never pair (no two tiles of one face) is left unchanged with no pair.
    void ResetMap();
    void Swap(Cell cell1, Cell cell2);
    // Routine: state ResetMap, 2 s notice, reshuffle, back to EnterLevel.
    host::Routine ResetMapWithNotice();
    void UpdateGuide();
    void decreaseSearchNum();
    // Spends a shuffle item (the shuffle control's); false, with nothing spent, when none is left.
    // The reshuffle itself is ResetMap.
    bool SpendShuffle();
    // Item counters: a set stores the value brought into 0 to counters::kMaxItems (counter_limits.hpp)
    // and announces what it stored. The score and the clock are kept in their ranges where they change.
    int ShuffeNum() const { return shuffeNum; }
    void SetShuffeNum(int value);
    int SearchNum() const { return searchNum; }
    void SetSearchNum(int value);
    int TimeNum() const { return timeNum; }
    void SetTimeNum(int value);
    void ClickonNext();
    void CALL_LCAD();
    void forlife(host::GameObject* obj = nullptr);
    void SaveGame();

    // Requests a change through StateMachineChange, without options.
    void RequestState(GameState state);
    // The current state; Entry before Initialize.
    GameState CurrentState() const { return fsm ? fsm->_state : GameState::Entry; }
    // The current state as its integer value (what the board view tests).
    int state() const { return fsm ? fsm->state : 0; }
    GameSnapshot Snapshot() const;

    // --- state handlers (published by name for the state machine) ---
    virtual void StateMachineEnter_StartGame(GameState previous, Kelvra::Core::GeneralOptionsPtr options);
    void StateMachineExit_StartGame(GameState next, Kelvra::Core::GeneralOptionsPtr options);
    void StateMachineEnter_LoadSavedGame(GameState previous, Kelvra::Core::GeneralOptionsPtr options);
    void StateMachineEnter_EndLevel(GameState previous, Kelvra::Core::GeneralOptionsPtr options);
    void StateMachineEnter_CreateNextLevel(GameState previous, Kelvra::Core::GeneralOptionsPtr options);
    void StateMachineEnter_EndGame(GameState previous, Kelvra::Core::GeneralOptionsPtr options);

    // --- host hooks ---
    // Creation step: 60 frames per second.
    void Awake() override;
    // Counts the seconds of play for the statistics: the board in play, the game not paused.
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The difficulty named by options["difficultLevel"]; throws as Initialize.
    static DifficultLevel ReadDifficultLevel(const Kelvra::Core::GeneralOptions* options);

    // --- the daily challenge (daily_challenge.hpp) ---
    // How a daily attempt ended.
    enum class DailyEnd { None, Cleared, Lost, Left };
    // Makes this game the daily challenge of `day`, whose attempt has begun (DailyChallenge::BeginToday);
    // called before Initialize. Its boards and reshuffles are drawn from the day's seed; it saves no
    // game to resume, records its score as the attempt's instead, raises no mode's best score, and
    // ends with the board view's daily result in place of the level-complete panel or the lose pop-up.
    void PlayDaily(DailyChallenge::Day day);
    // Whether this game is the daily challenge: it counts in no mode's figures.
    bool IsDaily() const { return dailyDay_.has_value(); }
    // The day of the daily attempt; nothing for another game.
    std::optional<DailyChallenge::Day> DailyDay() const { return dailyDay_; }
    DailyEnd DailyEnded() const { return dailyEnd_; }
    // The points a cleared daily board added for the seconds left on its clock (0 otherwise).
    int DailyTimeBonus() const { return dailyBonus_; }

protected:
    void RegisterMethods(host::MethodTable& table) override;

    // The board of every mode's NewGame: pair count, a new matrix, the available pair (with a
    // reshuffle when there is none), the gravity rule, and the board view's Initialize.
    void BuildLevelBoard();
    // True once the game has ended (state EndGame): removals, checks and clocks do nothing more.
    bool GameIsOver() const { return CurrentState() == GameState::EndGame; }
    // Requests EndGame unless the game is already over, so it ends once.
    void RequestEndGame();
    // The after-removal rule of every mode: cleared -> EndLevel; a pair left -> guide; stuck with
    // a shuffle item -> spend it and reshuffle after the notice; else EndStuckGame.
    void CommonCheckGameState();
    // A stuck board without a shuffle item: the game ends (Time mode: after its 2-second wait).
    virtual void EndStuckGame();
    // The level clock of Challenge and Survival, one frame of `seconds`. After it runs out it
    // stays stopped until time is put back on it.
    void TickClock(float seconds);
    // Replaces the matrix's contents, keeping the shared object when there is one.
    void SetMatrix(BoardMatrix board);
    // Keeps the run's replay as this finished game's (replay_keeper) and logs it.
    void KeepReplay(bool personalBest);
    // The source of the boards and reshuffles: the day's seed for the daily challenge, else the host's.
    IRandom& BoardRandom();

    HostRandom random_;

private:
    // Ends the daily attempt once: its final score recorded, its replay kept, the event logged and,
    // unless it was left, the result shown.
    void EndDaily(DailyEnd how);

    bool clockEnded_ = false;
    std::optional<DailyChallenge::Day> dailyDay_;
    std::optional<SeededRandom> dailyRandom_;
    DailyEnd dailyEnd_ = DailyEnd::None;
    int dailyBonus_ = 0;
    StatisticsRecorder statistics_;  // this game's part of the statistics page
};
