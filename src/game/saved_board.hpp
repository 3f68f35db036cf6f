#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "board/board_matrix.hpp"

// Rebuilding a saved board from the stored array, with the checks that make it safe to play.
//
// The connection search, the gravity rules and the reshuffle rely on the invariants of a board
// in play: an empty border ring, faces from 1 up, every face an even number of times. A stored
// array that breaks them (a damaged or foreign store, a board of the other size) could send
// them outside the matrix or into an endless reshuffle, so such an array is refused as a whole.
struct RestoredBoard {
    BoardMatrix matrix;
    // Pairs on the board: the tile count / 2, whatever the store says. 0 for a cleared board.
    int pairNum = 0;
};

// The board of `rows` x `cols` held by `values` (row after row, border included), or nothing
// with the reason in `*why`: a length other than rows x cols, a non-zero border cell, a value
// below 0 or above the largest face the generator makes, or a face that occurs an odd number of
// times. A board without any tile is not damage: it is what a game left at the level-complete
// panel stores, and comes back with pairNum 0.
std::optional<RestoredBoard> RestoreSavedBoard(std::span<const std::int32_t> values, int rows, int cols,
                                               std::string* why);
