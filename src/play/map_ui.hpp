#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_matrix.hpp"
#include "board/cell.hpp"
#include "board/game_strategy.hpp"
#include "game/board_view.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"
#include "host/resources.hpp"
#include "host/routine.hpp"

namespace host {
class GameObject;
class Image;
class LineRenderer;
class SpriteRenderer;
class Text;
}  // namespace host

class BoardCursor;
class GameManager;
class ItemInfo;
class Theme;
class TileFeedback;
class TopBarTexts;

// The visible board of a play screen. It places one tile on every inner cell of the game
// manager's matrix, turns pointer presses into selections, asks the manager whether two
// selected tiles connect, draws the path, plays the removal, mirrors the matrix after the
// level's gravity rule and shows hints. It owns no rules: the matrix (shared, never copied),
// the counters and the state belong to the manager. As the game's view (IBoardView) it passes
// on what its siblings show: the top bar's texts (TopBarTexts), the feedback around the tiles
// (TileFeedback: "+N", shake, deal-in, the banner) and the keyboard cursor (BoardCursor), each
// optional and wired by the scene's builder.
//
// Geometry: rows grow upwards and columns to the right; row 0 is the bottom row. Tiles are
// created for the first board of the scene and refilled for every later one.
class MapUI : public host::Component, public IBoardView {
public:
    // One tile: its object and the parts the view changes, looked up once at creation.
    struct Tile {
        host::GameObject* object = nullptr;
        ItemInfo* info = nullptr;
        host::SpriteRenderer* face = nullptr;
        host::SpriteRenderer* backing = nullptr;  // first child's display; tinted for a selection
    };

    // --- designer fields ---
    host::Template tileTemplate;                 // face display + ItemInfo + a first child with the backing
    host::Handle<host::GameObject> firstTarget;  // hint markers (sprite displays), hidden until a hint
    host::Handle<host::GameObject> secondTarget;
    host::Handle<host::GameObject> imageTarget;  // selection marker
    host::Handle<host::LineRenderer> line;       // the connecting path
    host::Color colorPress{1.0f, 0.85f, 0.35f, 1.0f};
    host::Handle<TopBarTexts> topBar;  // optional siblings (see above)
    host::Handle<TileFeedback> feedback;
    host::Handle<BoardCursor> keyboardCursor;

    // What a toast says when the hint or shuffle control cannot act.
    static constexpr const char* kNoHintsToast = "No hints left";
    static constexpr const char* kNoShufflesToast = "No shuffles left";
    // A cell's width to its height lies between these (the proportions of a real tile).
    static constexpr float kMinCellAspect = 0.75f;
    static constexpr float kMaxCellAspect = 1.0f;
    // The play screen's bars on the 720 x 1280 reference canvas, the same height at the top and
    // the bottom so that the board, centred on the view, is centred between them.
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;
    static constexpr float kTopBarHeight = 150.0f;
    static constexpr float kBottomBarHeight = 150.0f;
    // The board's area in world units for a view of `halfHeight` and `aspect` (width / height):
    // the view's width and its height between the bars.
    struct BoardArea {
        float width = 0.0f;
        float height = 0.0f;
    };
    static BoardArea AreaOfView(float halfHeight, float aspect);
    // Tiles moved by a gravity rule slide to their new cells in this time.
    static constexpr float kSlideSeconds = 0.15f;
    // Tiles exchanged by a reshuffle fly to their new cells in this time.
    static constexpr float kExchangeSeconds = 0.35f;

    // --- state ---
    std::vector<std::vector<host::Vec3>> cellsPos;  // world centre of every cell, ring included
    int rowNum = 0;
    int colNum = 0;
    float minXPos = 0.0f;
    float minYPos = 0.0f;
    float cellHeight = 0.0f;
    float cellWidth = 0.0f;
    std::shared_ptr<BoardMatrix> matrix;
    std::optional<Cell> firstSelectCell;
    std::optional<Cell> secondSelectCell;
    std::vector<Cell> cellsOnLine;
    host::Handle<GameManager> gameManager;
    host::Handle<host::GameObject> selectedTile;
    std::map<std::int32_t, Tile> cells;  // key: cell id computed with `col`
    GameStrategy gameStrategy = GameStrategy::Normal;
    int row = 0;
    int col = 0;
    bool hasHint = false;

    // --- IBoardView ---
    void Initialize(std::shared_ptr<BoardMatrix> boardMatrix, GameManager* manager, GameStrategy strategy) override;
    void SwapCard(Cell c1, Cell c2) override;
    // Accepts the guide text and shows nothing.
    void UpdateGuideText(const std::string& text) override;
    void ShowLoseDialog() override;
    void ShowDailyResult() override;
    void UpdateCountDownBar(float fillAmount) override;
    void UpdateScoreTxt() override;
    // Animates the exchanges of the reshuffle and moves the hint markers to the new pair (or
    // clears the hint when the board has none).
    void OnReshuffled() override;
    void ShowReshuffleNotice(bool shown) override;

    // --- operations ---
    static std::vector<std::vector<host::Vec3>> CalCellPos(int rowNum, int colNum, float minXPos, float minYPos,
                                                           float cellWidth, float cellHeight);
    void CreateCardBoard();
    void CreateCells();
    void AddCardToCell(std::int32_t cardType, Cell cell, float width, float height);
    void FillCardsToCells();
    void FillCardToCell(std::int32_t cardType, Cell cell);
    void HighLightSelectedCard();
    void SetNonSelectCell(Cell cell);
    void DrawLine();
    // Starts the removal routine for the current selection.
    void DoPair();
    host::Routine DoPairRoutine();
    // Hint control: the hint, or without hint items the hint offer of the Time mode.
    void SearchPair();
    void Search();
    // Shuffle control: spends a shuffle item and reshuffles.
    void Shuffe();
    // Whether the hint and shuffle controls can act now (an item is left); without, they look
    // disabled and still take the press, to say why.
    bool CanSearch() const;
    bool CanShuffle() const;
    // Home control: click sound, then the host loads "Home" (not through the scene manager).
    void OnHomeClick();

    // The tile of a cell, or nullptr when the cell has none (border ring, before the first board).
    const Tile* FindTile(Cell cell) const;
    // The cell id used as the key of `cells`.
    std::int32_t CellId(Cell cell) const { return (cell.row - 1) * col + cell.col; }
    // The cell under a world point, or nothing outside the inner cells.
    std::optional<Cell> CellAtWorld(host::Vec2 world) const;
    // Whether the removal routine is running.
    bool removing() const { return !removal_.done(); }
    // The world centre of a cell (ring included); the origin for a cell outside the board.
    host::Vec3 PositionOf(Cell cell) const;
    // Where a sound at these cells sits in the stereo picture: their middle across the board,
    // from -kSoundPan (the left edge) to kSoundPan (the right edge); a gentle placement that
    // leaves every sound clearly heard on both sides.
    static constexpr float kSoundPan = 0.35f;
    float PanOf(Cell a, Cell b) const;

    // The manager's score when the current board was shown (what this level has gained since).
    int levelStartScore() const { return levelStartScore_; }
    // A press on `cell` (an inner cell), by the pointer or the keyboard: selection and pairing.
    void PressCell(Cell cell);

    // --- host hooks ---
    void Start() override;
    void Update() override;

private:
    // Shows `face` of the current theme on the tile: sprite, type and activation.
    void ShowFace(const Tile& tile, std::int32_t face, const Theme* theme);
    void SetTint(const Tile& tile, host::Color color);
    // `selectedTile` as its record, or nullptr.
    const Tile* SelectedTile() const;
    void RedrawRow(int r);
    void RedrawColumn(int c);
    // Shows every tile's face in `theme`: the board never shows two themes at once.
    void RedrawFaces(const Theme* theme);
    // Scales the tile so that its backing fills the cell and its face fills the backing, each
    // with the aspect ratio of its own art.
    void FitTile(const Tile& tile, const Theme* theme) const;
    // Puts the hint markers on the cells of the manager's available pair.
    void PlaceHintMarkers();
    void HideHintMarkers();
    // Moves the tile from the centre of `from` to the centre of its own cell `to` in `seconds`.
    void SlideTile(const Tile& tile, Cell from, Cell to, float seconds);
    // Redraws a line (a row when `row`, else a column) after a removal, sliding each tile from
    // where it stood to where the gravity rule put it; true when a tile moved.
    bool RedrawLineSliding(int index, bool row);
    // The new board comes in tile by tile, and the banner says which way tiles slide here.
    void DealIn();
    // Tells the top bar the pairs cleared on this level.
    void UpdatePairsProgress();

    const Theme* shownTheme_ = nullptr;  // the theme the tiles were last drawn in
    // Exchanges of the reshuffle under way: cell id -> (the cell, where its face came from).
    std::map<std::int32_t, std::pair<Cell, Cell>> exchanges_;
    bool selectionShared_ = false;  // firstSelectCell was taken over from secondSelectCell
    int levelStartScore_ = 0;
    host::RoutineHandle removal_;
};
