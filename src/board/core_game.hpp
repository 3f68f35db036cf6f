#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "board/board_matrix.hpp"
#include "board/cell.hpp"
#include "board/consts.hpp"
#include "board/random_source.hpp"

// Stateless board rules: the connection search between two tiles, board generation and the
// search for a removable pair. No operation keeps state; only CreateMatrix makes a matrix, the
// others read the one they are given.
//
// Coordinates: in the line and segment operations an `x` is a row index and a `y` a column
// index. Apart from GetWayBetweenTwoCell (which accepts any cells), the operations expect
// indices inside the matrix and a board whose outer ring is empty.
class CoreGame {
public:
    // The connection path from cell1 to cell2: empty when the two cannot be removed together
    // (an empty cell, different faces, the same cell twice, a cell outside the inner area, or
    // no path of at most three segments through empty cells); [cell1, cell2] for a straight
    // segment; otherwise [cell1, corner1, corner2, cell2], corner1 on cell1's row or column and
    // corner2 on cell2's. A one-turn path lists the corner that coincides with an end cell too.
    // Complete and deterministic: among several paths the first in this order wins: straight,
    // vertical middle segment inside the column range (nearest the left cell first), horizontal
    // middle segment inside the row range (nearest the lower-row cell first), then U-shapes
    // beyond the larger column, before the smaller column, beyond the larger row, before the
    // smaller row, each nearest first. Allocates nothing but the returned list.
    static std::vector<Cell> GetWayBetweenTwoCell(const BoardMatrix& matrix, Cell cell1, Cell cell2);

    // True when every cell of row x strictly between columns y1 and y2 is empty.
    static bool CheckLineX(const BoardMatrix& matrix, int y1, int y2, int x);
    // True when every cell of column y strictly between rows x1 and x2 is empty.
    static bool CheckLineY(const BoardMatrix& matrix, int x1, int x2, int y);
    // The first column, from the left cell's column, of a vertical middle segment within the two
    // cells' column range, or -1.
    static int CheckRectX(const BoardMatrix& matrix, Cell cell1, Cell cell2);
    // The first row, from the lower-row cell's row, of a horizontal middle segment within the two
    // cells' row range, or -1.
    static int CheckRectY(const BoardMatrix& matrix, Cell cell1, Cell cell2);
    // The nearest column of a vertical middle segment outside the column range: type +1 beyond
    // the larger column, -1 before the smaller one. -1 when there is none.
    static int CheckMoreLineX(const BoardMatrix& matrix, Cell cell1, Cell cell2, int type);
    // The nearest row of a horizontal middle segment outside the row range: type +1 beyond the
    // larger row, -1 before the smaller one. -1 when there is none.
    static int CheckMoreLineY(const BoardMatrix& matrix, Cell cell1, Cell cell2, int type);

    // A new row x col board with an empty ring and tiles on every inner cell (one cell stays
    // empty when the inner count is odd). Faces are 1 .. tileKindNum - 2, placed in pairs, at
    // most tileKindNum / 4 tiles per face. Draws from `random` in a fixed order, so a seeded
    // source reproduces the board.
    // Throws std::invalid_argument when row or col is below 3, or when the board needs more
    // pairs than the face cap allows (more than 240 inner cells): the draws could never finish.
    static BoardMatrix CreateMatrix(int row, int col, IRandom& random);
    // The most inner cells CreateMatrix fills: every face (1 .. tileKindNum - 2) at its cap
    // (tileKindNum / 4 tiles), 30 x 8 = 240.
    static constexpr int kMaxFilledCells = 2 * (Consts::tileKindNum - 2) * (Consts::tileKindNum / 4 / 2);

    // The removable pair found first: {id of the first tile in row-major order that has any
    // partner: id of its first partner in row-major order}, ids as BaseUtil::GetCellId with the
    // matrix's column count. Empty when no pair on the board can be removed.
    static std::map<int32_t, int32_t> GetAvailablePair(const BoardMatrix& matrix);

    // Whether the tile at cell2 can be removed with the tile at cell1; the same answer as
    // GetWayBetweenTwoCell being non-empty, without building the path.
    static bool CanConnect(const BoardMatrix& matrix, Cell cell1, Cell cell2);
};
