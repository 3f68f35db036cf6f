#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "board/base_util.hpp"
#include "board/consts.hpp"
#include "board/core_game.hpp"
#include "board_test_support.hpp"

using board_test::Board;

namespace {

// Answers face draws (bound tileKindNum - 2) from a script and every other draw with 0, so a
// test can dictate the faces while cells are taken from the front of the free list.
class ScriptedFaces : public IRandom {
public:
    explicit ScriptedFaces(std::deque<int> faces) : faces_(std::move(faces)) {}
    int Next(int maxExclusive) override {
        if (maxExclusive != Consts::tileKindNum - 2) {
            return 0;
        }
        const int v = faces_.front();
        faces_.pop_front();
        return v;
    }
    std::deque<int> faces_;
};

std::map<int32_t, int> FaceCounts(const BoardMatrix& m) {
    std::map<int32_t, int> counts;
    for (int r = 1; r < m.rows() - 1; ++r) {
        for (int c = 1; c < m.cols() - 1; ++c) {
            ++counts[m(r, c)];
        }
    }
    return counts;
}

TEST(CreateMatrix, FillsBothBoardSizesWithCappedEvenFaces) {
    struct Size {
        int rows, cols;
    };
    for (const Size size : {Size{7, 12}, Size{12, 10}}) {
        for (uint64_t seed = 0; seed < 50; ++seed) {
            SeededRandom random(seed);
            const BoardMatrix m = CoreGame::CreateMatrix(size.rows, size.cols, random);
            ASSERT_EQ(m.rows(), size.rows);
            ASSERT_EQ(m.cols(), size.cols);
            for (int r = 0; r < m.rows(); ++r) {
                for (int c = 0; c < m.cols(); ++c) {
                    if (!m.IsInner(r, c)) {
                        ASSERT_EQ(m(r, c), 0) << "border " << r << "," << c;
                    }
                }
            }
            for (const auto& [face, count] : FaceCounts(m)) {
                ASSERT_GE(face, 1);
                ASSERT_LE(face, Consts::tileKindNum - 2);
                ASSERT_LE(count, Consts::tileKindNum / 4) << "face " << face;
                ASSERT_EQ(count % 2, 0) << "face " << face;
            }
        }
    }
}

TEST(CreateMatrix, SameSeedSameBoardAndSeedsDiffer) {
    SeededRandom a(7);
    SeededRandom b(7);
    SeededRandom c(8);
    const BoardMatrix first = CoreGame::CreateMatrix(12, 10, a);
    EXPECT_EQ(first, CoreGame::CreateMatrix(12, 10, b));
    EXPECT_NE(first, CoreGame::CreateMatrix(12, 10, c));
}

TEST(CreateMatrix, RejectedDrawPlacesNothingAndCellsComeFromTheFreeList) {
    // 3 x 6 inner cells = 9 pairs. The fifth draw of face 1 is over the cap and is drawn again.
    ScriptedFaces random({0, 0, 0, 0, 0, 1, 1, 1, 1, 2});
    const BoardMatrix m = CoreGame::CreateMatrix(5, 8, random);
    EXPECT_EQ(board_test::Picture(m), "AAAAAA\nAABBBB\nBBBBCC\n");
    EXPECT_TRUE(random.faces_.empty());
}

TEST(CreateMatrix, OddInnerCountLeavesOneCellEmpty) {
    SeededRandom random(3);
    const BoardMatrix m = CoreGame::CreateMatrix(5, 5, random);  // 9 inner cells
    EXPECT_EQ(FaceCounts(m)[0], 1);
}

TEST(CreateMatrix, RefusesBoardsItCannotFill) {
    SeededRandom random(1);
    EXPECT_THROW(CoreGame::CreateMatrix(2, 12, random), std::invalid_argument);
    EXPECT_THROW(CoreGame::CreateMatrix(7, 0, random), std::invalid_argument);
    // 16 x 15 inner = 240 cells is the most the per-face cap can fill; one row more cannot end.
    EXPECT_NO_THROW(CoreGame::CreateMatrix(18, 17, random));
    EXPECT_THROW(CoreGame::CreateMatrix(19, 17, random), std::invalid_argument);
}

TEST(GetAvailablePair, FindsTheFirstTileWithAPartnerAndItsFirstPartner) {
    struct Case {
        std::vector<std::string> board;
        std::map<int32_t, int32_t> expected;  // ids on the board's column count
    };
    const std::vector<Case> cases = {
        // Only two tiles: keyed by the one first in row-major order.
        {{"....", "...A", "A..."}, {{10, 13}}},
        // The A's cannot join and C is single; B at (1,3) joins both (2,4) and (3,3), and
        // (2,4) comes first in row-major order.
        {{"ACB.", "D..B", "E.BA"}, {{3, 10}}},
        // The two A's need three turns; every other face is single.
        {{"A.BC", "D..E", "FG.A"}, {}},
        {{"AB", "BA"}, {}},
        {{"...."}, {}},
    };
    for (const Case& tc : cases) {
        const BoardMatrix m = Board(tc.board);
        EXPECT_EQ(CoreGame::GetAvailablePair(m), tc.expected) << board_test::Picture(m);
    }
}

TEST(GetAvailablePair, AgreesWithTheReferenceScanOnRandomBoards) {
    struct Size {
        int rows, cols;
    };
    int found = 0;
    int stuck = 0;
    for (const Size size : {Size{7, 12}, Size{12, 10}}) {
        const int pairs = (size.rows - 2) * (size.cols - 2) / 2;
        for (uint64_t seed = 0; seed < 80; ++seed) {
            const BoardMatrix m =
                board_test::MidGameBoard(size.rows, size.cols, static_cast<int>(seed * 7) % (pairs + 1), seed);
            const auto pair = CoreGame::GetAvailablePair(m);
            ASSERT_EQ(pair, board_test::ReferencePair(m)) << board_test::Picture(m);
            (pair.empty() ? stuck : found) += 1;
        }
    }
    EXPECT_GT(found, 100);
    EXPECT_GT(stuck, 0);
}

}  // namespace
