#include "game/game_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/base_util.hpp"
#include "board/board_reshuffle.hpp"
#include "board/core_game.hpp"
#include "framework/event_dispatcher.hpp"
#include "game/ad_orchestrator.hpp"
#include "game/game_event_log.hpp"
#include "game/counter_limits.hpp"
#include "game/game_sounds.hpp"
#include "game/replay_keeper.hpp"
#include "game/saved_board.hpp"
#include "game/settings.hpp"
#include "game/time_mode_manager.hpp"
#include "host/replay.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/time.hpp"

using Kelvra::Core::GeneralOptions;
using Kelvra::Core::GeneralOptionsPtr;

namespace {

host::Handle<GameManager> g_instance;

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = GameManager::kLevelCount;
constexpr float kResetNoticeSeconds = 2.0f;
constexpr float kLevelCompleteAdDelay = 0.75f;

// An enumeration option given as its own type or as its integer value.
template <class E>
std::optional<std::int32_t> EnumOption(const GeneralOptions& options, std::string_view key) {
    if (const E* e = options.TryGet<E>(key)) return static_cast<std::int32_t>(*e);
    if (const int* i = options.TryGet<int>(key)) return static_cast<std::int32_t>(*i);
    if (const long* l = options.TryGet<long>(key)) {
        if (*l >= std::numeric_limits<std::int32_t>::min() && *l <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(*l);
    }
    return std::nullopt;
}

[[noreturn]] void BadOption(std::string_view key, const std::string& what) {
    throw std::invalid_argument("GameManager::Initialize: option \"" + std::string(key) + "\" " + what);
}

const GeneralOptions& RequireOptions(const GeneralOptions* options) {
    if (options == nullptr) throw std::invalid_argument("GameManager::Initialize: no options");
    return *options;
}

GameMode ReadGameMode(const GeneralOptions& options) {
    if (!options.Contains("gameMode")) BadOption("gameMode", "is missing");
    const auto v = EnumOption<GameMode>(options, "gameMode");
    if (!v) BadOption("gameMode", "is not a GameMode");
    const auto mode = GameModeFromValue(*v);
    if (!mode) BadOption("gameMode", "names no mode: " + std::to_string(*v));
    return *mode;
}

bool ReadIsSavedGame(const GeneralOptions& options) {
    if (!options.Contains("isSavedGame")) BadOption("isSavedGame", "is missing");
    const bool* b = options.TryGet<bool>("isSavedGame");
    if (b == nullptr) BadOption("isSavedGame", "is not a boolean");
    return *b;
}

// Whole seconds of a clock, truncated toward zero; values a 32-bit integer cannot hold are
// clamped (NaN reads 0).
std::int32_t WholeSeconds(float seconds) {
    if (std::isnan(seconds)) return 0;
    constexpr float kMax = 2147483520.0f;  // largest float below 2^31
    return static_cast<std::int32_t>(std::clamp(seconds, -kMax, kMax));
}

void Announce(Drosk::EventType type, int value) {
    Kelvra::Events::EventDispatcher::Instance().Dispatch(type, std::any(value));
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

GameManager* GameManager::Instance() {
    if (GameManager* cached = g_instance.get(); cached != nullptr && !cached->destroyRequested()) return cached;
    GameManager* found = host::FindObjectOfType<GameManager>();
    g_instance = host::Handle<GameManager>(found);
    return found;
}

// ---------------------------------------------------------------------------------------------
// Start

DifficultLevel GameManager::ReadDifficultLevel(const GeneralOptions* options) {
    const GeneralOptions& o = RequireOptions(options);
    if (!o.Contains("difficultLevel")) BadOption("difficultLevel", "is missing");
    const auto v = EnumOption<DifficultLevel>(o, "difficultLevel");
    if (!v) BadOption("difficultLevel", "is not a DifficultLevel");
    const auto level = DifficultLevelFromValue(*v);
    if (!level) BadOption("difficultLevel", "names no board: " + std::to_string(*v));
    return *level;
}

void GameManager::Initialize(GeneralOptionsPtr options, host::Component* scene) {
    const GeneralOptions& o = RequireOptions(options.get());
    // Read and check everything before changing anything.
    const DifficultLevel difficulty = ReadDifficultLevel(&o);
    const GameMode mode = ReadGameMode(o);
    const bool saved = ReadIsSavedGame(o);

    gameScene = host::Handle<host::Component>(scene);
    difficultLevel = difficulty;
    gameMode = mode;
    isSavedGame = saved;
    SetupRowColOfBoard(difficultLevel);
    nlohmann::json started = {
        {"game", "start"}, {"mode", GameModeName(mode)}, {"board", DifficultLevelName(difficulty)}, {"resumed", saved}};
    // A daily challenge's attempt (PlayDaily came first) says so: its one level is all it plays.
    if (IsDaily()) started["daily"] = true;
    host::replay::Recorder::Note(started);

    if (fsm == nullptr) fsm = gameObject()->AddComponent<Fsm>();
    fsm->fsmName = "GameManager";
    fsm->Initialize(this, false);
    StateMachineChange = fsm->ChangeDelegate();

    RequestState(isSavedGame ? GameState::LoadSavedGame : GameState::StartGame);
}

void GameManager::SetupRowColOfBoard(DifficultLevel difficulty) {
    const BoardSize size = BoardSizeOf(difficulty);
    row = size.rows;
    col = size.cols;
}

void GameManager::RequestState(GameState next) {
    if (StateMachineChange) StateMachineChange(next, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Boards

void GameManager::SetMatrix(BoardMatrix board) {
    if (matrix) {
        *matrix = std::move(board);
    } else {
        matrix = std::make_shared<BoardMatrix>(std::move(board));
    }
}

void GameManager::NewGame() {
    pairNum = ((row - 2) * (col - 2)) / 2;
    SetMatrix(CoreGame::CreateMatrix(row, col, BoardRandom()));
    if (CoreGame::GetAvailablePair(*matrix).empty()) ResetMap();
    gameStrategy = StrategyFactory::CreateInstance(GetGameStrategy(level));
    if (IBoardView* view = mapUI.get()) view->Initialize(matrix, this, GetGameStrategy(level));
    remainTime = matchTime;
}

void GameManager::BuildLevelBoard() {
    pairNum = ((row - 2) * (col - 2)) / 2;
    SetMatrix(CoreGame::CreateMatrix(row, col, BoardRandom()));
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    if (currentPairCellIds.empty()) ResetMap();
    gameStrategy = StrategyFactory::CreateInstance(GetGameStrategy(level));
    if (IBoardView* view = mapUI.get()) view->Initialize(matrix, this, GetGameStrategy(level));
}

void GameManager::DoPair(Cell cell1, Cell cell2) {
    pairNum -= 1;
    statistics_.PairCleared();
    if (!matrix) return;
    if (gameStrategy) {
        gameStrategy->DoPair(*matrix, cell1, cell2);
    } else {
        // No rule exists for the level (only level 0, before the first level replaces it):
        // the pair leaves and nothing moves.
        NormalStrategy().DoPair(*matrix, cell1, cell2);
    }
}

std::vector<Cell> GameManager::CheckPairTwoCell(Cell cell1, Cell cell2) const {
    if (!matrix) return {};
    return CoreGame::GetWayBetweenTwoCell(*matrix, cell1, cell2);
}

void GameManager::ResetMap() {
    if (!matrix) return;
    if (!BoardReshuffle::CanEverPair(*matrix)) {
        // Reshuffling could never end: there are not two tiles of one face.
        host::Log::Warning("Reset map: the board has no two tiles of one face; nothing to reshuffle");
        currentPairCellIds.clear();
        if (IBoardView* view = mapUI.get()) view->OnReshuffled();
        return;
    }
    currentPairCellIds = BoardReshuffle::Reshuffle(*matrix, BoardRandom(), [this](Cell a, Cell b) { Swap(a, b); });
    host::Log::Info("Reset map");
    if (IBoardView* view = mapUI.get()) view->OnReshuffled();
}

void GameManager::Swap(Cell cell1, Cell cell2) {
    if (!matrix) return;
    std::swap((*matrix)(cell1.row, cell1.col), (*matrix)(cell2.row, cell2.col));
    if (IBoardView* view = mapUI.get()) view->SwapCard(cell1, cell2);
}

host::Routine GameManager::ResetMapWithNotice() {
    RequestState(GameState::ResetMap);
    if (IBoardView* view = mapUI.get()) view->ShowReshuffleNotice(true);
    co_await host::WaitSeconds{kResetNoticeSeconds};
    if (IBoardView* view = mapUI.get()) view->ShowReshuffleNotice(false);
    // Something else moved the game on during the notice (the clock ended the game): the
    // reshuffle is dropped, so a finished game does not come back to play.
    if (CurrentState() != GameState::ResetMap) co_return;
    ResetMap();
    RequestState(GameState::EnterLevel);
}

void GameManager::UpdateGuide() {
    std::int32_t first = 0;
    std::int32_t second = 0;
    if (!currentPairCellIds.empty()) {
        first = currentPairCellIds.begin()->first;
        second = currentPairCellIds.begin()->second;
    }
    const Cell a = BaseUtil::GetCellById(first, 0, col);
    const Cell b = BaseUtil::GetCellById(second, 0, col);
    if (IBoardView* view = mapUI.get()) view->UpdateGuideText(a.ToString() + "-" + b.ToString());
}

void GameManager::CommonCheckGameState() {
    if (GameIsOver()) return;
    if (pairNum <= 0) {
        RequestState(GameState::EndLevel);
        return;
    }
    currentPairCellIds = matrix ? CoreGame::GetAvailablePair(*matrix) : std::map<std::int32_t, std::int32_t>{};
    if (!currentPairCellIds.empty()) {
        UpdateGuide();
        return;
    }
    if (SpendShuffle()) {
        StartRoutine(ResetMapWithNotice());
        UpdateGuide();
        return;
    }
    EndStuckGame();
}

void GameManager::EndStuckGame() { RequestEndGame(); }

void GameManager::RequestEndGame() {
    if (GameIsOver()) return;
    RequestState(GameState::EndGame);
}

void GameManager::TickClock(float seconds) {
    // A daily attempt's clock stops with the attempt (its cleared board is scored by the time left).
    if (fsm == nullptr || isPause || GameIsOver() || dailyEnd_ != DailyEnd::None) return;
    // A clock that ran out stays stopped until time is put back on it (the full clock of a new
    // Challenge board, time bought on the Survival screen), so one clock-out ends the game once.
    if (clockEnded_) {
        if (!(remainTime > 0.0f)) return;
        clockEnded_ = false;
    }
    remainTime -= seconds;
    if (remainTime > 0.0f) {
        if (IBoardView* view = mapUI.get()) view->UpdateCountDownBar(matchTime > 0.0f ? remainTime / matchTime : 0.0f);
        return;
    }
    clockEnded_ = true;
    RequestEndGame();
}

// ---------------------------------------------------------------------------------------------
// Counters

void GameManager::SetShuffeNum(int value) {
    shuffeNum = counters::ClampItems(value);
    Announce(Drosk::EventType::SHUFFE_CHANGE, shuffeNum);
}

void GameManager::SetSearchNum(int value) {
    searchNum = counters::ClampItems(value);
    Announce(Drosk::EventType::SEARCH_CHANGE, searchNum);
}

void GameManager::SetTimeNum(int value) {
    timeNum = counters::ClampItems(value);
    Announce(Drosk::EventType::TIME_CHANGE, timeNum);
}

void GameManager::decreaseSearchNum() {
    if (SearchNum() <= 0) return;
    SetSearchNum(SearchNum() - 1);
    statistics_.HintUsed();
}

bool GameManager::SpendShuffle() {
    if (ShuffeNum() <= 0) return false;
    SetShuffeNum(ShuffeNum() - 1);
    statistics_.ShuffleUsed();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Flow

void GameManager::ClickonNext() { RequestState(GameState::CreateNextLevel); }

void GameManager::CALL_LCAD() {
    AdOrchestrator* ads = AdOrchestrator::instance();
    if (ads == nullptr) return;
    // The completed level's number: the configuration's level lists (rate, share, gift box,
    // watch to unlock) are keyed by it.
    ads->RunActions(Actiontype::Lvl_Win, level, score);
    ads->RunActions(PageType::LCPage, level, score);
}

void GameManager::forlife(host::GameObject* /*obj*/) {
    IGameSounds::Play(GameSound::deal);
    NewGame();
    RequestState(GameState::EnterLevel);
}

void GameManager::StateMachineEnter_StartGame(GameState, GeneralOptionsPtr) {
    level = 0;
    NewGame();
    RequestState(GameState::CreateNextLevel);
}

void GameManager::StateMachineExit_StartGame(GameState, GeneralOptionsPtr) {
    IGameSounds::Play(GameSound::deal);
    // The daily challenge counts in no mode's figures: its recorder never begins.
    if (!IsDaily()) statistics_.Began(gameMode, difficultLevel, false);
    if (IGameEventLog* log = IGameEventLog::instance()) log->GameStarted(gameMode, difficultLevel, false);
}

void GameManager::StateMachineEnter_LoadSavedGame(GameState, GeneralOptionsPtr) {
    const std::int32_t storedLevel = Settings::Level();
    const std::vector<std::int32_t> stored = Settings::Matrix();
    host::Log::Info("Saved matrix length " + std::to_string(stored.size()));

    // A save that cannot be played (damaged store, a board of the other size, a save that was
    // never written) is replaced by a new game in the same save area.
    std::string why;
    std::optional<RestoredBoard> board;
    if (storedLevel < kFirstLevel || storedLevel > kLastLevel) {
        why = "level " + std::to_string(storedLevel) + " is not 1 to 5";
    } else {
        board = RestoreSavedBoard(stored, row, col, &why);
    }
    if (!board) {
        host::Log::Warning("The saved game of save area " + std::to_string(Settings::SaveMode()) +
                           " cannot be resumed (" + why + "); starting a new game");
        isSavedGame = false;
        RequestState(GameState::StartGame);
        return;
    }

    level = storedLevel;
    gameStrategy = StrategyFactory::CreateInstance(GetGameStrategy(level));
    // Counters out of their ranges (counter_limits.hpp) exist only in a damaged or edited store: item
    // counts below 0 would never run out, and values near the 32-bit limit would overflow in play.
    score = counters::ClampScore(Settings::Score());
    remainTime = counters::ClampRemainTime(static_cast<float>(Settings::RemainTime()));
    SetSearchNum(Settings::SearchNum());
    SetShuffeNum(Settings::ShuffeNum());
    const std::int32_t storedPairs = Settings::PairNum();
    pairNum = board->pairNum;
    if (storedPairs != pairNum) {
        host::Log::Warning("Saved pair count " + std::to_string(storedPairs) + " disagrees with the board's " +
                           std::to_string(pairNum) + "; using the board's");
    }
    SetTimeNum(Settings::TimeNum());
    SetMatrix(std::move(board->matrix));
    statistics_.Began(gameMode, difficultLevel, true);
    if (IGameEventLog* log = IGameEventLog::instance()) log->GameStarted(gameMode, difficultLevel, true);
    if (pairNum == 0) {
        // Left at the level-complete panel: the level was won, so the game goes on as the
        // panel's Next button would take it, with the next level's board (and its free hint).
        host::Log::Info("The saved level " + std::to_string(level) + " was cleared; going on to the next level");
        RequestState(GameState::CreateNextLevel);
        return;
    }
    if (IBoardView* view = mapUI.get()) view->Initialize(matrix, this, GetGameStrategy(level));
    IGameSounds::Play(GameSound::deal);  // the resumed board deals in as a new one does
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    RequestState(GameState::EnterLevel);
    // A stuck board stays as it is while a shuffle item can free it. Without one nothing can
    // move it (the wait that would have ended it went with the old screen), so the mode's end
    // for a stuck board runs now.
    if (currentPairCellIds.empty() && ShuffeNum() == 0) EndStuckGame();
}

void GameManager::StateMachineEnter_EndLevel(GameState, GeneralOptionsPtr) {
    IGameSounds::Play(GameSound::levelComplete);
    if (IGameEventLog* log = IGameEventLog::instance()) log->LevelCompleted(gameMode, difficultLevel, level, score);
    host::replay::Recorder::Note({{"game", "level"}, {"level", level}, {"score", score}});
    if (IsDaily()) {
        // The daily challenge is one level: its board cleared, the attempt ends.
        EndDaily(DailyEnd::Cleared);
        Invoke("CALL_LCAD", kLevelCompleteAdDelay);
        return;
    }
    statistics_.LevelCleared(score, level == kLevelCount);
    // A round of five levels cleared finishes a game's round: its replay is kept as well, and the
    // game is saved, so the round's win is kept whatever happens next.
    if (level == kLevelCount) {
        KeepReplay(score > 0 && score > Settings::BestScore(Settings::BestScoreKey(gameMode, difficultLevel)));
        SaveGame();
    }
    if (TimeModeManager* time = TimeModeManager::instance()) {
        if (host::GameObject* panel = time->levelCompletepanel.get()) panel->SetActive(true);
    }
    Invoke("CALL_LCAD", kLevelCompleteAdDelay);
}

void GameManager::StateMachineEnter_CreateNextLevel(GameState, GeneralOptionsPtr) {
    // Levels cycle 1 to 5; a level outside 0 to 4 (never set by play) starts the cycle again.
    if (level >= kLastLevel || level < 0) {
        level = kFirstLevel;
    } else {
        level = level + 1;
        if (level >= 2) SetSearchNum(counters::AddItems(SearchNum(), 1));
    }
    // The new board deals in with a sound of its own: the level-complete sound belongs to the
    // level that was cleared.
    IGameSounds::Play(GameSound::deal);
    NewGame();
    RequestState(GameState::EnterLevel);
}

void GameManager::StateMachineEnter_EndGame(GameState, GeneralOptionsPtr) {
    IGameSounds::Play(GameSound::lose);
    if (IGameEventLog* log = IGameEventLog::instance()) log->GameOver(gameMode, difficultLevel, level, score);
    host::replay::Recorder::Note({{"game", "end"}, {"level", level}, {"score", score}});
    if (IsDaily()) {
        EndDaily(DailyEnd::Lost);
        if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(Actiontype::Lvl_Fail, level, score);
        return;
    }
    const std::string bestKey = Settings::BestScoreKey(gameMode, difficultLevel);
    const bool personalBest = score > 0 && score > Settings::BestScore(bestKey);
    Settings::RaiseBestScore(bestKey, score);
    statistics_.Ended(score);
    KeepReplay(personalBest);
    if (IBoardView* view = mapUI.get()) view->ShowLoseDialog();
    // The finished game's figures are kept now (the view's lose dialog has cleared the save, so
    // nothing of the ended game can be resumed from what this writes).
    host::Prefs::Save();
    // A lost game is a level's end as a won one is: the configuration may show an interstitial.
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(Actiontype::Lvl_Fail, level, score);
}

// ---------------------------------------------------------------------------------------------
// Saving

void GameManager::KeepReplay(bool personalBest) {
    const std::optional<std::string> kept =
        IsDaily() ? replay_keeper::KeepFinishedGame(replay_keeper::kDailyName, difficultLevel, personalBest)
                  : replay_keeper::KeepFinishedGame(gameMode, difficultLevel, personalBest);
    if (!kept) return;
    if (IGameEventLog* log = IGameEventLog::instance()) log->ReplaySaved(*kept);
}

// ---------------------------------------------------------------------------------------------
// The daily challenge

void GameManager::PlayDaily(DailyChallenge::Day day) {
    dailyDay_ = day;
    dailyRandom_.emplace(DailyChallenge::SeedOf(DailyChallenge::FormatDay(day)));
    dailyEnd_ = DailyEnd::None;
}

IRandom& GameManager::BoardRandom() {
    if (dailyRandom_) return *dailyRandom_;
    return random_;
}

void GameManager::EndDaily(DailyEnd how) {
    if (!dailyDay_ || dailyEnd_ != DailyEnd::None) return;
    dailyEnd_ = how;
    if (how == DailyEnd::Cleared) {
        const int points = score;
        score = DailyChallenge::ClearedScore(score, remainTime);
        dailyBonus_ = score - points;
        if (IBoardView* view = mapUI.get()) view->UpdateScoreTxt();
    }
    const std::optional<int> bestBefore = DailyChallenge::Load().bestScore;
    DailyChallenge::RecordScore(*dailyDay_, score);
    KeepReplay(score > 0 && score > bestBefore.value_or(0));
    const char* result = how == DailyEnd::Cleared ? "cleared" : how == DailyEnd::Lost ? "lost" : "left";
    const DailySummary summary = DailyChallenge::SummaryOf(*dailyDay_, DailyChallenge::Load());
    if (IGameEventLog* log = IGameEventLog::instance())
        log->DailyChallengePlayed(summary.day, summary.score.value_or(score), summary.streak, result);
    if (how == DailyEnd::Left) return;
    if (IBoardView* view = mapUI.get()) view->ShowDailyResult();
}

void GameManager::SaveGame() {
    if (IsDaily()) {
        // The daily game is never resumed: what a save keeps of it is the attempt's score so far,
        // and the player's saved games stay as they were.
        if (matrix && dailyEnd_ == DailyEnd::None) DailyChallenge::RecordScore(*dailyDay_, score);
        host::replay::Recorder::Sync();
        return;
    }
    // Before the first board there is nothing to save; writing the counters alone would spoil a
    // saved game that is about to be resumed.
    if (!matrix) return;
    Settings::SetGameMode(static_cast<std::int32_t>(gameMode));
    Settings::SetDifficultLevel(static_cast<std::int32_t>(difficultLevel));
    Settings::SetLevel(level);
    Settings::SetScore(score);
    Settings::SetRemainTime(WholeSeconds(remainTime));
    Settings::SetSearchNum(searchNum);
    // During the reshuffle notice the item is already spent but the board is still the stuck
    // one; the save keeps the item with that board, so a resume can still shuffle it.
    Settings::SetShuffeNum(CurrentState() == GameState::ResetMap ? counters::AddItems(shuffeNum, 1) : shuffeNum);
    Settings::SetPairNum(pairNum);
    Settings::SetTimeNum(timeNum);
    row = matrix->rows();
    col = matrix->cols();
    Settings::SetMatrix(matrix->values());
    statistics_.SaveTally();
    // Flushed at once, so leaving, pausing or quitting followed by a crash loses nothing.
    host::Prefs::Save();
    host::replay::Recorder::Sync();  // the replay reaches the disk with the save it leads to
}

GameSnapshot GameManager::Snapshot() const {
    GameSnapshot s;
    if (fsm != nullptr) s.state = std::string(GameStateName(CurrentState()));
    s.mode = std::string(GameModeName(gameMode));
    s.difficulty = std::string(DifficultLevelName(difficultLevel));
    s.level = level;
    s.score = score;
    s.pairNum = pairNum;
    s.searchNum = searchNum;
    s.shuffeNum = shuffeNum;
    s.timeNum = timeNum;
    s.remainTime = remainTime;
    s.isPause = isPause;
    if (matrix) {
        for (int r = 0; r < matrix->rows(); ++r) {
            std::vector<std::int32_t> line;
            line.reserve(static_cast<std::size_t>(matrix->cols()));
            for (int c = 0; c < matrix->cols(); ++c) line.push_back((*matrix)(r, c));
            s.matrix.push_back(std::move(line));
        }
    }
    if (!currentPairCellIds.empty()) s.pair = {currentPairCellIds.begin()->first, currentPairCellIds.begin()->second};
    s.isDaily = IsDaily();
    s.saveMode = Settings::SaveMode();
    s.hasSave = Settings::HasSave() != 0;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Host hooks

void GameManager::Awake() {
    // The host has no vertical-sync switch: the frame rate cap is the whole setting.
    host::Time::SetTargetFrameRate(60);
}

void GameManager::LateUpdate() {
    const GameState state = CurrentState();
    const bool inPlay = state == GameState::EnterLevel || state == GameState::Matching || state == GameState::ResetMap;
    if (inPlay && !isPause) statistics_.Played(host::Time::deltaTime());
}

void GameManager::OnApplicationPause(bool) { SaveGame(); }
void GameManager::OnApplicationQuit() {
    SaveGame();
    if (matrix) EndDaily(DailyEnd::Left);
}

void GameManager::OnDestroy() {
    SaveGame();
    // A daily attempt that is left (home, quit) ends there, with the score it had.
    if (matrix) EndDaily(DailyEnd::Left);
}

void GameManager::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    using Transition = void(GameState, GeneralOptionsPtr);
    table.Add<Transition>("StateMachineEnter_StartGame",
                          [this](GameState s, GeneralOptionsPtr o) { StateMachineEnter_StartGame(s, std::move(o)); });
    table.Add<Transition>("StateMachineExit_StartGame",
                          [this](GameState s, GeneralOptionsPtr o) { StateMachineExit_StartGame(s, std::move(o)); });
    table.Add<Transition>("StateMachineEnter_LoadSavedGame", [this](GameState s, GeneralOptionsPtr o) {
        StateMachineEnter_LoadSavedGame(s, std::move(o));
    });
    table.Add<Transition>("StateMachineEnter_EndLevel",
                          [this](GameState s, GeneralOptionsPtr o) { StateMachineEnter_EndLevel(s, std::move(o)); });
    table.Add<Transition>("StateMachineEnter_CreateNextLevel", [this](GameState s, GeneralOptionsPtr o) {
        StateMachineEnter_CreateNextLevel(s, std::move(o));
    });
    table.Add<Transition>("StateMachineEnter_EndGame",
                          [this](GameState s, GeneralOptionsPtr o) { StateMachineEnter_EndGame(s, std::move(o)); });
    table.Add<void()>("CALL_LCAD", [this] { CALL_LCAD(); });
    table.Add<void()>("ClickonNext", [this] { ClickonNext(); });
    table.Add<void()>("SaveGame", [this] { SaveGame(); });
    table.Add<void()>("forlife", [this] { forlife(nullptr); });
}
