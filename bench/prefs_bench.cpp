// Cost of a preference save on a real file with synchronous FULL (each commit waits for the disk).
// The folder is made under $TMPDIR (or /tmp): point TMPDIR at the disk to be measured.
#include "host/sqlite_prefs_store.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench_dir.hpp"

namespace {

// Save() after 20 integer keys changed, the size of a saved game plus a few counters.
void BM_SaveTwentyChangedKeys(benchmark::State& state) {
    BenchDir dir("twinlink-bench-");
    auto store = dir.path().empty() ? nullptr : host::SqlitePrefsStore::Open(dir.path());
    if (!store) {
        state.SkipWithError("cannot open a store in a temporary folder");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 20; ++i) {
        keys.push_back("KEY_" + std::to_string(i) + "0");
    }
    std::int32_t counter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++counter;
        for (const std::string& key : keys) {
            store->SetInt(key, counter);
        }
        state.ResumeTiming();
        if (!store->Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveTwentyChangedKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole saved game: nine integers and the Base64 matrix of a Hard board (481 bytes, 644 characters).
void BM_SaveGame(benchmark::State& state) {
    BenchDir dir("twinlink-bench-");
    auto store = dir.path().empty() ? nullptr : host::SqlitePrefsStore::Open(dir.path());
    if (!store) {
        state.SkipWithError("cannot open a store in a temporary folder");
        return;
    }
    const char* keys[] = {"GAME_MODE1",  "DIFFICULT_LEVER1", "LEVEL1",    "SCORE1",   "REMAIN_TIME1",
                          "SEARCH_NUM1", "SHUFFE_NUM1",      "PAIR_NUM1", "TIME_NUM1"};
    std::string matrix(644, 'A');
    std::int32_t counter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++counter;
        for (const char* key : keys) {
            store->SetInt(key, counter);
        }
        matrix[static_cast<std::size_t>(counter) % 640] = static_cast<char>('A' + counter % 26);
        store->SetString("MATRIX1", matrix);
        state.ResumeTiming();
        if (!store->Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
