#pragma once

// Helpers shared by the board engine tests: boards drawn as text, an independent reference
// search, random boards and a path checker.

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/base_util.hpp"
#include "board/board_matrix.hpp"
#include "board/cell.hpp"
#include "board/core_game.hpp"
#include "board/random_source.hpp"

namespace board_test {

// Inner cells drawn one string per row, row 1 first; the empty ring is added around them.
// '.' is an empty cell, 'A'..'Z' are faces 1..26, 'a'..'z' faces 27..52.
inline BoardMatrix Board(const std::vector<std::string>& innerRows) {
    const int rows = static_cast<int>(innerRows.size()) + 2;
    const int cols = static_cast<int>(innerRows.front().size()) + 2;
    BoardMatrix m(rows, cols);
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < cols - 1; ++c) {
            const char ch = innerRows[r - 1].at(c - 1);
            if (ch >= 'A' && ch <= 'Z') {
                m(r, c) = ch - 'A' + 1;
            } else if (ch >= 'a' && ch <= 'z') {
                m(r, c) = ch - 'a' + 27;
            } else {
                m(r, c) = 0;
            }
        }
    }
    return m;
}

inline std::string Picture(const BoardMatrix& m) {
    std::string out;
    for (int r = 1; r < m.rows() - 1; ++r) {
        for (int c = 1; c < m.cols() - 1; ++c) {
            const int32_t v = m(r, c);
            out += v == 0 ? '.' : v <= 26 ? static_cast<char>('A' + v - 1) : static_cast<char>('a' + v - 27);
        }
        out += '\n';
    }
    return out;
}

// The occupied inner cells in row-major order.
inline std::vector<Cell> Tiles(const BoardMatrix& m) {
    std::vector<Cell> tiles;
    for (int r = 1; r < m.rows() - 1; ++r) {
        for (int c = 1; c < m.cols() - 1; ++c) {
            if (m(r, c) != 0) {
                tiles.emplace_back(r, c);
            }
        }
    }
    return tiles;
}

// Breadth-first search over (cell, direction, turns so far): whether a path of at most two
// turns through empty cells joins a and b. Looks only at occupancy, not at faces, and is
// written without any of the engine's scans.
inline bool ReferenceJoinable(const BoardMatrix& m, Cell a, Cell b) {
    if (a == b) {
        return false;
    }
    static constexpr std::array<int, 4> dr{0, 0, 1, -1};
    static constexpr std::array<int, 4> dc{1, -1, 0, 0};
    struct State {
        int r, c, dir, turns;
    };
    std::vector<char> seen(static_cast<size_t>(m.rows() * m.cols() * 4 * 3), 0);
    auto index = [&](int r, int c, int dir, int turns) {
        return static_cast<size_t>(((r * m.cols() + c) * 4 + dir) * 3 + turns);
    };
    std::deque<State> queue;
    for (int d = 0; d < 4; ++d) {
        queue.push_back({a.row, a.col, d, 0});
    }
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        const int nr = s.r + dr[s.dir];
        const int nc = s.c + dc[s.dir];
        if (!m.Contains(nr, nc)) {
            continue;
        }
        if (nr == b.row && nc == b.col) {
            return true;
        }
        if (m(nr, nc) != 0) {
            continue;
        }
        for (int d = 0; d < 4; ++d) {
            const int turns = s.turns + (d == s.dir ? 0 : 1);
            if (turns > 2 || seen[index(nr, nc, d, turns)]) {
                continue;
            }
            seen[index(nr, nc, d, turns)] = 1;
            queue.push_back({nr, nc, d, turns});
        }
    }
    return false;
}

inline bool ReferenceCanRemove(const BoardMatrix& m, Cell a, Cell b) {
    const int32_t va = m(a.row, a.col);
    return va != 0 && va == m(b.row, b.col) && ReferenceJoinable(m, a, b);
}

// The first removable pair in row-major order of both cells, by the reference search.
inline std::map<int32_t, int32_t> ReferencePair(const BoardMatrix& m) {
    const std::vector<Cell> tiles = Tiles(m);
    for (size_t i = 0; i < tiles.size(); ++i) {
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (ReferenceCanRemove(m, tiles[i], tiles[j])) {
                return {{BaseUtil::GetCellId(tiles[i], m.rows(), m.cols()),
                         BaseUtil::GetCellId(tiles[j], m.rows(), m.cols())}};
            }
        }
    }
    return {};
}

// A generated board with `removePairs` random pairs of equal faces emptied (not necessarily
// removable ones), so that occupancy varies from full to sparse.
inline BoardMatrix MidGameBoard(int rows, int cols, int removePairs, uint64_t seed) {
    SeededRandom random(seed);
    BoardMatrix m = CoreGame::CreateMatrix(rows, cols, random);
    for (int k = 0; k < removePairs; ++k) {
        const std::vector<Cell> tiles = Tiles(m);
        if (tiles.empty()) {
            break;
        }
        const Cell a = tiles[static_cast<size_t>(random.Next(static_cast<int>(tiles.size())))];
        for (const Cell& b : tiles) {
            if (!(b == a) && m(b.row, b.col) == m(a.row, a.col)) {
                m(a.row, a.col) = 0;
                m(b.row, b.col) = 0;
                break;
            }
        }
    }
    return m;
}

// Empty when `path` is a valid connection from a to b on m; otherwise what is wrong with it.
inline std::string PathProblem(const BoardMatrix& m, Cell a, Cell b, const std::vector<Cell>& path) {
    if (path.size() != 2 && path.size() != 4) {
        return "path has " + std::to_string(path.size()) + " cells";
    }
    if (!(path.front() == a) || !(path.back() == b)) {
        return "path does not run from the first cell to the second";
    }
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Cell p = path[i];
        const Cell q = path[i + 1];
        if (p.row != q.row && p.col != q.col) {
            return "segment " + p.ToString() + "-" + q.ToString() + " is not axis-parallel";
        }
        const int steps = std::max(std::abs(p.row - q.row), std::abs(p.col - q.col));
        const int sr = (q.row > p.row) - (q.row < p.row);
        const int sc = (q.col > p.col) - (q.col < p.col);
        for (int k = 0; k <= steps; ++k) {
            const Cell x(p.row + k * sr, p.col + k * sc);
            if (x == a || x == b) {
                continue;
            }
            if (!m.Contains(x.row, x.col) || m(x.row, x.col) != 0) {
                return "path passes through occupied or outside cell " + x.ToString();
            }
        }
    }
    return "";
}

}  // namespace board_test
