// Board engine benchmarks: the connection search, the pair scan (with a breadth-first pair scan
// as the baseline on the same boards), the reshuffle of a stuck board and the gravity rules.
//
// Boards come from seeded random play: tiles are generated, then random removable pairs are
// taken away under the level's gravity rule. "Mid-game" boards are taken when half the tiles are
// gone and a pair is still available; "stuck" boards are the positions where play ran out of
// pairs with at least half the tiles left, so the pair scan runs to its end.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/base_util.hpp"
#include "board/board_reshuffle.hpp"
#include "board/core_game.hpp"
#include "board/game_strategy.hpp"
#include "board/random_source.hpp"

// From tests/board: the allocation counter (to show that the search allocates nothing beyond
// its result) and the tile listing of the board tests.
#include "board/allocation_counter.hpp"
#include "board/board_test_support.hpp"

namespace {

constexpr int kBoardsPerSet = 16;

struct Size {
    int rows;
    int cols;
};
constexpr Size kNormal{7, 12};
constexpr Size kHard{12, 10};

std::vector<std::pair<Cell, Cell>> RemovablePairs(const BoardMatrix& m) {
    const std::vector<Cell> tiles = board_test::Tiles(m);
    std::vector<std::pair<Cell, Cell>> pairs;
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (CoreGame::CanConnect(m, tiles[i], tiles[j])) {
                pairs.emplace_back(tiles[i], tiles[j]);
            }
        }
    }
    return pairs;
}

enum class Stage { MidGame, Stuck };

// Plays seeded random games and keeps the first kBoardsPerSet boards of the asked stage.
std::vector<BoardMatrix> MakeBoards(Size size, Stage stage) {
    const int inner = (size.rows - 2) * (size.cols - 2);
    std::vector<BoardMatrix> boards;
    for (uint64_t seed = 1; boards.size() < kBoardsPerSet; ++seed) {
        if (seed > 100000) {
            throw std::runtime_error("benchmark setup: not enough boards of the asked kind");
        }
        SeededRandom random(seed);
        BoardMatrix m = CoreGame::CreateMatrix(size.rows, size.cols, random);
        const auto rule = StrategyFactory::CreateInstance(static_cast<GameStrategy>(1 + seed % 5));
        for (int tiles = inner;; tiles -= 2) {
            const auto pairs = RemovablePairs(m);
            if (stage == Stage::MidGame && tiles <= inner / 2) {
                if (!pairs.empty()) {
                    boards.push_back(m);
                }
                break;
            }
            if (pairs.empty()) {
                if (stage == Stage::Stuck && tiles >= inner / 2) {
                    boards.push_back(m);
                }
                break;
            }
            const auto& pick = pairs[static_cast<size_t>(random.Next(static_cast<int>(pairs.size())))];
            rule->DoPair(m, pick.first, pick.second);
        }
    }
    return boards;
}

const std::vector<BoardMatrix>& Boards(Size size, Stage stage) {
    static std::map<std::pair<int, int>, std::vector<BoardMatrix>> cache;
    const std::pair<int, int> key{size.rows * 100 + size.cols, static_cast<int>(stage)};
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, MakeBoards(size, stage)).first;
    }
    return it->second;
}

// The baseline: one breadth-first search per tile over (cell, direction, turns so far) finds
// every cell that a path of at most two turns reaches; the first tile in row-major order with a
// reachable later tile of its face gives the pair, as the engine's scan does. Buffers are kept
// between calls so that the baseline pays for its search, not for allocation.
class BfsPairScan {
public:
    std::map<int32_t, int32_t> Find(const BoardMatrix& m) {
        const int rows = m.rows();
        const int cols = m.cols();
        const size_t states = static_cast<size_t>(rows * cols * 4 * 3);
        if (seen_.size() < states) {
            seen_.assign(states, 0);
            reached_.assign(static_cast<size_t>(rows * cols), 0);
            queue_.resize(states);
        }
        for (int r1 = 1; r1 < rows - 1; ++r1) {
            for (int c1 = 1; c1 < cols - 1; ++c1) {
                if (m(r1, c1) == 0) {
                    continue;
                }
                Search(m, r1, c1);
                const int32_t face = m(r1, c1);
                for (int i = r1 * cols + c1 + 1; i < rows * cols; ++i) {
                    if (reached_[static_cast<size_t>(i)] == stamp_ && m.values()[static_cast<size_t>(i)] == face) {
                        const Cell a(r1, c1);
                        const Cell b(i / cols, i % cols);
                        return {{BaseUtil::GetCellId(a, rows, cols), BaseUtil::GetCellId(b, rows, cols)}};
                    }
                }
            }
        }
        return {};
    }

private:
    struct State {
        int r, c, dir, turns;
    };

    void Search(const BoardMatrix& m, int r0, int c0) {
        static constexpr std::array<int, 4> dr{0, 0, 1, -1};
        static constexpr std::array<int, 4> dc{1, -1, 0, 0};
        ++stamp_;
        const int cols = m.cols();
        size_t head = 0;
        size_t tail = 0;
        for (int d = 0; d < 4; ++d) {
            queue_[tail++] = {r0, c0, d, 0};
        }
        while (head < tail) {
            const State s = queue_[head++];
            const int nr = s.r + dr[static_cast<size_t>(s.dir)];
            const int nc = s.c + dc[static_cast<size_t>(s.dir)];
            if (nr < 0 || nc < 0 || nr >= m.rows() || nc >= cols) {
                continue;
            }
            if (m(nr, nc) != 0) {
                reached_[static_cast<size_t>(nr * cols + nc)] = stamp_;
                continue;
            }
            for (int d = 0; d < 4; ++d) {
                const int turns = s.turns + (d == s.dir ? 0 : 1);
                if (turns > 2) {
                    continue;
                }
                const size_t key = static_cast<size_t>(((nr * cols + nc) * 4 + d) * 3 + turns);
                if (seen_[key] == stamp_) {
                    continue;
                }
                seen_[key] = stamp_;
                queue_[tail++] = {nr, nc, d, turns};
            }
        }
    }

    std::vector<uint32_t> seen_;
    std::vector<uint32_t> reached_;
    std::vector<State> queue_;
    uint32_t stamp_ = 0;
};

void CheckBaselineAgrees(const std::vector<BoardMatrix>& boards) {
    BfsPairScan bfs;
    for (const BoardMatrix& m : boards) {
        if (bfs.Find(m) != CoreGame::GetAvailablePair(m)) {
            std::fprintf(stderr, "baseline and engine disagree on a board\n");
            std::abort();
        }
    }
}

Size SizeArg(const benchmark::State& state) { return state.range(0) == 0 ? kNormal : kHard; }

Stage StageArg(const benchmark::State& state) { return state.range(1) == 0 ? Stage::MidGame : Stage::Stuck; }

void SetPairScanLabel(benchmark::State& state) {
    static const char* const kLabels[2][2] = {{"Normal mid-game", "Normal stuck"}, {"Hard mid-game", "Hard stuck"}};
    state.SetLabel(kLabels[state.range(0) == 0 ? 0 : 1][state.range(1) == 0 ? 0 : 1]);
}

void BM_PathSearch(benchmark::State& state) {
    const std::vector<BoardMatrix>& boards = Boards(SizeArg(state), Stage::MidGame);
    struct Query {
        const BoardMatrix* board;
        Cell a, b;
    };
    std::vector<Query> queries;
    for (const BoardMatrix& m : boards) {
        const std::vector<Cell> tiles = board_test::Tiles(m);
        for (size_t i = 0; i < tiles.size(); ++i) {
            for (size_t j = i + 1; j < tiles.size(); ++j) {
                if (m(tiles[i].row, tiles[i].col) == m(tiles[j].row, tiles[j].col)) {
                    queries.push_back({&m, tiles[i], tiles[j]});
                }
            }
        }
    }
    SeededRandom random(3);
    for (size_t i = queries.size(); i > 1; --i) {
        std::swap(queries[i - 1], queries[static_cast<size_t>(random.Next(static_cast<int>(i)))]);
    }
    size_t next = 0;
    long found = 0;
    const long allocationsBefore = allocation_counter::g_allocations.load();
    for (auto _ : state) {
        const Query& q = queries[next];
        next = next + 1 == queries.size() ? 0 : next + 1;
        std::vector<Cell> path = CoreGame::GetWayBetweenTwoCell(*q.board, q.a, q.b);
        found += path.empty() ? 0 : 1;
        benchmark::DoNotOptimize(path.data());
    }
    const long allocations = allocation_counter::g_allocations.load() - allocationsBefore;
    state.SetLabel(state.range(0) == 0 ? "Normal" : "Hard");
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
    // Every found path allocates its list once; anything beyond is a fault.
    state.counters["extra_allocs"] = static_cast<double>(allocations - found);
}
BENCHMARK(BM_PathSearch)->Arg(0)->Arg(1);

void BM_PairScan(benchmark::State& state) {
    const std::vector<BoardMatrix>& boards = Boards(SizeArg(state), StageArg(state));
    size_t next = 0;
    for (auto _ : state) {
        auto pair = CoreGame::GetAvailablePair(boards[next]);
        benchmark::DoNotOptimize(pair);
        next = (next + 1) % boards.size();
    }
    SetPairScanLabel(state);
}
BENCHMARK(BM_PairScan)->ArgsProduct({{0, 1}, {0, 1}});

void BM_PairScanBfsBaseline(benchmark::State& state) {
    const std::vector<BoardMatrix>& boards = Boards(SizeArg(state), StageArg(state));
    CheckBaselineAgrees(boards);
    BfsPairScan bfs;
    size_t next = 0;
    for (auto _ : state) {
        auto pair = bfs.Find(boards[next]);
        benchmark::DoNotOptimize(pair);
        next = (next + 1) % boards.size();
    }
    SetPairScanLabel(state);
}
BENCHMARK(BM_PairScanBfsBaseline)->ArgsProduct({{0, 1}, {0, 1}});

// Both scans over the same boards in each iteration, timed apart: `ratio` is baseline time over
// engine time.
void BM_PairScanSpeedup(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<BoardMatrix>& boards = Boards(SizeArg(state), StageArg(state));
    CheckBaselineAgrees(boards);
    BfsPairScan bfs;
    Clock::duration engine{};
    Clock::duration baseline{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const BoardMatrix& m : boards) {
            auto pair = CoreGame::GetAvailablePair(m);
            benchmark::DoNotOptimize(pair);
        }
        const auto t1 = Clock::now();
        for (const BoardMatrix& m : boards) {
            auto pair = bfs.Find(m);
            benchmark::DoNotOptimize(pair);
        }
        const auto t2 = Clock::now();
        engine += t1 - t0;
        baseline += t2 - t1;
    }
    const double scans = static_cast<double>(state.iterations()) * static_cast<double>(boards.size());
    state.counters["engine_ns"] = std::chrono::duration<double, std::nano>(engine).count() / scans;
    state.counters["bfs_ns"] = std::chrono::duration<double, std::nano>(baseline).count() / scans;
    state.counters["ratio"] =
        std::chrono::duration<double>(baseline).count() / std::chrono::duration<double>(engine).count();
    SetPairScanLabel(state);
}
BENCHMARK(BM_PairScanSpeedup)->ArgsProduct({{0, 1}, {0, 1}});

void BM_ReshuffleStuckHard(benchmark::State& state) {
    const std::vector<BoardMatrix>& boards = Boards(kHard, Stage::Stuck);
    SeededRandom random(17);
    size_t next = 0;
    long exchanges = 0;
    for (auto _ : state) {
        BoardMatrix m = boards[next];
        next = (next + 1) % boards.size();
        auto pair = BoardReshuffle::Reshuffle(m, random, [&](Cell a, Cell b) {
            std::swap(m(a.row, a.col), m(b.row, b.col));
            ++exchanges;
        });
        benchmark::DoNotOptimize(pair);
    }
    state.counters["exchanges"] =
        benchmark::Counter(static_cast<double>(exchanges) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReshuffleStuckHard);

// One removal under each rule on mid-game Hard boards; the cells are real same-face pairs. The
// working boards are not restored: the cost of a move depends on the hole positions only.
void BM_Gravity(benchmark::State& state) {
    const auto rule = StrategyFactory::CreateInstance(static_cast<GameStrategy>(state.range(0)));
    std::vector<BoardMatrix> boards = Boards(kHard, Stage::MidGame);
    struct Move {
        size_t board;
        Cell a, b;
    };
    std::vector<Move> moves;
    for (size_t k = 0; k < boards.size(); ++k) {
        for (const auto& [a, b] : RemovablePairs(boards[k])) {
            moves.push_back({k, a, b});
        }
    }
    size_t next = 0;
    for (auto _ : state) {
        const Move& mv = moves[next];
        next = next + 1 == moves.size() ? 0 : next + 1;
        rule->DoPair(boards[mv.board], mv.a, mv.b);
        benchmark::ClobberMemory();
    }
    static const char* const kNames[] = {"",      "Normal",       "Bottom",       "Top",     "Left",
                                         "Right", "LeftAndRight", "TopAndBottom", "XCenter", "YCenter"};
    state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_Gravity)->DenseRange(1, 9);

}  // namespace
