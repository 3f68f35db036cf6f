// The game flow's hot paths: one removed pair with the mode's check (what every successful tap
// costs the manager), and a full save of a game with the store flush that follows it.
// The file store lives under $TMPDIR (or /tmp): point TMPDIR at the disk to be measured.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/base_util.hpp"
#include "framework/general_options.hpp"
#include "game/leisure_mode_manager.hpp"
#include "game/settings.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"

#include "bench_dir.hpp"

namespace {

// A Leisure game on the Hard board at level 2 (a moving gravity rule), with items enough that a
// stuck board never ends the game.
LeisureModeManager* StartHardGame() {
    auto* m = host::GameObject::Create("GameManager")->AddComponent<LeisureModeManager>();
    m->Initialize(Kelvra::Core::GeneralOptions::Create("difficultLevel", DifficultLevel::Hard, "gameMode",
                                                       GameMode::Leisure, "isSavedGame", false),
                  nullptr);
    m->ClickonNext();
    return m;
}

void FreshBoard(LeisureModeManager* m) {
    m->CancelInvoke();
    m->SetShuffeNum(1000000);
    m->forlife();
}

void BM_DoPairAndCheckHard(benchmark::State& state) {
    host::Log::SetEnabled(false);
    host::Engine engine(std::make_unique<host::NullBackend>());
    host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    host::Random::Seed(42);
    LeisureModeManager* m = StartHardGame();
    FreshBoard(m);
    for (auto _ : state) {
        if (m->currentPairCellIds.empty() || m->CurrentState() != GameState::EnterLevel) {
            state.PauseTiming();
            FreshBoard(m);
            state.ResumeTiming();
        }
        const auto [firstId, secondId] = *m->currentPairCellIds.begin();
        const Cell a = BaseUtil::GetCellById(firstId, 0, m->col);
        const Cell b = BaseUtil::GetCellById(secondId, 0, m->col);
        m->DoPair(a, b);
        m->CheckGameState();
        benchmark::DoNotOptimize(m->currentPairCellIds);
    }
    host::Log::SetEnabled(true);
}
BENCHMARK(BM_DoPairAndCheckHard)->Unit(benchmark::kMicrosecond);

// SaveGame writes ten keys (one a 644-character matrix) and flushes the store.
void SaveGameBench(benchmark::State& state, bool fileStore) {
    host::Log::SetEnabled(false);
    BenchDir dir("twinlink-game-bench-");
    host::Engine engine(std::make_unique<host::NullBackend>());
    if (fileStore) {
        if (dir.path().empty() || !host::Prefs::OpenStore(dir.path())) {
            state.SkipWithError("cannot open a store in a temporary folder");
            return;
        }
    } else {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
    }
    Settings::SetSaveMode(1);
    LeisureModeManager* m = StartHardGame();
    for (auto _ : state) {
        // A real save always carries a changed game: a pair fewer, a point more.
        m->score += 2;
        (*m->matrix)(1, 1) = m->score % 18 + 1;
        m->SaveGame();
    }
    host::DestroyImmediate(m->gameObject());
    host::Prefs::SetStore(nullptr);
    Settings::SetSaveMode(0);
    host::Log::SetEnabled(true);
}

void BM_SaveGameMemoryStore(benchmark::State& state) { SaveGameBench(state, false); }
void BM_SaveGameSqliteStore(benchmark::State& state) { SaveGameBench(state, true); }
BENCHMARK(BM_SaveGameMemoryStore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveGameSqliteStore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
