// The connection search of CoreGame. Every scan below reads the matrix only and allocates
// nothing; GetWayBetweenTwoCell allocates its result list and nothing else.

#include <algorithm>

#include "board/consts.hpp"
#include "board/core_game.hpp"
#include "board/path_search_detail.hpp"

namespace {

inline bool IsFree(const BoardMatrix& m, int r, int c) { return m(r, c) == Consts::NotBarrier; }

}  // namespace

// The end columns are not tested, so callers check corner cells themselves. Equal or adjacent
// columns have nothing between them and give true.
bool CoreGame::CheckLineX(const BoardMatrix& matrix, int y1, int y2, int x) {
    const int lo = std::min(y1, y2);
    const int hi = std::max(y1, y2);
    for (int y = lo + 1; y < hi; ++y) {
        if (!IsFree(matrix, x, y)) {
            return false;
        }
    }
    return true;
}

bool CoreGame::CheckLineY(const BoardMatrix& matrix, int x1, int x2, int y) {
    const int lo = std::min(x1, x2);
    const int hi = std::max(x1, x2);
    for (int x = lo + 1; x < hi; ++x) {
        if (!IsFree(matrix, x, y)) {
            return false;
        }
    }
    return true;
}

// Tries paths that leave L along its row to column c, follow that column to R's row and end along
// R's row. For L (2,2) and R (4,5) on an otherwise empty board, column 2 already works; with a
// tile at (3,2) the answer becomes 3.
int CoreGame::CheckRectX(const BoardMatrix& matrix, Cell cell1, Cell cell2) {
    // L has the smaller column; on equal columns the first argument.
    const Cell l = cell2.col < cell1.col ? cell2 : cell1;
    const Cell r = cell2.col < cell1.col ? cell1 : cell2;
    for (int c = l.col; c <= r.col; ++c) {
        if (c > l.col && !IsFree(matrix, l.row, c)) {
            return -1;  // L's row is blocked here, so no later column is reachable from L.
        }
        // The corner on R's row must be empty unless it is R itself. The corner on L's row was
        // tested just above, or is L when c equals l.col.
        if ((c == r.col || IsFree(matrix, r.row, c)) && CheckLineY(matrix, l.row, r.row, c) &&
            CheckLineX(matrix, c, r.col, r.row)) {
            return c;
        }
    }
    return -1;
}

// CheckRectX with rows and columns exchanged. It already covers both one-turn paths, so when
// FindWay gets this far, a hit here is a row strictly between the two tiles.
int CoreGame::CheckRectY(const BoardMatrix& matrix, Cell cell1, Cell cell2) {
    // T has the smaller row; on equal rows the first argument.
    const Cell t = cell2.row < cell1.row ? cell2 : cell1;
    const Cell b = cell2.row < cell1.row ? cell1 : cell2;
    for (int a = t.row; a <= b.row; ++a) {
        if (a > t.row && !IsFree(matrix, a, t.col)) {
            return -1;
        }
        if ((a == b.row || IsFree(matrix, a, b.col)) && CheckLineX(matrix, t.col, b.col, a) &&
            CheckLineY(matrix, a, b.row, b.col)) {
            return a;
        }
    }
    return -1;
}

// Searches outward for a column that joins both rows. Two tiles in one row always fail here,
// because the cell tested at the other's column is a tile; their U-shapes come from
// CheckMoreLineY.
int CoreGame::CheckMoreLineX(const BoardMatrix& matrix, Cell cell1, Cell cell2, int type) {
    const Cell l = cell2.col < cell1.col ? cell2 : cell1;
    const Cell r = cell2.col < cell1.col ? cell1 : cell2;
    const bool sameCol = l.col == r.col;
    int c;
    if (type > 0) {
        // L's row must be open up to R's column before the U can turn beyond it.
        if ((!sameCol && !IsFree(matrix, l.row, r.col)) || !CheckLineX(matrix, l.col, r.col, l.row)) {
            return -1;
        }
        c = r.col;
    } else {
        // Going the other way, it is R's row that has to be open back to L's column. On equal
        // columns that cell is R itself, so it is not tested.
        if ((!sameCol && !IsFree(matrix, r.row, l.col)) || !CheckLineX(matrix, l.col, r.col, r.row)) {
            return -1;
        }
        c = l.col;
    }
    const int step = type > 0 ? 1 : -1;
    // With an empty ring the scan stops at the border column at the latest; the bound only
    // keeps a board with a filled ring from reading outside the matrix.
    for (c += step; c >= 0 && c < matrix.cols(); c += step) {
        // Both legs grow together, so a tile on either one cuts off all farther columns too.
        if (!IsFree(matrix, l.row, c) || !IsFree(matrix, r.row, c)) {
            return -1;
        }
        // For tiles at (2,3) and (4,3) with (3,3) and (3,4) filled, column 4 fails here and column
        // 5 is returned if its cells and both legs are empty.
        if (CheckLineY(matrix, l.row, r.row, c)) {
            return c;
        }
    }
    return -1;
}

int CoreGame::CheckMoreLineY(const BoardMatrix& matrix, Cell cell1, Cell cell2, int type) {
    const Cell t = cell2.row < cell1.row ? cell2 : cell1;
    const Cell b = cell2.row < cell1.row ? cell1 : cell2;
    const bool sameRow = t.row == b.row;
    int r;
    if (type > 0) {
        // T's column must be open down to B's row. Tiles in one column fail here, since the cell
        // tested is B.
        if ((!sameRow && !IsFree(matrix, b.row, t.col)) || !CheckLineY(matrix, t.row, b.row, t.col)) {
            return -1;
        }
        r = b.row;
    } else {
        if ((!sameRow && !IsFree(matrix, t.row, b.col)) || !CheckLineY(matrix, t.row, b.row, b.col)) {
            return -1;
        }
        r = t.row;
    }
    const int step = type > 0 ? 1 : -1;
    for (r += step; r >= 0 && r < matrix.rows(); r += step) {
        if (!IsFree(matrix, r, t.col) || !IsFree(matrix, r, b.col)) {
            return -1;
        }
        if (CheckLineX(matrix, t.col, b.col, r)) {
            return r;
        }
    }
    return -1;
}

namespace board_detail {

Way FindWay(const BoardMatrix& matrix, Cell cell1, Cell cell2) {
    Way way;
    // Comes before the matrix reads below, so coordinates off the board yield "no path" instead of
    // being used as indices.
    if (!matrix.IsInner(cell1.row, cell1.col) || !matrix.IsInner(cell2.row, cell2.col)) {
        return way;
    }
    const int32_t v1 = matrix(cell1.row, cell1.col);
    const int32_t v2 = matrix(cell2.row, cell2.col);
    // The same cell twice has to be refused here: with nothing between its ends, it would pass as
    // a straight line.
    if (v1 == 0 || v2 == 0 || v1 != v2 || cell1 == cell2) {
        return way;
    }
    // Straight lines go first because the rectangle scans would also accept them, but as
    // four-point paths whose corners repeat the end cells.
    if (cell1.row == cell2.row && CoreGame::CheckLineX(matrix, cell1.col, cell2.col, cell1.row)) {
        way.count = 2;
        return way;
    }
    if (cell1.col == cell2.col && CoreGame::CheckLineY(matrix, cell1.row, cell2.row, cell1.col)) {
        way.count = 2;
        return way;
    }
    // Corners are built from cell1 and cell2, not from the sorted L and R, so the path runs from
    // cell1 to cell2 whichever lies further left.
    auto viaColumn = [&](int b) {
        way.count = 4;
        way.corner1 = Cell(cell1.row, b);
        way.corner2 = Cell(cell2.row, b);
        return way;
    };
    auto viaRow = [&](int a) {
        way.count = 4;
        way.corner1 = Cell(a, cell1.col);
        way.corner2 = Cell(a, cell2.col);
        return way;
    };
    if (const int b = CoreGame::CheckRectX(matrix, cell1, cell2); b != -1) {
        return viaColumn(b);
    }
    if (const int a = CoreGame::CheckRectY(matrix, cell1, cell2); a != -1) {
        return viaRow(a);
    }
    int b = CoreGame::CheckMoreLineX(matrix, cell1, cell2, 1);
    if (b == -1) {
        b = CoreGame::CheckMoreLineX(matrix, cell1, cell2, -1);
    }
    // Column 0, on the empty ring, is a valid result, so only -1 may be taken as a miss.
    if (b != -1) {
        return viaColumn(b);
    }
    int a = CoreGame::CheckMoreLineY(matrix, cell1, cell2, 1);
    if (a == -1) {
        a = CoreGame::CheckMoreLineY(matrix, cell1, cell2, -1);
    }
    if (a != -1) {
        return viaRow(a);
    }
    return way;
}

}  // namespace board_detail

std::vector<Cell> CoreGame::GetWayBetweenTwoCell(const BoardMatrix& matrix, Cell cell1, Cell cell2) {
    const board_detail::Way way = board_detail::FindWay(matrix, cell1, cell2);
    if (way.count == 2) {
        return {cell1, cell2};
    }
    if (way.count == 4) {
        return {cell1, way.corner1, way.corner2, cell2};
    }
    return {};
}

bool CoreGame::CanConnect(const BoardMatrix& matrix, Cell cell1, Cell cell2) {
    return board_detail::FindWay(matrix, cell1, cell2).count != 0;
}
