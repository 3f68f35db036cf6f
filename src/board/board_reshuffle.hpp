#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "board/board_matrix.hpp"
#include "board/cell.hpp"
#include "board/random_source.hpp"

// The reshuffle of a board: faces are exchanged between occupied cells until a removable pair
// exists. The set of occupied cells and the multiset of faces never change.
class BoardReshuffle {
public:
    // Called for each exchange of the faces at two occupied cells. The callback performs the
    // exchange (the game manager passes its Swap, which also updates the shown tiles); the
    // reshuffle reads the matrix afterwards, so a callback that does not exchange the two values
    // leaves the reshuffle without progress.
    using ExchangeFn = std::function<void(Cell a, Cell b)>;

    // Repeats passes until CoreGame::GetAvailablePair finds a pair, and returns that pair. One
    // pass visits each occupied inner cell A in row-major order, takes the first occupied inner
    // cell B in row-major order that is in a later row or a larger column than A, and exchanges
    // the two with probability 1/2 (one draw of random.Next(2), 0 meaning exchange); a pass sees
    // its own earlier exchanges. At least one pass runs even when the board already has a pair.
    //
    // An empty onExchange exchanges the two values in the matrix directly.
    //
    // Throws std::invalid_argument, before changing anything, for a board whose tiles can never
    // form a pair: fewer than two tiles, or no face held by two tiles. Every other board ends
    // with a pair: the first two tiles in row-major order can always be joined, and the passes
    // can bring any two tiles of one face onto joinable cells.
    static std::map<int32_t, int32_t> Reshuffle(BoardMatrix& matrix, IRandom& random, const ExchangeFn& onExchange);

    // Whether Reshuffle accepts the board (see above).
    static bool CanEverPair(const BoardMatrix& matrix);
};
