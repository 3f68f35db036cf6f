// Board generation and the removable-pair scan of CoreGame.

#include "board/core_game.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "board/base_util.hpp"
#include "board/consts.hpp"
#include "board/path_search_detail.hpp"

namespace {

// A uniform integer in [lo, hiExclusive).
int RandomRange(IRandom& random, int lo, int hiExclusive) { return lo + random.Next(hiExclusive - lo); }

constexpr int kFaceCap = Consts::tileKindNum / 4;       // tiles of one face per board
constexpr int kFaceCount = Consts::tileKindNum - 2;     // faces 1 .. tileKindNum - 2
constexpr int kMaxPairs = kFaceCount * (kFaceCap / 2);  // pairs the cap can ever accept
static_assert(2 * kMaxPairs == CoreGame::kMaxFilledCells);

}  // namespace

BoardMatrix CoreGame::CreateMatrix(int row, int col, IRandom& random) {
    if (row < 3 || col < 3) {
        throw std::invalid_argument("a board needs at least 3 x 3 cells (border included), got " + std::to_string(row) +
                                    " x " + std::to_string(col));
    }
    const int innerCells = (row - 2) * (col - 2);
    const int pairs = innerCells / 2;
    if (pairs > kMaxPairs) {
        throw std::invalid_argument("a board of " + std::to_string(row) + " x " + std::to_string(col) + " has " +
                                    std::to_string(innerCells) + " inner cells; at most " +
                                    std::to_string(2 * kMaxPairs) + " can be filled with the available faces");
    }

    BoardMatrix matrix(row, col);
    std::vector<Cell> freeCells;
    freeCells.reserve(static_cast<std::size_t>(innerCells));
    for (int r = 1; r <= row - 2; ++r) {
        for (int c = 1; c <= col - 2; ++c) {
            freeCells.emplace_back(r, c);
        }
    }

    std::array<int, Consts::tileKindNum + 1> count{};
    int placed = 0;
    while (placed < pairs) {
        const int face = RandomRange(random, 1, Consts::tileKindNum - 1);
        if (count[face] >= kFaceCap) {
            continue;  // a rejected draw places nothing
        }
        count[face] += 2;
        for (int i = 0; i < 2; ++i) {
            if (freeCells.empty()) {
                continue;
            }
            const int k = RandomRange(random, 0, static_cast<int>(freeCells.size()));
            const Cell cell = freeCells[static_cast<std::size_t>(k)];
            matrix(cell.row, cell.col) = face;
            freeCells.erase(freeCells.begin() + k);
        }
        ++placed;
    }
    return matrix;
}

std::map<int32_t, int32_t> CoreGame::GetAvailablePair(const BoardMatrix& matrix) {
    const int rows = matrix.rows();
    const int cols = matrix.cols();
    // Only tiles of equal face can join, so each candidate partner is first filtered by value;
    // the order of the scan is the row-major order of both cells, which fixes the pair found.
    for (int r1 = 1; r1 < rows - 1; ++r1) {
        for (int c1 = 1; c1 < cols - 1; ++c1) {
            const int32_t face = matrix(r1, c1);
            if (face == 0) {
                continue;
            }
            const Cell cell1(r1, c1);
            for (int r2 = r1, c2start = c1 + 1; r2 < rows - 1; ++r2, c2start = 1) {
                for (int c2 = c2start; c2 < cols - 1; ++c2) {
                    if (matrix(r2, c2) != face) {
                        continue;
                    }
                    const Cell cell2(r2, c2);
                    if (board_detail::FindWay(matrix, cell1, cell2).count != 0) {
                        return {{BaseUtil::GetCellId(cell1, rows, cols), BaseUtil::GetCellId(cell2, rows, cols)}};
                    }
                }
            }
        }
    }
    return {};
}
