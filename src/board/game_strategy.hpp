#pragma once

#include <cstdint>
#include <memory>

#include "board/board_matrix.hpp"
#include "board/cell.hpp"

// The gravity rule of a level; the value equals the level number that uses it.
enum class GameStrategy : int32_t {
    Normal = 1,        // nothing moves
    Bottom = 2,        // vertical, toward row 1
    Top = 3,           // vertical, toward row rows - 2
    Left = 4,          // horizontal, toward column 1
    Right = 5,         // horizontal, toward column cols - 2
    LeftAndRight = 6,  // horizontal, each half away from the centre
    TopAndBottom = 7,  // vertical, each half away from the centre
    XCenter = 8,       // horizontal, each half toward the centre
    YCenter = 9,       // vertical, each half toward the centre
};

// A gravity rule: closes the two holes a removed pair leaves. Stateless.
//
// DoPair empties cell1 and cell2 and then, per hole, shifts one run of its row or column by one
// step into the hole and empties the cell at the far end of the run (empty cells inside the run
// move with it; the line is not compacted). Holes are processed cell1 first, except when both
// lie in one line and move toward the same far end: then the hole nearer that end goes first,
// so the second hole has not moved when it is closed.
// Contract with the board view: a horizontal rule changes only the rows of the two cells, a
// vertical rule only their columns, NormalStrategy only the two cells. The border ring is never
// written. cell1 and cell2 must be inner cells (std::out_of_range otherwise) and differ
// (std::invalid_argument otherwise).
class IGameStrategy {
public:
    virtual ~IGameStrategy();
    virtual void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) = 0;
};

class NormalStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Tiles above a hole drop one row toward row 1.
class BottomStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Tiles below a hole rise one row toward row rows - 2.
class TopStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Tiles right of a hole move one column toward column 1.
class LeftStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Tiles left of a hole move one column toward column cols - 2.
class RightStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Columns split at mid = (cols - 2) / 2: the left half (1..mid) gathers at column 1, the right
// half (mid + 1..cols - 2) at column cols - 2. The half is that of the hole's own column.
class LeftAndRightStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Rows split at mid = (rows - 2) / 2: the lower half (1..mid) gathers at row 1, the upper half
// at row rows - 2.
class TopAndBottomStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Columns split as for LeftAndRight; each half gathers at the centre (columns mid and mid + 1).
class XCenterStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

// Rows split as for TopAndBottom; each half gathers at the centre (rows mid and mid + 1).
class YCenterStrategy : public IGameStrategy {
public:
    void DoPair(BoardMatrix& matrix, Cell cell1, Cell cell2) override;
};

class StrategyFactory {
public:
    // A new rule object for values 1..9; nullptr for any other value.
    static std::unique_ptr<IGameStrategy> CreateInstance(GameStrategy strategy);
};
