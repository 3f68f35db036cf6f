#include "game/time_mode_manager.hpp"

#include "board/core_game.hpp"
#include "game/counter_limits.hpp"
#include "game/game_sounds.hpp"
#include "game/settings.hpp"
#include "host/game_object.hpp"
#include "host/prefs.hpp"

namespace {
host::Handle<TimeModeManager> g_timeInstance;
constexpr float kStuckEndSeconds = 2.0f;
}  // namespace

TimeModeManager* TimeModeManager::instance() { return g_timeInstance.get(); }

void TimeModeManager::OnEnable() { g_timeInstance = host::Handle<TimeModeManager>(this); }

void TimeModeManager::Initialize(Kelvra::Core::GeneralOptionsPtr options, host::Component* scene) {
    difficultLevel = ReadDifficultLevel(options.get());
    SetSearchNum(5);
    SetTimeNum(3);
    SetShuffeNum(5);
    // The Hard board keeps the designer's clock length; no clock runs in this mode either way.
    if (difficultLevel == DifficultLevel::Normal) matchTime = 135.0f;
    GameManager::Initialize(std::move(options), scene);
}

void TimeModeManager::NewGame() { BuildLevelBoard(); }

void TimeModeManager::DoPair(Cell cell1, Cell cell2) {
    GameManager::DoPair(cell1, cell2);
    score = counters::AddScore(score, increaseScore);
    Settings::RaiseBestScore(Settings::kBestScoreKey, score);
}

// The common rule; a stuck board without a shuffle item ends through EndStuckGame's wait.
void TimeModeManager::CheckGameState() { CommonCheckGameState(); }

host::Routine TimeModeManager::EndGame() {
    co_await host::WaitSeconds{kStuckEndSeconds};
    // Play went on during the wait: a new board (forlife) or a shuffle item gained meanwhile
    // leaves the game playable, and then it does not end.
    if (ShuffeNum() != 0) co_return;
    if (matrix && !CoreGame::GetAvailablePair(*matrix).empty()) co_return;
    RequestEndGame();
}

void TimeModeManager::EndStuckGame() { StartRoutine(EndGame()); }

void TimeModeManager::ClickOnNext() {
    IGameSounds::Play(GameSound::click);
    if (GameManager* manager = GameManager::Instance()) manager->ClickonNext();
    if (host::GameObject* panel = levelCompletepanel.get()) panel->SetActive(false);
}

void TimeModeManager::ClickOnExit() {
    if (host::GameObject* popup = SearchPopups.get()) popup->SetActive(false);
}

void TimeModeManager::RegisterMethods(host::MethodTable& table) {
    GameManager::RegisterMethods(table);
    table.Add<void()>("ClickOnNext", [this] { ClickOnNext(); });
    table.Add<void()>("ClickOnExit", [this] { ClickOnExit(); });
}
