#include "board/cell.hpp"

#include <ostream>

std::string Cell::ToString() const {
    return "(" + std::to_string(row) + "," + std::to_string(col) + ")";
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << cell.ToString();
}
