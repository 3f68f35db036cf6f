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

class GameManager;
class ItemInfo;
class Theme;

// The visible board of a play screen. It places one tile on every inner cell of the game
// manager's matrix, turns pointer presses into selections, asks the manager whether two
// selected tiles connect, draws the path, plays the removal, mirrors the matrix after the
// level's gravity rule and shows hints, score, level and the countdown bar. It owns no rules:
// the matrix (shared, never copied), the counters and the state belong to the manager.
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
    host::Handle<host::Image> countDownBar;
    host::Handle<host::Text> LevelText;
    host::Handle<host::Text> ScoreText;
    host::Color colorPress{1.0f, 0.85f, 0.35f, 1.0f};
    host::Handle<host::Text> countdownText;      // optional: remaining time as mm:ss; red and pulsing in the last kUrgentSeconds
    // The bar shows the pairs cleared on this level instead of what the manager reports (the
    // Time mode, which has no clock); progressText, when set, says "cleared / all".
    bool pairsProgress = false;
    host::Handle<host::Text> progressText;
    host::Handle<host::GameObject> notice;       // optional: the banner of the automatic reshuffle
    host::Handle<host::Text> noticeText;         // optional: its text
    host::Handle<host::GameObject> cursorMarker; // optional: shows the keyboard cursor's cell
    // Optional: the floating "+N" over a removed pair; a screen label placed by its centre in a
    // parent element that fills the screen.
    host::Handle<host::Text> scorePopup;

    // The clock turns red and pulses when no more than this is left.
    static constexpr float kUrgentSeconds = 10.0f;
    static constexpr host::Color kUrgentColor{0.95f, 0.26f, 0.21f, 1.0f};
    // What the level label says: "Level 2 of 5".
    static std::string LevelCaption(int level);
    // What a toast says when the hint or shuffle control cannot act.
    static constexpr const char* kNoHintsToast = "No hints left";
    static constexpr const char* kNoShufflesToast = "No shuffles left";
    // What the banner says while a stuck board waits for its reshuffle.
    static constexpr const char* kReshuffleNotice = "No more moves — shuffling";
    // A cell's width to its height lies between these (the proportions of a real tile).
    static constexpr float kMinCellAspect = 0.75f;
    static constexpr float kMaxCellAspect = 1.0f;
    // Tiles moved by a gravity rule slide to their new cells in this time.
    static constexpr float kSlideSeconds = 0.15f;
    // Tiles exchanged by a reshuffle fly to their new cells in this time.
    static constexpr float kExchangeSeconds = 0.35f;
    // The "+N" of a removal rises and fades over this long.
    static constexpr float kScorePopupSeconds = 0.8f;
    // A pair that does not match shakes for this long.
    static constexpr float kShakeSeconds = 0.25f;
    // A new board's tiles grow in over this long, one after another along the rows.
    static constexpr float kDealSeconds = 0.6f;
    // How long the banner says which way tiles slide on a new level.
    static constexpr float kDirectionSeconds = 1.6f;
    // What the banner says on a new level for the level's gravity rule.
    static const char* SlideDirectionText(GameStrategy strategy);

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

    // Keyboard play: the cursor's inner cell, or nothing while no cursor is shown. An arrow key
    // shows it (on the first selection, else in the middle of the board) and then moves it one
    // cell, staying on the inner cells; Enter or Space presses its cell; a pointer press hides it.
    std::optional<Cell> cursor() const { return cursor_; }
    // The manager's score when the current board was shown (what this level has gained since).
    int levelStartScore() const { return levelStartScore_; }
    void MoveCursor(int rows, int cols);

    // --- host hooks ---
    void Start() override;
    void Update() override;

private:
    // The keys of keyboard play (arrows, Enter, Space, H, S) while the game is not paused.
    void HandleKeys();
    void ShowCursor();
    // Pointer press on `cell` (an inner cell): selection and pairing.
    void OnCellPressed(Cell cell);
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
    // Floats "+points" up from the world point `at`.
    void ShowScorePopup(int points, host::Vec3 at);
    // A short side-to-side shake that ends on the tile's cell.
    void ShakeTile(const Tile& tile, Cell cell);
    // Redraws a line (a row when `row`, else a column) after a removal, sliding each tile from
    // where it stood to where the gravity rule put it; true when a tile moved.
    bool RedrawLineSliding(int index, bool row);
    // The new board comes in tile by tile, and the banner says which way tiles slide here.
    void DealIn();
    // The bar and its label for the pairs cleared on this level (pairsProgress).
    void UpdatePairsProgress();
    // The clock's look for `remain` seconds left.
    void SetClockUrgent(bool urgent);

    const Theme* shownTheme_ = nullptr;  // the theme the tiles were last drawn in
    // Exchanges of the reshuffle under way: cell id -> (the cell, where its face came from).
    std::map<std::int32_t, std::pair<Cell, Cell>> exchanges_;
    bool selectionShared_ = false;  // firstSelectCell was taken over from secondSelectCell
    std::optional<Cell> cursor_;
    bool clockUrgent_ = false;
    int levelStartScore_ = 0;
    host::Color clockColor_ = host::Color::White();  // the clock label's own colour
    host::RoutineHandle removal_;
};
