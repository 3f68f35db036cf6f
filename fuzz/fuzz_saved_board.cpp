// Arbitrary text as the stored board of a save area: decoding must never fail, and a board that
// the rebuild accepts must be one the search, the pair scan and the reshuffle can work on
// without leaving the matrix or looping for ever.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "board/board_reshuffle.hpp"
#include "board/core_game.hpp"
#include "board/random_source.hpp"
#include "game/saved_board.hpp"
#include "game/stored_int_array.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks the board size, the rest is the stored text.
    const bool hard = (data[0] & 1) != 0;
    const int rows = hard ? 12 : 7;
    const int cols = hard ? 10 : 12;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto values = stored_int_array::Decode(text);
    // Whatever decodes must survive a round trip through the writer.
    if (!values.empty() && stored_int_array::Decode(stored_int_array::Encode(values)) != values) std::abort();

    std::string why;
    auto restored = RestoreSavedBoard(values, rows, cols, &why);
    if (!restored) return 0;
    BoardMatrix& m = restored->matrix;
    if (m.rows() != rows || m.cols() != cols) std::abort();
    auto pair = CoreGame::GetAvailablePair(m);
    (void)pair;
    if (BoardReshuffle::CanEverPair(m)) {
        SeededRandom random(size);
        BoardReshuffle::Reshuffle(m, random, {});
        if (CoreGame::GetAvailablePair(m).empty()) std::abort();
    }
    return 0;
}
