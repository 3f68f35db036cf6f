// Scenarios of the board view on the null backend: layout, press rules, selection, the removal
// routine frame by frame, the redraw of each gravity rule, hints, shuffle and the countdown.

#include <cmath>
#include <set>

#include "dialogs/toast.hpp"
#include "game/time_mode_manager.hpp"
#include "host/tween.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/rect_transform.hpp"
#include "play_test_support.hpp"

namespace {

using play_test::Board;
using play_test::PlayFixture;

// Starts on a board dealt by a plain GameManager, which a test can swap for a small known one
// through Place. The hint offer needs a TimeModeManager, so its test does not derive from this
// class.
class MapUITest : public PlayFixture {
protected:
    void SetUp() override { StartGame<GameManager>(); }

    // Normal board (7 x 12): a pair of face 5 side by side at (1,1)-(1,2), faces 6 and 7 apart.
    void PlaceSmallBoard() { Place(Board(7, 12, {{1, 1, 5}, {1, 2, 5}, {3, 3, 6}, {3, 6, 7}, {5, 9, 6}, {5, 10, 7}})); }
    int Frame() const { return host::Time::frameCount(); }
};

TEST_F(MapUITest, LaysOutOneTilePerInnerCellAtTheCellCentres) {
    // Camera half-height 5 on a 720 x 1280 window: the board's area is the view's width, W = 10 *
    // 0.5625, ring included, so the ring stays on screen. The Normal board's cells would be far
    // higher than wide; they keep a tile's 3:4 instead, centred on the view.
    const float W = 10.0f * 0.5625f;
    // W = 5.625 is shared by 12 columns, ten inner and two of the ring: a cell is 0.46875 wide
    // and, at 3:4, 0.625 high.
    EXPECT_FLOAT_EQ(view_->cellWidth, W / 12.0f);
    EXPECT_FLOAT_EQ(view_->cellHeight, W / 12.0f / 0.75f);
    // minXPos and minYPos are the centres of column 0 and row 0, not the board's corner: with 12
    // columns the outer centres lie 5.5 cells from the middle, with 7 rows 3 cells.
    EXPECT_FLOAT_EQ(view_->minXPos, -view_->cellWidth * 5.5f);
    EXPECT_FLOAT_EQ(view_->minYPos, -view_->cellHeight * 3.0f);
    // One tile for each of the 5 x 10 inner cells. Ring cells have none, so FindTile gives null
    // for them.
    EXPECT_EQ(view_->cells.size(), 50u);
    EXPECT_EQ(view_->FindTile(Cell(0, 3)), nullptr);
    EXPECT_EQ(view_->FindTile(Cell(3, 11)), nullptr);

    engine_.StepSeconds(TileFeedback::kDealSeconds + 0.05);  // the board has been dealt in
    const MapUI::Tile& tile = TileAt(4, 7);
    EXPECT_EQ(tile.object->name(), "4_7");
    const host::Vec3 p = tile.object->transform().position();
    // For (4,7) this is x = -2.578125 + 3.28125 = 0.703125 and y = -1.875 + 2.5 = 0.625. Rows
    // count upwards.
    EXPECT_FLOAT_EQ(p.x, view_->minXPos + 7 * view_->cellWidth);
    EXPECT_FLOAT_EQ(p.y, view_->minYPos + 4 * view_->cellHeight);
    // Row * 12 - column, 41 here. Inner columns run from 1 to 10, so no two tiles share a depth.
    EXPECT_FLOAT_EQ(p.z, 4.0f * 12 - 7);
    // Square face and backing art: the backing takes 94 % of the cell each way (the cell's
    // shape), the face 96 % of its narrower side.
    const host::Vec3 s = tile.object->transform().localScale();
    EXPECT_FLOAT_EQ(s.x, 0.96f * 0.94f * view_->cellWidth);
    EXPECT_FLOAT_EQ(s.y, s.x);
    // The tile's own scale is the face's size, so the backing is measured by lossyScale, which
    // includes the scales of its parents.
    EXPECT_FLOAT_EQ(tile.backing->gameObject()->transform().lossyScale().x, 0.94f * view_->cellWidth);
    EXPECT_FLOAT_EQ(tile.backing->gameObject()->transform().lossyScale().y, 0.94f * view_->cellHeight);
    // Every tile mirrors the generated board.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 10; ++c) {
            EXPECT_EQ(FaceAt(r, c), (*manager_->matrix)(r, c));
            EXPECT_EQ(Shown(r, c), (*manager_->matrix)(r, c) > 0);
        }
    // Hint markers cover one cell, as the backing does.
    EXPECT_FLOAT_EQ(view_->firstTarget->transform().localScale().x, view_->cellWidth);
    EXPECT_FLOAT_EQ(view_->firstTarget->transform().localScale().y, view_->cellHeight);
}

TEST_F(MapUITest, FacesAbove18AreFoldedIntoTheBoardAndTheTiles) {
    // Faces wrap in steps of 18 and start at 1, not 0: 19 becomes 1, 30 becomes 12, and 18 stays
    // as it is. The matrix holds the folded number too, so board and tiles agree.
    Place(Board(7, 12, {{1, 1, 19}, {1, 2, 30}, {2, 2, 18}}));
    EXPECT_EQ((*manager_->matrix)(1, 1), 1);
    EXPECT_EQ((*manager_->matrix)(1, 2), 12);
    EXPECT_EQ((*manager_->matrix)(2, 2), 18);
    EXPECT_EQ(FaceAt(1, 2), 12);
    EXPECT_EQ(TileAt(1, 2).face->sprite()->name, "a/12");
}

TEST_F(MapUITest, PressesOffTheInnerCellsChangeNothing) {
    PlaceSmallBoard();
    const float w = view_->cellWidth, h = view_->cellHeight;
    const host::Vec2 inner00 = ScreenOf(Cell(1, 1));
    // Turns world lengths into pixels. With 1280 pixels for 10 units it is 128, so a cell is 60 x
    // 80 pixels and 0.51 of a cell from the centre is just past the edge, inside the ring. Screen
    // y grows downwards, so adding to it moves towards row 0.
    const float ppu = camera_->pixelsPerUnit();
    const struct {
        const char* what;
        host::Vec2 screen;
    } presses[] = {
        {"border row 0", ScreenOf(Cell(0, 4))},
        {"border column 0", ScreenOf(Cell(3, 0))},
        {"border row 6", ScreenOf(Cell(6, 4))},
        {"border column 11", ScreenOf(Cell(3, 11))},
        {"left half-cell edge", {inner00.x - 0.51f * w * ppu, inner00.y}},
        {"lower half-cell edge", {inner00.x, inner00.y + 0.51f * h * ppu}},
        {"far outside", {5.0f, 5.0f}},
    };
    for (const auto& press : presses) {
        TapScreen(press.screen);
        EXPECT_FALSE(view_->firstSelectCell.has_value()) << press.what;
        EXPECT_FALSE(view_->imageTarget->activeSelf()) << press.what;
    }
    EXPECT_EQ(Played("click"), 0);
}

TEST_F(MapUITest, PressesCountOnlyInEnterLevelWhileNotPaused) {
    PlaceSmallBoard();
    // The state is still EnterLevel here, so the pause flag alone blocks the press; below, the
    // flag is clear and the state alone blocks it.
    manager_->isPause = true;
    TapCell(1, 1);
    EXPECT_FALSE(view_->firstSelectCell.has_value());
    manager_->isPause = false;
    manager_->RequestState(GameState::EndLevel);
    TapCell(1, 1);
    EXPECT_FALSE(view_->firstSelectCell.has_value());
    manager_->RequestState(GameState::EnterLevel);
    TapCell(1, 1);
    EXPECT_EQ(view_->firstSelectCell, Cell(1, 1));
}

TEST_F(MapUITest, PressingTheSelectedTileAgainClearsTheSelection) {
    PlaceSmallBoard();
    TapCell(3, 3);
    EXPECT_EQ(TintAt(3, 3), view_->colorPress);
    // A tile has the same face as itself, so a repeated press has to be told apart from a pair.
    // Clearing the selection plays no second click.
    TapCell(3, 3);
    EXPECT_EQ(view_->firstSelectCell, std::nullopt);
    EXPECT_TRUE(Shown(3, 3));
    EXPECT_EQ(TintAt(3, 3), host::Color::White());
    EXPECT_FALSE(view_->imageTarget->activeSelf());
    EXPECT_EQ(Played("click"), 1);
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    TapCell(3, 3);  // and a third press selects it anew
    EXPECT_EQ(view_->firstSelectCell, Cell(3, 3));
}

TEST_F(MapUITest, ASecondPressOnAnotherFaceBecomesTheOnlySelection) {
    PlaceSmallBoard();
    TapCell(3, 3);  // face 6
    TapCell(3, 6);  // face 7
    EXPECT_EQ(view_->firstSelectCell, Cell(3, 6));
    EXPECT_EQ(TintAt(3, 3), host::Color::White());
    EXPECT_EQ(TintAt(3, 6), view_->colorPress);
    EXPECT_TRUE(Shown(3, 3));
    EXPECT_TRUE(Shown(3, 6));
}

TEST_F(MapUITest, EqualFacesWithoutAPathDoNotPair) {
    // Face 4 at (2,2) walled in by faces 8 and 9 on every side; its twin at (4,8).
    Place(Board(7, 12, {{2, 2, 4}, {1, 2, 8}, {3, 2, 8}, {2, 1, 9}, {2, 3, 9}, {4, 8, 4}}));
    TapCell(2, 2);
    // The faces match, so the missing path alone refuses the pair. The outcome is that of two
    // different faces: the later press becomes the selection and the matrix is untouched.
    TapCell(4, 8);
    EXPECT_EQ(view_->firstSelectCell, Cell(4, 8));
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ((*manager_->matrix)(2, 2), 4);
    EXPECT_EQ(TintAt(2, 2), host::Color::White());
}

TEST_F(MapUITest, AFirstPressOnAnEmptyCellSelectsItSilently) {
    PlaceSmallBoard();
    // The cell is recorded as the selection, but without marker or sound. The next press on a tile
    // replaces it and does not try to pair with it.
    TapCell(2, 5);
    EXPECT_EQ(view_->firstSelectCell, Cell(2, 5));
    EXPECT_FALSE(view_->imageTarget->activeSelf());
    EXPECT_EQ(Played("click"), 0);
    TapCell(1, 1);
    EXPECT_EQ(view_->firstSelectCell, Cell(1, 1));
    EXPECT_TRUE(view_->imageTarget->activeSelf());
    EXPECT_EQ(Played("click"), 1);
}

TEST_F(MapUITest, TheRemovalRoutineRunsFrameByFrame) {
    PlaceSmallBoard();
    // The deal animates the tiles too, and the IsTweening checks below could not tell it from the
    // spin.
    engine_.StepSeconds(TileFeedback::kDealSeconds + 0.05);  // dealt in
    const int pairsBefore = manager_->pairNum;
    TapCell(1, 1);
    TapCell(1, 2);
    const int tapFrame = Frame();
    // At once: Matching, the matrix already changed, the path drawn through both centres.
    EXPECT_EQ(manager_->CurrentState(), GameState::Matching);
    EXPECT_EQ((*manager_->matrix)(1, 1), 0);
    EXPECT_EQ(manager_->pairNum, pairsBefore - 1);
    ASSERT_TRUE(view_->line->gameObject()->activeSelf());
    EXPECT_EQ(view_->line->positions(), (std::vector<host::Vec3>{view_->cellsPos[1][1], view_->cellsPos[1][2]}));
    EXPECT_EQ(view_->line->sortingLayerName(), "Foreground");
    EXPECT_FLOAT_EQ(view_->line->startWidth(), 0.15f);
    // The tiles stay visible and tinted although their cells are already 0 in the matrix; the view
    // catches up only when the routine hides them.
    EXPECT_TRUE(Shown(1, 1));
    EXPECT_EQ(TintAt(1, 1), view_->colorPress);

    // 0.05 s later the spin starts.
    engine_.StepFrames(2);
    // A frame is 1/60 s, so 0.05 s is three frames: after two the spin has not begun.
    EXPECT_FALSE(host::Tween::IsTweening(TileAt(1, 1).object));
    engine_.Step();
    EXPECT_TRUE(host::Tween::IsTweening(TileAt(1, 1).object));
    EXPECT_TRUE(host::Tween::IsTweening(TileAt(1, 2).object));

    // 0.2 s after that: path, tiles and markers vanish with the scoring sound.
    engine_.StepFrames(11);
    // 0.2 s is twelve frames; after eleven the tiles are still on screen and no score has sounded.
    EXPECT_TRUE(Shown(1, 1));
    EXPECT_EQ(Played("getScore"), 0);
    engine_.Step();
    EXPECT_FALSE(Shown(1, 1));
    EXPECT_FALSE(Shown(1, 2));
    EXPECT_FALSE(view_->line->gameObject()->activeSelf());
    EXPECT_FALSE(view_->imageTarget->activeSelf());
    EXPECT_EQ(Played("getScore"), 1);
    EXPECT_EQ(Frame() - tapFrame, 15);

    // Redraw, selection cleared, then back to EnterLevel on the third frame.
    engine_.StepFrames(2);
    EXPECT_FALSE(view_->firstSelectCell.has_value());
    EXPECT_EQ(TintAt(1, 1), host::Color::White());
    EXPECT_EQ(manager_->CurrentState(), GameState::Matching);
    // TapCell itself steps one frame, the eighteenth (15 + 2 + 1). The press is handled while the
    // state is still Matching and is dropped; later in the same frame the routine returns to
    // EnterLevel.
    TapCell(3, 3);  // ignored: still Matching
    EXPECT_FALSE(view_->firstSelectCell.has_value());
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    EXPECT_EQ(Frame() - tapFrame, 18);
    EXPECT_FALSE(view_->removing());
}

// Which lines a removal redraws, per gravity rule. The pair sits at (2,2) and (4,5): different
// rows and different columns. Every tile is marked with a 45-degree turn beforehand; a redrawn
// tile is turned back to 0 and shows the matrix.
struct RedrawCase {
    GameStrategy strategy;
    // Whole rows and columns: a tile counts as redrawn if its row or its column is listed.
    std::set<int> rows;
    std::set<int> cols;
};

class MapUIRedrawTest : public MapUITest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(MapUIRedrawTest, RedrawsTheLinesTheRuleMayHaveMoved) {
    const RedrawCase& expected = GetParam();
    // Besides the pair of 9s, rows 2 and 4 and columns 2 and 5 each hold another tile, so no line
    // that a rule may touch is left empty by the removal. The 6s in column 10 lie off all of those
    // lines.
    Place(Board(7, 12, {{2, 2, 9}, {4, 5, 9}, {2, 8, 3}, {4, 9, 3}, {5, 2, 4}, {1, 5, 4}, {1, 10, 6}, {5, 10, 6}}),
          expected.strategy);
    for (auto& [id, tile] : view_->cells) tile.object->transform().SetLocalEulerAngles({0, 0, 45});
    TapCell(2, 2);
    TapCell(4, 5);
    ASSERT_EQ(manager_->CurrentState(), GameState::Matching);
    engine_.StepFrames(30);  // path, spin, redraw and the slide of the moved tiles
    ASSERT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const bool redrawn = expected.rows.count(r) || expected.cols.count(c);
            const MapUI::Tile& tile = TileAt(r, c);
            const float angle = tile.object->transform().localEulerAngles().z;
            if (redrawn) {
                EXPECT_FLOAT_EQ(angle, 0.0f) << r << "," << c;
                EXPECT_EQ(tile.info->type, (*manager_->matrix)(r, c)) << r << "," << c;
                EXPECT_EQ(tile.object->activeSelf(), (*manager_->matrix)(r, c) > 0) << r << "," << c;
            } else {
                // Every rule but Normal lists a line through both removed cells, so only Normal
                // brings the pair here. Its hidden tiles keep the angle at which the spin ended,
                // 90, while the other tiles keep the 45 of the mark.
                const bool removed = (r == 2 && c == 2) || (r == 4 && c == 5);
                EXPECT_FLOAT_EQ(angle, removed ? 90.0f : 45.0f) << r << "," << c;
            }
        }
    }
}

// Sideways rules list the pair's rows, up and down rules its columns. Normal moves nothing and so
// redraws nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, MapUIRedrawTest,
    ::testing::Values(RedrawCase{GameStrategy::Normal, {}, {}}, RedrawCase{GameStrategy::Left, {2, 4}, {}},
                      RedrawCase{GameStrategy::Right, {2, 4}, {}}, RedrawCase{GameStrategy::LeftAndRight, {2, 4}, {}},
                      RedrawCase{GameStrategy::XCenter, {2, 4}, {}}, RedrawCase{GameStrategy::Bottom, {}, {2, 5}},
                      RedrawCase{GameStrategy::Top, {}, {2, 5}}, RedrawCase{GameStrategy::TopAndBottom, {}, {2, 5}},
                      RedrawCase{GameStrategy::YCenter, {}, {2, 5}}));

TEST_F(MapUITest, AHintShowsTheAvailablePairOnceUntilTheNextRemoval) {
    PlaceSmallBoard();
    ASSERT_FALSE(manager_->currentPairCellIds.empty());
    manager_->SetSearchNum(3);
    view_->SearchPair();
    // The second call finds a hint already on show and spends nothing: 3 items become 2, not 1.
    view_->SearchPair();
    EXPECT_EQ(manager_->searchNum, 2);
    EXPECT_TRUE(view_->hasHint);
    const auto [a, b] = *manager_->currentPairCellIds.begin();
    const Cell first = BaseUtil::GetCellById(a, 0, 12), second = BaseUtil::GetCellById(b, 0, 12);
    ASSERT_TRUE(view_->firstTarget->activeSelf());
    EXPECT_FLOAT_EQ(view_->firstTarget->transform().position().x, view_->cellsPos[first.row][first.col].x);
    EXPECT_FLOAT_EQ(view_->secondTarget->transform().position().y, view_->cellsPos[second.row][second.col].y);
    EXPECT_TRUE(host::Tween::IsTweening(view_->firstTarget.get()));

    // Pressing the hinted pair removes it. The routine takes 18 frames after the second press, so
    // 20 are enough for the markers to go.
    TapCell(first.row, first.col);
    TapCell(second.row, second.col);
    engine_.StepFrames(20);
    EXPECT_FALSE(view_->hasHint);
    EXPECT_FALSE(view_->firstTarget->activeSelf());
    EXPECT_FALSE(view_->secondTarget->activeSelf());
}

TEST_F(MapUITest, AHintWithoutHintItemsSaysWhyOutsideTheTimeMode) {
    PlaceSmallBoard();
    manager_->SetSearchNum(0);
    view_->SearchPair();
    EXPECT_FALSE(view_->hasHint);
    ASSERT_NE(dialogs::Toast::Showing(), nullptr);
    EXPECT_EQ(dialogs::Toast::Showing()->text(), MapUI::kNoHintsToast);
    engine_.StepSeconds(dialogs::Toast::kSeconds + 0.1);
    EXPECT_EQ(dialogs::Toast::Showing(), nullptr);
}

TEST_F(MapUITest, AHintWithNoKnownPairSpendsNothing) {
    PlaceSmallBoard();
    // Items are in stock, so only the missing pair stops the hint. No item may be taken before a
    // pair is known.
    manager_->currentPairCellIds.clear();
    manager_->SetSearchNum(3);
    view_->SearchPair();
    EXPECT_EQ(manager_->searchNum, 3);
    EXPECT_FALSE(view_->hasHint);
    EXPECT_FALSE(view_->firstTarget->activeSelf());
}

TEST_F(MapUITest, AShuffleSpendsAnItemAndKeepsTheTilesInStepWithTheBoard) {
    manager_->SetShuffeNum(0);
    const BoardMatrix before = *manager_->matrix;
    view_->Shuffe();
    EXPECT_EQ(*manager_->matrix, before);
    EXPECT_EQ(manager_->ShuffeNum(), 0);
    ASSERT_NE(dialogs::Toast::Showing(), nullptr);  // says why
    EXPECT_EQ(dialogs::Toast::Showing()->text(), MapUI::kNoShufflesToast);

    manager_->SetShuffeNum(1);
    view_->Shuffe();
    EXPECT_EQ(manager_->ShuffeNum(), 0);
    EXPECT_NE(*manager_->matrix, before);
    // The view has to refresh its tiles after the matrix changes, or they would show faces that
    // the board no longer has there.
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 10; ++c) EXPECT_EQ(FaceAt(r, c), (*manager_->matrix)(r, c));
}

TEST_F(MapUITest, TheCountdownShowsMinutesAndSecondsAndFillsTheBar) {
    // Seconds are cut, not rounded: 125.7 gives 2 * 60 + 5, so 02:05 and not 02:06. The bar takes
    // the fraction passed in and does not work it out from remainTime.
    manager_->remainTime = 125.7f;
    view_->UpdateCountDownBar(0.25f);
    EXPECT_EQ(topBar_->countdownText->text(), "02:05");
    EXPECT_FLOAT_EQ(topBar_->countDownBar->fillAmount(), 0.25f);
    // The last ten seconds: red and pulsing; time put back: as before.
    const host::Color normal = topBar_->countdownText->color();
    EXPECT_FALSE(host::Tween::IsTweening(topBar_->countdownText->gameObject()));
    manager_->remainTime = 9.5f;
    view_->UpdateCountDownBar(0.1f);
    EXPECT_EQ(topBar_->countdownText->text(), "00:09");
    EXPECT_EQ(topBar_->countdownText->color(), TopBarTexts::kUrgentColor);
    EXPECT_TRUE(host::Tween::IsTweening(topBar_->countdownText->gameObject()));
    manager_->remainTime = 39.0f;
    view_->UpdateCountDownBar(0.4f);
    EXPECT_EQ(topBar_->countdownText->color(), normal);
    EXPECT_FALSE(host::Tween::IsTweening(topBar_->countdownText->gameObject()));
    topBar_->countdownText = nullptr;
    view_->UpdateCountDownBar(0.5f);
    EXPECT_FLOAT_EQ(topBar_->countDownBar->fillAmount(), 0.5f);
}

TEST_F(MapUITest, PressesOnTheScreenUIDoNotReachTheBoard) {
    PlaceSmallBoard();
    auto* canvas = host::GameObject::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    auto* button = host::GameObject::Create("Button", canvas);
    auto* rect = button->AddComponent<host::RectTransform>();
    const host::Vec2 at = ScreenOf(Cell(3, 3));
    // The button is anchored to the lower left corner and canvas y grows upwards, while screen y
    // grows downwards from the top of the 1280-pixel window, hence 1280 - y. Its 40 x 40 pixels
    // lie inside the 60 x 80 of the cell.
    rect->Place({0, 0}, {0.5f, 0.5f}, {at.x, 1280.0f - at.y}, {40, 40});
    button->AddComponent<host::Image>();
    TapCell(3, 3);
    EXPECT_FALSE(view_->firstSelectCell.has_value());
    button->SetActive(false);
    TapCell(3, 3);
    EXPECT_EQ(view_->firstSelectCell, Cell(3, 3));
}

TEST_F(MapUITest, WithoutAClockTheBarShowsThePairsClearedOnTheLevel) {
    auto* progress = host::GameObject::Create("Progress")->AddComponent<host::Text>();
    topBar_->progressText = host::Handle<host::Text>(progress);
    // Set before the board is placed, because placing it is what writes the progress.
    topBar_->pairsProgress = true;
    PlaceSmallBoard();
    // The 50 inner cells make 25 pairs. The six tiles placed are 3 of them, so 22 count as cleared
    // and the bar stands at 0.88.
    EXPECT_FLOAT_EQ(topBar_->countDownBar->fillAmount(), 22.0f / 25.0f);  // 3 pairs left of 25
    EXPECT_EQ(progress->text(), "22 / 25");
    TapCell(1, 1);
    TapCell(1, 2);
    // The count rises with the second press, together with the matrix, without waiting for the
    // tiles to vanish.
    EXPECT_EQ(progress->text(), "23 / 25");
    view_->UpdateCountDownBar(1.0f);  // what a clock would report is not shown
    EXPECT_FLOAT_EQ(topBar_->countDownBar->fillAmount(), 23.0f / 25.0f);
}

TEST_F(MapUITest, ShowsLevelAndScoreForEveryNewBoard) {
    EXPECT_EQ(topBar_->LevelText->text(), "Level 1 of 5");
    manager_->level = 3;
    manager_->score = 42;
    PlaceSmallBoard();
    EXPECT_EQ(topBar_->LevelText->text(), "Level 3 of 5");
    EXPECT_EQ(topBar_->ScoreText->text(), "42");
}

// The Time mode's hint offer opens when no hint item is left, and nothing is spent.
class MapUIHintOfferTest : public PlayFixture {};

TEST_F(MapUIHintOfferTest, NoHintItemsOpenTheOffer) {
    CreateBoardView();
    auto* offer = host::GameObject::Create("SearchPopups");
    offer->SetActive(false);
    auto* managerObject = host::GameObject::Create("GameManager");
    // Built by hand in place of StartGame, so that the view and the offer are wired before
    // Initialize runs.
    auto* time = managerObject->AddComponent<TimeModeManager>();
    time->mapUI = view_;
    time->SearchPopups = host::Handle<host::GameObject>(offer);
    manager_ = time;
    time->Initialize(play_test::Options(GameMode::Time, DifficultLevel::Normal), nullptr);
    time->SetSearchNum(0);
    view_->SearchPair();
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(dialogs::Toast::Showing(), nullptr);  // the offer says it
    EXPECT_EQ(time->searchNum, 0);
    EXPECT_FALSE(view_->hasHint);
}

}  // namespace
