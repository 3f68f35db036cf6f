#pragma once

#include <cstdint>

// Game constants read by the board rules. They never change at run time.
class Consts {
public:
    // Bounds the face values the generator draws (1 .. tileKindNum - 2) and the per-face
    // cap on a new board (tileKindNum / 4 tiles of one face).
    static constexpr int32_t tileKindNum = 32;
    // The value of a cell that a connection path may pass through.
    static constexpr int32_t NotBarrier = 0;
    // Points that buy one extra shuffle item in Leisure mode.
    static constexpr int32_t neededScoreNumToExchange = 8000;
};
