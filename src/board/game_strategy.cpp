/*
 * Takes a matched pair off the board and closes the two holes by shifting tiles, with one movement
 * rule per strategy class. DoPair validates both cells before the first write, so a rejected call
 * leaves the matrix as it was. Except in NormalStrategy, it then hands ApplyGravity a lambda that
 * maps a hole to a Closing; ApplyGravity settles the order of the holes and Close does the
 * copying. The lambdas look only at the board's size and the hole's position, and nothing is kept
 * between calls.
 */
#include "board/game_strategy.hpp"

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// How one hole is closed: along its column (vertical) or its row, with the run between the hole
// and `farEnd` shifting one step toward the hole and the cell at `farEnd` emptied.
struct Closing {
    bool vertical;
    // May lie on either side of the hole. Tiles travel away from it, so they gather on the
    // opposite side.
    int farEnd;
};

void CheckRemovedCells(const BoardMatrix& m, Cell cell1, Cell cell2) {
    for (const Cell cell : {cell1, cell2}) {
        if (!m.IsInner(cell.row, cell.col)) {
            throw std::out_of_range("gravity: cell " + cell.ToString() + " is not an inner cell of the " +
                                    std::to_string(m.rows()) + " x " + std::to_string(m.cols()) + " board");
        }
    }
    // The same hole closed twice would shift its line two steps and overwrite the tile that had
    // just moved in.
    if (cell1 == cell2) {
        throw std::invalid_argument("gravity: the two removed cells must differ, both are " + cell1.ToString());
    }
}

// Copies start at the hole and walk away from it, so every value is read before it is
// overwritten.
void Close(BoardMatrix& m, Cell hole, Closing how) {
    if (how.vertical) {
        const int step = how.farEnd > hole.row ? 1 : -1;
        // A hole at row 3 with farEnd 6 makes rows 3, 4 and 5 take the values of 4, 5 and 6. A
        // hole already at farEnd copies nothing and is only cleared.
        for (int r = hole.row; r != how.farEnd; r += step) {
            m(r, hole.col) = m(r + step, hole.col);
        }
        // Without this the last tile of the run would stay on the board twice.
        m(how.farEnd, hole.col) = 0;
    } else {
        const int step = how.farEnd > hole.col ? 1 : -1;
        for (int c = hole.col; c != how.farEnd; c += step) {
            m(hole.row, c) = m(hole.row, c + step);
        }
        m(hole.row, how.farEnd) = 0;
    }
}

template <typename ClosingFor>
void ApplyGravity(BoardMatrix& m, Cell cell1, Cell cell2, ClosingFor closingFor) {
    CheckRemovedCells(m, cell1, cell2);
    m(cell1.row, cell1.col) = 0;
    m(cell2.row, cell2.col) = 0;
    const Closing how1 = closingFor(m, cell1);
    const Closing how2 = closingFor(m, cell2);
    Cell first = cell1;
    Cell second = cell2;
    // Judging both holes by how1.vertical relies on closingFor returning the same orientation for
    // every hole.
    const bool sameLine = how1.vertical ? cell1.col == cell2.col : cell1.row == cell2.row;
    // With holes at rows 2 and 5 and far end 8, closing row 2 first would pull row 6's tile into
    // row 5, where the second closing would overwrite it. Different far ends in one line mean
    // separate halves, whose runs do not overlap.
    if (sameLine && how1.farEnd == how2.farEnd) {
        // Closing the hole nearer the far end first leaves the other hole in place.
        const int pos1 = how1.vertical ? cell1.row : cell1.col;
        const int pos2 = how2.vertical ? cell2.row : cell2.col;
        if (std::abs(how2.farEnd - pos2) < std::abs(how1.farEnd - pos1)) {
            std::swap(first, second);
        }
    }
    // Computed afresh because after a swap how1 and how2 no longer belong to first and second.
    Close(m, first, closingFor(m, first));
    Close(m, second, closingFor(m, second));
}

// The last column of the first half. 10 columns give 4 (halves 1..4 and 5..8); 9 columns give 3,
// so the second half (4..7) is one larger.
int MidCol(const BoardMatrix& m) { return (m.cols() - 2) / 2; }
int MidRow(const BoardMatrix& m) { return (m.rows() - 2) / 2; }

}  // namespace

IGameStrategy::~IGameStrategy() = default;

void NormalStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    CheckRemovedCells(matrix, cell1, cell2);
    matrix(cell1.row, cell1.col) = 0;
    matrix(cell2.row, cell2.col) = 0;
}

void BottomStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix& m, Cell) { return Closing{true, m.rows() - 2}; });
}

void TopStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix&, Cell) { return Closing{true, 1}; });
}

void LeftStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix& m, Cell) { return Closing{false, m.cols() - 2}; });
}

void RightStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix&, Cell) { return Closing{false, 1}; });
}

void LeftAndRightStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix& m, Cell hole) {
        const int mid = MidCol(m);
        // The far end is at the centre, so tiles move outward: with 10 columns, a hole at column 7
        // takes column 6, column 6 takes column 5, and column 5 is cleared.
        return Closing{false, hole.col <= mid ? mid : mid + 1};
    });
}

void TopAndBottomStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix& m, Cell hole) {
        const int mid = MidRow(m);
        return Closing{true, hole.row <= mid ? mid : mid + 1};
    });
}

void XCenterStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix& m, Cell hole) {
        // The far end is the outer inner column, so tiles move inward: a hole at column 3 takes
        // column 2, column 2 takes column 1, and column 1 is cleared.
        return Closing{false, hole.col <= MidCol(m) ? 1 : m.cols() - 2};
    });
}

void YCenterStrategy::DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) {
    ApplyGravity(matrix, cell1, cell2, [](const BoardMatrix& m, Cell hole) {
        return Closing{true, hole.row <= MidRow(m) ? 1 : m.rows() - 2};
    });
}

std::unique_ptr<IGameStrategy> StrategyFactory::CreateInstance(GameStrategy strategy) {
    switch (strategy) {
        case GameStrategy::Normal: return std::make_unique<NormalStrategy>();
        case GameStrategy::Bottom: return std::make_unique<BottomStrategy>();
        case GameStrategy::Top: return std::make_unique<TopStrategy>();
        case GameStrategy::Left: return std::make_unique<LeftStrategy>();
        case GameStrategy::Right: return std::make_unique<RightStrategy>();
        case GameStrategy::LeftAndRight: return std::make_unique<LeftAndRightStrategy>();
        case GameStrategy::TopAndBottom: return std::make_unique<TopAndBottomStrategy>();
        case GameStrategy::XCenter: return std::make_unique<XCenterStrategy>();
        case GameStrategy::YCenter: return std::make_unique<YCenterStrategy>();
    }
    // Reached when an integer outside 1..9 was cast to GameStrategy, so callers with unchecked
    // level numbers must test for null.
    return nullptr;
}
