/*
 * Turns a flat stored array into a board matrix, or refuses it with a reason. The dimensions and
 * the length are checked first, then each cell as it is copied, then the count of each face, and
 * last whether any two tiles can pair. The first failure ends the work, so the caller gets either
 * a whole board or nothing.
 */
#include "game/saved_board.hpp"

#include <map>

#include "board/board_reshuffle.hpp"
#include "board/consts.hpp"

namespace {

// `why` may be null, in which case the reason is dropped.
std::optional<RestoredBoard> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

std::string At(int r, int c) {
    std::string text = "(";
    text += std::to_string(r);
    text += ',';
    text += std::to_string(c);
    text += ')';
    return text;
}

}  // namespace

std::optional<RestoredBoard> RestoreSavedBoard(std::span<const std::int32_t> values, int rows, int cols,
                                               std::string* why) {
    // Below 3 x 3 there is no cell inside the border ring; refusing here also keeps negative sizes
    // out of the unsigned product below.
    if (rows < 3 || cols < 3) return Refuse(why, "board size " + std::to_string(rows) + " x " + std::to_string(cols));
    const std::size_t expected = static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols);
    if (values.size() != expected) {
        return Refuse(why, "stored matrix has " + std::to_string(values.size()) + " values, a " + std::to_string(rows) +
                               " x " + std::to_string(cols) + " board needs " + std::to_string(expected));
    }
    constexpr std::int32_t kLargestFace = Consts::tileKindNum - 2;
    RestoredBoard out{BoardMatrix(rows, cols), 0};
    std::map<std::int32_t, int> counts;
    int tiles = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::int32_t v =
                values[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)];
            const bool border = r == 0 || c == 0 || r == rows - 1 || c == cols - 1;
            if (border && v != 0) return Refuse(why, "border cell " + At(r, c) + " holds " + std::to_string(v));
            if (v < 0 || v > kLargestFace) {
                return Refuse(why, "cell " + At(r, c) + " holds " + std::to_string(v) + ", not a face");
            }
            if (v > 0) {
                ++counts[v];
                ++tiles;
            }
            out.matrix(r, c) = v;
        }
    }
    // Even counts make the halving at the end exact: one face four times and another twice give 6
    // tiles and 3 pairs.
    for (const auto& [face, n] : counts) {
        if (n % 2 != 0) {
            return Refuse(why, "face " + std::to_string(face) + " occurs " + std::to_string(n) + " times");
        }
    }
    // An empty board is the cleared board of a game left at the level-complete panel; it is
    // returned with no pairs and the caller moves on to the next level.
    if (tiles > 0 && !BoardReshuffle::CanEverPair(out.matrix)) return Refuse(why, "no two tiles can ever pair");
    out.pairNum = tiles / 2;
    return out;
}
