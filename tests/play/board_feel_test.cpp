// Scenarios of what the player sees of the board beyond the rules: one theme on the whole
// board, hint markers that stay true after a reshuffle, the reshuffle notice, tile proportions
// at any window shape, the slides and the keyboard cursor.

#include <cmath>

#include "game/leisure_mode_manager.hpp"
#include "game/time_mode_manager.hpp"
#include "host/tween.hpp"
#include "play/summaries.hpp"
#include "play/theme_resource.hpp"
#include "play_test_support.hpp"

namespace {

using play_test::Board;
using play_test::PlayFixture;

// Every tile stands exactly on the centre of its own cell.
void ExpectEveryTileAtItsCell(const MapUI& view) {
    for (int r = 1; r <= view.rowNum - 2; ++r)
        for (int c = 1; c <= view.colNum - 2; ++c) {
            const MapUI::Tile* tile = view.FindTile(Cell(r, c));
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->object->transform().position(), view.PositionOf(Cell(r, c))) << r << "," << c;
        }
}

class BoardFeelTest : public PlayFixture {
protected:
    void SetUp() override { StartGame<GameManager>(); }

    // Every tile shows the sprite of its face in `theme`.
    void ExpectEveryFaceFrom(const Theme& theme) {
        for (const auto& [id, tile] : view_->cells)
            ASSERT_EQ(tile.face->sprite(), theme.GetSprite(tile.info->type)) << tile.object->name();
    }
};

TEST_F(BoardFeelTest, ChoosingAThemeRedrawsEveryTileAndLeavesTheBoardAlone) {
    ThemeResource* themes = ThemeResource::Instance();
    ASSERT_NE(themes, nullptr);
    ExpectEveryFaceFrom(*themes->Item(0));
    const BoardMatrix before = *manager_->matrix;
    themes->SetCurrentTheme(*themes->Item(1));
    engine_.Step();
    ExpectEveryFaceFrom(*themes->Item(1));
    EXPECT_EQ(*manager_->matrix, before);
    // A shuffle after the change swaps faces within the new theme only.
    manager_->SetShuffeNum(1);
    view_->Shuffe();
    engine_.Step();
    ExpectEveryFaceFrom(*themes->Item(1));
}

TEST_F(BoardFeelTest, HintMarkersFollowTheNewPairAfterAShuffleOrGoWithoutOne) {
    Place(BoardMatrix(*manager_->matrix));  // the generated board, with its available pair
    manager_->SetSearchNum(1);
    view_->SearchPair();
    ASSERT_TRUE(view_->hasHint);
    manager_->SetShuffeNum(1);
    view_->Shuffe();
    ASSERT_FALSE(manager_->currentPairCellIds.empty());
    const auto [firstId, secondId] = *manager_->currentPairCellIds.begin();
    const Cell first = BaseUtil::GetCellById(firstId, 0, 12), second = BaseUtil::GetCellById(secondId, 0, 12);
    EXPECT_EQ(FaceAt(first.row, first.col), FaceAt(second.row, second.col));
    for (auto [marker, cell] :
         {std::pair{view_->firstTarget.get(), first}, std::pair{view_->secondTarget.get(), second}}) {
        EXPECT_TRUE(marker->activeSelf());
        EXPECT_FLOAT_EQ(marker->transform().position().x, view_->PositionOf(cell).x);
        EXPECT_FLOAT_EQ(marker->transform().position().y, view_->PositionOf(cell).y);
    }
    EXPECT_TRUE(view_->hasHint);
    EXPECT_EQ(manager_->searchNum, 0);  // following the pair costs nothing

    // A board that can never pair: the hint ends with the reshuffle, and the next one may be asked.
    Place(Board(7, 12, {{1, 1, 5}, {1, 2, 5}}));
    manager_->SetSearchNum(1);
    view_->SearchPair();
    *manager_->matrix = Board(7, 12, {{1, 1, 5}, {1, 2, 6}});
    manager_->ResetMap();
    EXPECT_FALSE(view_->firstTarget->activeSelf());
    EXPECT_FALSE(view_->secondTarget->activeSelf());
    EXPECT_FALSE(view_->hasHint);
}

// Cells in a tile's proportions on both boards and at window shapes taller and wider than the
// game's 9:16, the backing taking its cell's shape and the face filling it, and taps mapping to
// cells exactly.
struct ShapeCase {
    DifficultLevel difficulty;
    host::Vec2 window;
};

class BoardShapeTest : public PlayFixture, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(BoardShapeTest, CellsKeepATilesProportionsAndArtKeepsItsOwn) {
    const ShapeCase shape = GetParam();
    static_cast<host::NullBackend&>(engine_.backend()).SetWindowSize(shape.window);
    CreateBoardView();
    // A backing art of 4:5, narrower than the faces (square).
    view_->tileTemplate = host::Template([](host::GameObject* parent) {
        auto* tile = host::GameObject::Create("Tile", parent);
        tile->AddComponent<host::SpriteRenderer>();
        tile->AddComponent<ItemInfo>();
        auto back = std::make_shared<host::Sprite>();
        back->name = "back";
        back->rect = {0, 0, 80, 100};
        back->textureSize = {80, 100};
        host::GameObject::Create("Back", tile)->AddComponent<host::SpriteRenderer>()->SetSprite(back);
        return tile;
    });
    StartGame<GameManager>(GameMode::Time, shape.difficulty);
    engine_.StepSeconds(TileFeedback::kDealSeconds + 0.05);
    const float w = view_->cellWidth, h = view_->cellHeight;
    EXPECT_GE(w / h, MapUI::kMinCellAspect - 1e-5f);
    EXPECT_LE(w / h, MapUI::kMaxCellAspect + 1e-5f);
    // Centred on the view, and inside the board's area: the view's width, the ring included (so
    // the outermost tiles keep a ring's width from the screen's edge and a path round the
    // outside is never cut off), and the height between the bars.
    EXPECT_NEAR(view_->minXPos + w * static_cast<float>(view_->colNum - 1) / 2.0f, 0.0f, 1e-4f);
    EXPECT_NEAR(view_->minYPos + h * static_cast<float>(view_->rowNum - 1) / 2.0f, 0.0f, 1e-4f);
    const float viewHeight = 2.0f * camera_->orthographicSize(), viewWidth = viewHeight * camera_->aspect();
    const float canvasHeight = std::max(MapUI::kCanvasHeight, MapUI::kCanvasWidth / camera_->aspect());
    const float between = viewHeight * (1.0f - (MapUI::kTopBarHeight + MapUI::kBottomBarHeight) / canvasHeight);
    EXPECT_LE(w * static_cast<float>(view_->colNum), viewWidth + 1e-4f);
    EXPECT_LE(h * static_cast<float>(view_->rowNum), between + 1e-4f);
    // One side of the area is used up: the board is as large as the cell shape lets it be.
    EXPECT_TRUE(std::fabs(w * static_cast<float>(view_->colNum) - viewWidth) < 1e-3f ||
                std::fabs(h * static_cast<float>(view_->rowNum) - between) < 1e-3f ||
                std::fabs(w / h - MapUI::kMinCellAspect) < 1e-4f || std::fabs(w / h - MapUI::kMaxCellAspect) < 1e-4f);

    for (const auto& [id, tile] : view_->cells) {
        const host::Vec3 face = tile.object->transform().lossyScale();
        const host::Vec3 back = tile.backing->gameObject()->transform().lossyScale();
        ASSERT_FLOAT_EQ(face.x, face.y);
        // The backing (0.8 x 1 world units of art) takes the cell's shape but for a small gap.
        const host::Vec2 backSize{0.8f * back.x, 1.0f * back.y};
        EXPECT_NEAR(backSize.x, 0.94f * w, 1e-4f);
        EXPECT_NEAR(backSize.y, 0.94f * h, 1e-4f);
        // The face (1 x 1 unit art) fills the backing's narrower side, and stays on it.
        EXPECT_LE(face.x, std::min(backSize.x, backSize.y) + 1e-5f);
        EXPECT_GE(face.x, 0.95f * std::min(backSize.x, backSize.y));
    }
    // Taps: a pixel just inside any edge of a cell is that cell.
    for (int r = 1; r <= view_->rowNum - 2; ++r)
        for (int c = 1; c <= view_->colNum - 2; ++c) {
            const host::Vec3 at = view_->PositionOf(Cell(r, c));
            for (auto [dx, dy] : {std::pair{-0.49f, -0.49f}, std::pair{0.49f, 0.49f}, std::pair{0.49f, -0.49f}})
                ASSERT_EQ(view_->CellAtWorld({at.x + dx * w, at.y + dy * h}), Cell(r, c)) << r << "," << c;
        }
    EXPECT_EQ(view_->CellAtWorld({view_->minXPos, view_->minYPos + h}), std::nullopt);  // the ring
    TapCell(2, 3);
    EXPECT_EQ(view_->firstSelectCell, Cell(2, 3));
}

INSTANTIATE_TEST_SUITE_P(
    BothBoardsAndWindowShapes, BoardShapeTest,
    ::testing::Values(ShapeCase{DifficultLevel::Normal, {720, 1280}}, ShapeCase{DifficultLevel::Hard, {720, 1280}},
                      ShapeCase{DifficultLevel::Normal, {1000, 1000}}, ShapeCase{DifficultLevel::Hard, {1000, 1000}},
                      ShapeCase{DifficultLevel::Normal, {500, 1300}}, ShapeCase{DifficultLevel::Hard, {500, 1300}}));

// Press and release a key in one frame.
void PressKey(host::Engine& engine, host::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) {
        engine.input().PressKey(key);
        engine.input().ReleaseKey(key);
        engine.Step();
    }
}

TEST_F(BoardFeelTest, TheKeyboardMovesACursorSelectsAPairAndAsksForHintsAndShuffles) {
    Place(Board(7, 12, {{1, 1, 5}, {1, 2, 5}, {3, 3, 6}, {3, 6, 7}, {5, 9, 6}, {5, 10, 7}}));
    EXPECT_EQ(keys_->cursor(), std::nullopt);
    PressKey(engine_, host::Key::Left);  // shows the cursor in the middle of the board
    EXPECT_EQ(keys_->cursor(), Cell(3, 5));
    EXPECT_TRUE(keys_->marker->activeSelf());
    EXPECT_FLOAT_EQ(keys_->marker->transform().position().x, view_->PositionOf(Cell(3, 5)).x);
    PressKey(engine_, host::Key::Left, 6);  // stops at the first inner column
    PressKey(engine_, host::Key::Down, 3);  // and at the first inner row (row 0 is the bottom)
    EXPECT_EQ(keys_->cursor(), Cell(1, 1));
    PressKey(engine_, host::Key::Enter);
    EXPECT_EQ(view_->firstSelectCell, Cell(1, 1));
    PressKey(engine_, host::Key::Right);
    PressKey(engine_, host::Key::Space);
    EXPECT_EQ(manager_->CurrentState(), GameState::Matching);
    engine_.StepSeconds(0.5);
    EXPECT_EQ((*manager_->matrix)(1, 1), 0);
    EXPECT_EQ((*manager_->matrix)(1, 2), 0);
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    PressKey(engine_, host::Key::Up);
    EXPECT_EQ(keys_->cursor(), Cell(2, 2));

    manager_->currentPairCellIds = CoreGame::GetAvailablePair(*manager_->matrix);
    manager_->SetSearchNum(1);
    PressKey(engine_, host::Key::H);
    EXPECT_TRUE(view_->hasHint);
    manager_->SetShuffeNum(1);
    PressKey(engine_, host::Key::S);
    EXPECT_EQ(manager_->ShuffeNum(), 0);
    // Paused (a dialog is up): the board takes no keys.
    manager_->isPause = true;
    PressKey(engine_, host::Key::Up);
    EXPECT_EQ(keys_->cursor(), Cell(2, 2));
    manager_->isPause = false;
    // A pointer press hides the cursor.
    TapCell(3, 3);
    EXPECT_EQ(keys_->cursor(), std::nullopt);
    EXPECT_FALSE(keys_->marker->activeSelf());
}

TEST_F(BoardFeelTest, GravitySlidesTheMovedTilesToTheirCellsInUnderAFifthOfASecond) {
    // Row 2: a pair of 5 at columns 2 and 4 around a 9, and 6, 7, 8 further right; the rule
    // slides the four left to columns 1 to 4.
    Place(Board(7, 12, {{2, 2, 5}, {2, 3, 9}, {2, 4, 5}, {2, 6, 6}, {2, 8, 7}, {2, 10, 8}, {4, 4, 9}}),
          GameStrategy::Left);
    engine_.StepSeconds(TileFeedback::kDealSeconds + 0.05);
    TapCell(2, 2);
    TapCell(2, 3);  // 5 and 9: no pair, both shake
    EXPECT_TRUE(host::Tween::IsTweening(TileAt(2, 2).object));
    EXPECT_TRUE(host::Tween::IsTweening(TileAt(2, 3).object));
    engine_.StepSeconds(TileFeedback::kShakeSeconds + 0.02);
    ExpectEveryTileAtItsCell(*view_);
    TapCell(2, 3);  // clears
    TapCell(2, 2);
    TapCell(2, 4);
    ASSERT_EQ(manager_->CurrentState(), GameState::Matching);
    // Path, spin and the frames of the redraw: then the tiles are under way.
    bool sliding = false;
    int framesSliding = 0;
    for (int i = 0; i < 120 && manager_->CurrentState() == GameState::Matching; ++i) {
        engine_.Step();
        bool now = false;  // a tile of the row between cells
        for (int c = 1; c <= 10; ++c)
            now = now || TileAt(2, c).object->transform().position() != view_->PositionOf(Cell(2, c));
        sliding = sliding || now;
        framesSliding += now ? 1 : 0;
    }
    EXPECT_TRUE(sliding);
    EXPECT_LE(framesSliding, 12);  // 0.2 s at 60 frames a second
    EXPECT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    ExpectEveryTileAtItsCell(*view_);
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(Shown(2, c), (*manager_->matrix)(2, c) > 0) << c;
        if (Shown(2, c)) {
            EXPECT_EQ(FaceAt(2, c), (*manager_->matrix)(2, c)) << c;
        }
    }
}

TEST_F(BoardFeelTest, ANewBoardIsDealtInAndTheBannerSaysWhichWayTilesSlide) {
    Place(BoardMatrix(*manager_->matrix), GameStrategy::Bottom);
    EXPECT_EQ(TileAt(3, 3).object->transform().localScale().x, 0.0f);
    EXPECT_TRUE(feedback_->notice->activeSelf());
    EXPECT_EQ(feedback_->noticeText->text(), "Tiles slide down");
    engine_.StepSeconds(TileFeedback::kDealSeconds + 0.05);
    EXPECT_GT(TileAt(3, 3).object->transform().localScale().x, 0.1f);
    EXPECT_EQ(TileAt(3, 3).object->transform().localScale(), TileAt(1, 1).object->transform().localScale());
    engine_.StepSeconds(TileFeedback::kDirectionSeconds);
    EXPECT_FALSE(feedback_->notice->activeSelf());
}

// The end panels read the game when they show: the level-complete panel its level, the score it
// brought, the best and the next level's slide; the game-over pop-up why and the final score.
TEST_F(BoardFeelTest, TheEndPanelsSayWhatTheLevelBroughtAndWhyTheGameEnded) {
    auto label = [](const char* name) {
        return host::Handle<host::Text>(host::GameObject::Create(name)->AddComponent<host::Text>());
    };
    manager_->level = 2;
    manager_->score = 40;
    Place(BoardMatrix(*manager_->matrix), GameStrategy::Bottom);  // a new board: the level starts at 40
    manager_->score = 90;
    host::Prefs::SetInt(Settings::BestScoreKey(manager_->gameMode, manager_->difficultLevel), 300);
    auto* panel = host::GameObject::Create("LevelCompletePanel");
    panel->SetActive(false);
    auto* summary = panel->AddComponent<LevelSummary>();
    summary->board = host::Handle<MapUI>(view_);
    summary->levelText = label("Level");
    summary->gainedText = label("Gained");
    summary->bestText = label("Best");
    summary->nextText = label("Next");
    panel->SetActive(true);
    EXPECT_EQ(summary->levelText->text(), "Level 2 of 5 cleared");
    EXPECT_EQ(summary->gainedText->text(), "Score +50");
    EXPECT_EQ(summary->bestText->text(), "Best 300");
    EXPECT_EQ(summary->nextText->text(), std::string("Next: ") + TileFeedback::SlideDirectionText(GameStrategy::Top));
    manager_->level = 5;  // after the last level the game goes round to level 1
    manager_->score = 400;
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(summary->bestText->text(), "Best 400");
    EXPECT_EQ(summary->nextText->text(),
              std::string("Next: ") + TileFeedback::SlideDirectionText(GameStrategy::Normal));

    auto* popup = host::GameObject::Create("LosePopup");
    popup->SetActive(false);
    auto* over = popup->AddComponent<GameOverSummary>();
    over->reasonText = label("Reason");
    over->scoreText = label("Score");
    const struct {
        GameMode mode;
        float remain;
        const char* reason;
    } cases[] = {{GameMode::Challenge, 0.0f, GameOverSummary::kTimeUp},
                 {GameMode::Survival, -0.5f, GameOverSummary::kTimeUp},
                 {GameMode::Challenge, 12.0f, GameOverSummary::kStuck},
                 {GameMode::Time, 0.0f, GameOverSummary::kStuck}};
    for (const auto& c : cases) {
        manager_->gameMode = c.mode;
        manager_->remainTime = c.remain;
        popup->SetActive(true);
        EXPECT_EQ(over->reasonText->text(), c.reason) << static_cast<int>(c.mode) << " " << c.remain;
        EXPECT_EQ(over->scoreText->text(), "Final score 400");
        popup->SetActive(false);
    }
}

// A stuck board reshuffles after its notice, and the exchanged tiles fly to their new cells.
class BoardReshuffleNoticeTest : public PlayFixture {
protected:
    void SetUp() override { StartGame<LeisureModeManager>(GameMode::Leisure); }
};

TEST_F(BoardReshuffleNoticeTest, ARemovedPairFloatsItsPointsUpFromWhereItWas) {
    Place(Board(7, 12, {{1, 1, 7}, {1, 2, 7}, {3, 3, 1}, {3, 5, 1}}));
    const int before = manager_->score;
    TapCell(1, 1);
    TapCell(1, 2);
    const int gained = manager_->score - before;
    ASSERT_GT(gained, 0);
    host::Text* label = feedback_->scorePopup.get();
    EXPECT_TRUE(label->gameObject()->activeSelf());
    EXPECT_EQ(label->text(), "+" + std::to_string(gained));
    // Over the middle of the pair, on the screen.
    const host::Vec2 between = (ScreenOf(Cell(1, 1)) + ScreenOf(Cell(1, 2))) * 0.5f;
    const host::Rect shown = label->gameObject()->GetComponent<host::RectTransform>()->ScreenRect();
    EXPECT_NEAR(shown.center().x, between.x, 1.0f);
    EXPECT_NEAR(shown.center().y, between.y, 1.0f);
    engine_.StepSeconds(TileFeedback::kScorePopupSeconds / 2);
    EXPECT_LT(label->gameObject()->GetComponent<host::RectTransform>()->ScreenRect().center().y, between.y - 10.0f);
    engine_.StepSeconds(TileFeedback::kScorePopupSeconds);
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

TEST_F(BoardReshuffleNoticeTest, TheNoticeShowsForTheWaitAndTheExchangeIsAnimated) {
    // One pair of face 7 to remove; it leaves a crossed 2 x 2 block that no path can pair.
    Place(Board(7, 12, {{1, 1, 7}, {1, 2, 7}, {2, 3, 1}, {2, 4, 2}, {3, 3, 2}, {3, 4, 1}}));
    manager_->SetShuffeNum(1);
    TapCell(1, 1);
    TapCell(1, 2);
    for (int i = 0; i < 60 && manager_->CurrentState() != GameState::ResetMap; ++i) engine_.Step();
    ASSERT_EQ(manager_->CurrentState(), GameState::ResetMap);
    EXPECT_TRUE(feedback_->notice->activeSelf());
    EXPECT_EQ(feedback_->noticeText->text(), TileFeedback::kReshuffleNotice);
    engine_.StepSeconds(1.9);
    EXPECT_TRUE(feedback_->notice->activeSelf());
    for (int i = 0; i < 30 && manager_->CurrentState() == GameState::ResetMap; ++i) engine_.Step();
    ASSERT_EQ(manager_->CurrentState(), GameState::EnterLevel);
    EXPECT_FALSE(feedback_->notice->activeSelf());
    // The exchange is under way: some tile is between cells.
    engine_.Step();
    bool moving = false;
    for (const auto& [id, tile] : view_->cells) moving = moving || host::Tween::IsTweening(tile.object);
    EXPECT_TRUE(moving);
    engine_.StepSeconds(MapUI::kExchangeSeconds + 0.05);
    ExpectEveryTileAtItsCell(*view_);
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 10; ++c)
            if (Shown(r, c)) {
                EXPECT_EQ(FaceAt(r, c), (*manager_->matrix)(r, c));
            }
}

}  // namespace
