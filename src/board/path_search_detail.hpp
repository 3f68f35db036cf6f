#pragma once

// Internal to the board engine: the path search without its result list, shared by
// GetWayBetweenTwoCell and the pair scan.

#include "board/board_matrix.hpp"
#include "board/cell.hpp"

namespace board_detail {

struct Way {
    int count = 0;  // 0: no path; 2: straight; 4: through corner1 and corner2.
    Cell corner1;
    Cell corner2;
};

Way FindWay(const BoardMatrix& matrix, Cell cell1, Cell cell2);

}  // namespace board_detail
