#include "board/cell.hpp"

#include <ostream>

std::string Cell::ToString() const {
    // Appended piece by piece: chained operator+ on temporaries trips a false -Wrestrict
    // warning in optimised GCC 12 builds.
    std::string text = "(";
    text += std::to_string(row);
    text += ',';
    text += std::to_string(col);
    text += ')';
    return text;
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) { return out << cell.ToString(); }
