#include "board/board_reshuffle.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/core_game.hpp"

namespace {

// The first occupied inner cell in row-major order that lies in a later row than `a` or in a
// larger column; false when there is none.
bool FindPartner(const BoardMatrix& m, Cell a, Cell& out) {
    const int lastRow = m.rows() - 2;
    const int lastCol = m.cols() - 2;
    for (int r = 1; r <= lastRow; ++r) {
        // Rows up to A's own only qualify right of A's column; later rows qualify entirely.
        for (int c = r <= a.row ? a.col + 1 : 1; c <= lastCol; ++c) {
            if (m(r, c) > 0) {
                out = Cell(r, c);
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool BoardReshuffle::CanEverPair(const BoardMatrix& matrix) {
    std::vector<int32_t> faces;
    for (int r = 1; r < matrix.rows() - 1; ++r) {
        for (int c = 1; c < matrix.cols() - 1; ++c) {
            if (matrix(r, c) > 0) {
                faces.push_back(matrix(r, c));
            }
        }
    }
    std::sort(faces.begin(), faces.end());
    return std::adjacent_find(faces.begin(), faces.end()) != faces.end();
}

std::map<int32_t, int32_t> BoardReshuffle::Reshuffle(BoardMatrix& matrix, IRandom& random,
                                                     const ExchangeFn& onExchange) {
    if (!CanEverPair(matrix)) {
        throw std::invalid_argument(
            "cannot reshuffle: the board has no two tiles of the same face, so no pair can ever be made");
    }
    auto exchange = [&](Cell a, Cell b) {
        if (onExchange) {
            onExchange(a, b);
        } else {
            std::swap(matrix(a.row, a.col), matrix(b.row, b.col));
        }
    };
    for (;;) {
        for (int r = 1; r < matrix.rows() - 1; ++r) {
            for (int c = 1; c < matrix.cols() - 1; ++c) {
                if (matrix(r, c) <= 0) {
                    continue;
                }
                const Cell a(r, c);
                Cell b;
                if (FindPartner(matrix, a, b) && random.Next(2) == 0) {
                    exchange(a, b);
                }
            }
        }
        std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(matrix);
        if (!pair.empty()) {
            return pair;
        }
    }
}
