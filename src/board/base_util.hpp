#pragma once

#include <cstdint>

#include "board/cell.hpp"

// Cell ids: one integer per board coordinate, id = (row - 1) * colNum + col, where colNum is
// the column count of the matrix with its border. The two conversions are inverse to each other
// on every inner cell. `rowNum` is part of the signature for symmetry and is not used.
class BaseUtil {
public:
    static int32_t GetCellId(Cell cell, int rowNum, int colNum);
    // Integer division and remainder truncate toward zero. colNum must be positive.
    static Cell GetCellById(int32_t id, int rowNum, int colNum);
};
