/*
 * Converts between cells and integer ids; with 12 columns, (2, 3) becomes 15 and back.
 */
#include "board/base_util.hpp"

int32_t BaseUtil::GetCellId(Cell cell, int /*rowNum*/, int colNum) { return (cell.row - 1) * colNum + cell.col; }

Cell BaseUtil::GetCellById(int32_t id, int /*rowNum*/, int colNum) { return Cell(id / colNum + 1, id % colNum); }
