/*
 * Draws the board matrix as tiles and turns presses on them into pairs. Initialize computes the
 * geometry, then builds or refills the tiles and deals them in; Update maps a press to a cell, and
 * PressCell selects it, refuses it or hands a pair to the game manager. A removal runs over
 * several frames in DoPairRoutine, which ends by giving play back. Tiles are redrawn from the
 * matrix, except that SwapCard changes faces alone. Rows and columns count an empty outer ring, so
 * tiles exist only on the inner cells.
 */
#include "play/map_ui.hpp"

#include <algorithm>
#include <utility>

#include "board/base_util.hpp"
#include "dialogs/toast.hpp"
#include "game/ad_orchestrator.hpp"
#include "game/game_manager.hpp"
#include "game/game_state.hpp"
#include "game/settings.hpp"
#include "game/time_mode_manager.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/render/camera.hpp"
#include "host/render/line_renderer.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/scene.hpp"
#include "host/tween.hpp"
#include "host/ui/event_system.hpp"
#include "menu/sound_base.hpp"
#include "play/board_cursor.hpp"
#include "play/hud1.hpp"
#include "play/item_info.hpp"
#include "play/theme_resource.hpp"
#include "play/tile_feedback.hpp"
#include "play/top_bar_texts.hpp"

namespace {

constexpr float kLineWidth = 0.15f;
constexpr float kPathSeconds = 0.05f;
constexpr float kSpinSeconds = 0.2f;
constexpr float kSpinDegrees = 90.0f;
constexpr float kHintAlpha = 0.5f;
constexpr float kHintFadeSeconds = 0.2f;
// The faces carry their own transparent margin: at this share of the backing the picture fills
// the tile's top face.
constexpr float kFaceFill = 0.96f;
// BoardDressing uses the same 0.94 for the selection marker; the two must change together.
constexpr float kTileFill = 0.94f;

const Theme* CurrentTheme() {
    ThemeResource* themes = ThemeResource::Instance();
    return themes ? themes->CurrentTheme() : nullptr;
}

// Without a theme a tile gets no sprite, and FitTile then sizes its face as a unit square.
host::SpritePtr SpriteOf(const Theme* theme, std::int32_t face) { return theme ? theme->GetSprite(face) : nullptr; }

void SetActive(host::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Board geometry and tiles

void MapUI::Initialize(std::shared_ptr<BoardMatrix> boardMatrix, GameManager* manager, GameStrategy strategy) {
    gameManager = host::Handle<GameManager>(manager);
    matrix = std::move(boardMatrix);
    gameStrategy = strategy;
    if (!matrix) {
        host::Log::Error("MapUI.Initialize: no board matrix");
        return;
    }
    row = rowNum = matrix->rows();
    col = colNum = matrix->cols();
    if (manager) {
        levelStartScore_ = manager->score;
        if (TopBarTexts* bar = topBar.get()) {
            bar->ShowLevel(manager->level);
            bar->ShowScore(manager->score);
        }
    }

    float halfHeight = 5.0f;
    float aspect = 720.0f / 1280.0f;
    if (host::Camera* camera = host::Camera::main()) {
        halfHeight = camera->orthographicSize();
        aspect = camera->aspect();
    } else {
        host::Log::Error("MapUI.Initialize: no camera; the board is laid out for a 10-unit-high view");
    }
    // The board's area: the view's width and its height between the bars, the empty ring
    // included, so a path drawn round the outside stays on screen and clear of the bars.
    const BoardArea area = AreaOfView(halfHeight, aspect);
    // These fill the whole area; the proportion limits below then only shrink one side, so the
    // board cannot outgrow its area.
    cellWidth = area.width / static_cast<float>(colNum);
    cellHeight = area.height / static_cast<float>(rowNum);
    // Cells keep a real tile's proportions: the side that would stretch them gives way, and the
    // board is centred in its area.
    if (cellWidth > kMaxCellAspect * cellHeight)
        cellWidth = kMaxCellAspect * cellHeight;
    else if (cellWidth < kMinCellAspect * cellHeight)
        cellHeight = cellWidth / kMinCellAspect;
    // Cell centres, not edges, and symmetric about 0: 10 columns of width 1 run from -4.5 to 4.5.
    minXPos = -cellWidth * static_cast<float>(colNum - 1) / 2.0f;
    minYPos = -cellHeight * static_cast<float>(rowNum - 1) / 2.0f;
    cellsPos = CalCellPos(rowNum, colNum, minXPos, minYPos, cellWidth, cellHeight);

    // The markers cover one tile's backing, in their own proportions.
    for (host::GameObject* marker : {firstTarget.get(), secondTarget.get()}) {
        if (!marker) continue;
        auto* display = marker->GetComponent<host::SpriteRenderer>();
        if (!display || !display->sprite()) continue;
        const host::Vec2 size = display->sprite()->size();
        if (size.x <= 0.0f || size.y <= 0.0f) continue;
        // Over the tile's backing, which fills the cell.
        marker->transform().SetLocalScale({cellWidth / size.x, cellHeight / size.y, 1.0f});
    }
    // Needs cellsPos and the cell size from above. DealIn follows because it collects the finished
    // tiles, and the cursor comes last because it reads the new geometry.
    CreateCardBoard();
    DealIn();
    UpdatePairsProgress();
    if (BoardCursor* cursor = keyboardCursor.get()) cursor->OnNewBoard();
}

// Gives each cell's centre, with a z that no other cell has: with 10 columns row 2 takes 11 to 20
// and row 3 starts at 21, and within a row z falls by 1 per column to the right.
std::vector<std::vector<host::Vec3>> MapUI::CalCellPos(int rows, int cols, float minX, float minY, float width,
                                                       float height) {
    std::vector<std::vector<host::Vec3>> grid(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        auto& line = grid[static_cast<std::size_t>(r)];
        line.reserve(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c)
            line.emplace_back(minX + static_cast<float>(c) * width, minY + static_cast<float>(r) * height,
                              static_cast<float>(r * cols - c));
    }
    return grid;
}

// Tiles are created once and reused: later boards only refill them, so handles to the tile objects
// stay valid.
void MapUI::CreateCardBoard() {
    if (cells.empty())
        CreateCells();
    else
        FillCardsToCells();
    host::Vec3 p = transform().position();
    p.x = 0.0f;
    transform().SetPosition(p);
}

void MapUI::CreateCells() {
    if (!matrix) return;
    shownTheme_ = CurrentTheme();
    for (int r = 1; r <= rowNum - 2; ++r) {
        for (int c = 1; c <= colNum - 2; ++c) {
            // A reference into the matrix: a value above 18 is folded in the matrix itself, 25
            // becoming 7, so later readers see the same face as the tile.
            std::int32_t& value = (*matrix)(r, c);
            if (value > 18) value -= 18;
            AddCardToCell(value, Cell(r, c), cellWidth, cellHeight);
        }
    }
}

// Makes a tile for an empty cell too, hidden, because a slide or a refill may later put a face
// there and FillCardToCell makes no tiles.
void MapUI::AddCardToCell(std::int32_t cardType, Cell cell, float width, float height) {
    host::GameObject* object = tileTemplate.Instantiate(gameObject());
    if (!object) return;
    Tile tile;
    tile.object = object;
    tile.info = object->GetComponent<ItemInfo>();
    tile.face = object->GetComponent<host::SpriteRenderer>();
    // The template's first child, if it has one, carries the backing; without it the tile shows no
    // tint when selected.
    if (!object->children().empty()) tile.backing = object->children().front()->GetComponent<host::SpriteRenderer>();
    if (tile.info) tile.info->type = cardType;
    if (object->parent() != gameObject()) object->SetParent(gameObject());
    object->transform().SetPosition(cellsPos[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)]);
    object->SetName(std::to_string(cell.row) + "_" + std::to_string(cell.col));
    const Theme* theme = CurrentTheme();
    if (tile.face) tile.face->SetSprite(SpriteOf(theme, cardType));
    (void)width;
    (void)height;
    FitTile(tile, theme);
    cells[CellId(cell)] = tile;
    object->SetActive(cardType > 0);
}

void MapUI::FillCardsToCells() {
    if (!matrix) return;
    shownTheme_ = CurrentTheme();
    // Recorded exchanges belong to the previous layout and would send the new tiles sliding from
    // the wrong cells.
    exchanges_.clear();
    for (int r = 1; r <= rowNum - 2; ++r) {
        for (int c = 1; c <= colNum - 2; ++c) {
            std::int32_t& value = (*matrix)(r, c);
            if (value > 18) value -= 18;
            // Also fits the tile to the geometry, new with every board (the window may have
            // changed shape).
            FillCardToCell(value, Cell(r, c));
        }
    }
}

// Brings a tile to rest on its cell whatever it was doing: face, position, scale, rotation and
// tint. RedrawLineSliding starts its slides after this, as the cancel here would stop them.
void MapUI::FillCardToCell(std::int32_t cardType, Cell cell) {
    const Tile* tile = FindTile(cell);
    if (!tile) return;
    ShowFace(*tile, cardType, CurrentTheme());
    // A slide, spin or deal still under way ends here: the tile stands on its own cell, full size.
    host::Tween::Cancel(tile->object);
    tile->object->transform().SetPosition(PositionOf(cell));
    FitTile(*tile, shownTheme_);
    tile->object->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    SetTint(*tile, host::Color::White());
}

void MapUI::FitTile(const Tile& tile, const Theme* theme) const {
    // Every face of a theme has one size (face 0 stands for them); without art a part counts as
    // a unit square.
    auto sizeOf = [](const host::SpritePtr& sprite) {
        if (sprite && sprite->size().x > 0.0f && sprite->size().y > 0.0f) return sprite->size();
        return host::Vec2{1.0f, 1.0f};
    };
    const host::Vec2 face = sizeOf(SpriteOf(theme, 0));
    const host::Vec2 back = sizeOf(tile.backing ? tile.backing->sprite() : nullptr);
    // The backing fills the cell but for a small gap, taking the cell's shape (a cell is never
    // far from the art's own); the face fills the backing's narrower side.
    const host::Vec2 backSize{kTileFill * cellWidth, kTileFill * cellHeight};
    // For a cell of 1 by 1.2 the backing is 0.94 by 1.128; a face of 1 by 1 then gets 0.96 * 0.94
    // = 0.9024.
    const float faceScale = kFaceFill * std::min(backSize.x / face.x, backSize.y / face.y);
    if (!(faceScale > 0.0f)) return;
    tile.object->transform().SetLocalScale({faceScale, faceScale, faceScale});
    if (tile.backing) {
        // The backing is a child, so the tile's scale multiplies its own; dividing by faceScale
        // cancels that. A 2 by 2 backing sprite in the cell above gets x = 0.94 / 2 / 0.9024,
        // about 0.52, and shows 0.94 wide.
        tile.backing->gameObject()->transform().SetLocalScale(
            {backSize.x / back.x / faceScale, backSize.y / back.y / faceScale, 1.0f});
    }
}

MapUI::BoardArea MapUI::AreaOfView(float halfHeight, float aspect) {
    // The canvas keeps its reference width or height and extends in the other direction: on a
    // window narrower than the reference the bars take a smaller part of a taller canvas.
    const float canvasHeight = aspect > 0.0f ? std::max(kCanvasHeight, kCanvasWidth / aspect) : kCanvasHeight;
    const float viewHeight = 2.0f * halfHeight;
    BoardArea area;
    area.width = viewHeight * aspect;
    // The bars are measured on the canvas, so their share of its height is taken off the view's
    // height.
    area.height = viewHeight * (1.0f - (kTopBarHeight + kBottomBarHeight) / canvasHeight);
    return area;
}

// Unlike FindTile this accepts ring cells; a cell outside the grid gives the zero position.
host::Vec3 MapUI::PositionOf(Cell cell) const {
    if (cell.row < 0 || cell.col < 0 || cell.row >= static_cast<int>(cellsPos.size())) return {};
    const auto& line = cellsPos[static_cast<std::size_t>(cell.row)];
    if (cell.col >= static_cast<int>(line.size())) return {};
    return line[static_cast<std::size_t>(cell.col)];
}

// Stereo position for a sound: the middle of the two cells against the board's width, ring
// included. With 10 columns, column 1 alone gives (1 - 4.5) / 4.5, about -0.78, and columns 1 and
// 8 give 0, each times kSoundPan. Pass the same cell twice for one tile.
float MapUI::PanOf(Cell a, Cell b) const {
    if (colNum < 2) return 0.0f;
    const float left = PositionOf(Cell(a.row, 0)).x;
    const float right = PositionOf(Cell(a.row, colNum - 1)).x;
    const float half = (right - left) / 2.0f;
    if (half <= 0.0f) return 0.0f;
    const float x = (PositionOf(a).x + PositionOf(b).x) / 2.0f;
    return kSoundPan * std::clamp((x - (left + half)) / half, -1.0f, 1.0f);
}

// Puts the tile back on `from` and lets it glide to `to`. The tile must already carry its final
// face and belong to `to`; only the picture moves.
void MapUI::SlideTile(const Tile& tile, Cell from, Cell to, float seconds) {
    host::Tween::Cancel(tile.object);
    const host::Vec3 target = PositionOf(to);
    tile.object->transform().SetPosition(PositionOf(from));
    host::GameObject* object = tile.object;
    host::Tween::Move(object, target, seconds).SetEase(host::Ease::easeOutCubic).SetOnComplete([object, target] {
        object->transform().SetPosition(target);
    });
}

// Face 0 hides the tile object, and the rest of the view reads activeSelf as the sign that a cell
// is occupied.
void MapUI::ShowFace(const Tile& tile, std::int32_t face, const Theme* theme) {
    if (tile.info) tile.info->type = face;
    if (tile.face) tile.face->SetSprite(SpriteOf(theme, face));
    tile.object->SetActive(face > 0);
}

void MapUI::SetTint(const Tile& tile, host::Color color) {
    if (tile.backing) tile.backing->SetColor(color);
}

// Null for ring cells, cells off the board and cells without a tile, so callers need no range
// test. The pointer goes into `cells`; code that waits across frames keeps a handle to the object
// instead.
const MapUI::Tile* MapUI::FindTile(Cell cell) const {
    if (cell.row < 1 || cell.col < 1 || cell.row > rowNum - 2 || cell.col > colNum - 2) return nullptr;
    auto it = cells.find(CellId(cell));
    if (it == cells.end() || !it->second.object) return nullptr;
    return &it->second;
}

// Searched by object, since selectedTile holds a handle and not a cell; a destroyed object gives
// null.
const MapUI::Tile* MapUI::SelectedTile() const {
    host::GameObject* object = selectedTile.get();
    if (!object) return nullptr;
    for (const auto& [id, tile] : cells)
        if (tile.object == object) return &tile;
    return nullptr;
}

// Exchanges the faces of two tiles and leaves their objects, their active state and the matrix
// alone. Nothing moves yet: the origins gather in exchanges_ until OnReshuffled animates them in
// one go.
void MapUI::SwapCard(Cell c1, Cell c2) {
    const Tile* a = FindTile(c1);
    const Tile* b = FindTile(c2);
    if (!a || !b || !a->info || !b->info) return;
    const Theme* theme = CurrentTheme();
    const std::int32_t faceA = a->info->type;
    const std::int32_t faceB = b->info->type;
    a->info->type = faceB;
    b->info->type = faceA;
    if (a->face) a->face->SetSprite(SpriteOf(theme, faceB));
    if (b->face) b->face->SetSprite(SpriteOf(theme, faceA));
    // Remember where each face came from, for the animation at the end of the reshuffle.
    auto from = [this](Cell cell) {
        auto it = exchanges_.find(CellId(cell));
        return it == exchanges_.end() ? cell : it->second.second;
    };
    // Both origins are read before either is written, so chains work: after swapping A with B and
    // then B with C, C records A as its origin, B records C and A records B.
    const Cell fromA = from(c1);
    const Cell fromB = from(c2);
    exchanges_[CellId(c1)] = {c1, fromB};
    exchanges_[CellId(c2)] = {c2, fromA};
}

void MapUI::OnReshuffled() {
    for (const auto& [id, move] : exchanges_) {
        const auto& [to, from] = move;
        // Several swaps can bring a face back to its start, which needs no slide.
        if (to == from) continue;
        if (const Tile* tile = FindTile(to); tile && tile->object->activeSelf())
            SlideTile(*tile, from, to, kExchangeSeconds);
    }
    exchanges_.clear();
    // A hint that was paid for follows the new pair; without a pair there is nothing to show.
    if (!hasHint) return;
    GameManager* manager = gameManager.get();
    if (manager && !manager->currentPairCellIds.empty()) {
        PlaceHintMarkers();
    } else {
        HideHintMarkers();
        hasHint = false;
    }
}

void MapUI::ShowReshuffleNotice(bool shown) {
    if (TileFeedback* banner = feedback.get()) banner->ShowReshuffleNotice(shown);
}

// ---------------------------------------------------------------------------------------------
// Pointer handling and selection

std::optional<Cell> MapUI::CellAtWorld(host::Vec2 world) const {
    if (cellWidth <= 0.0f || cellHeight <= 0.0f) return std::nullopt;
    // Truncation towards zero: a fraction below 1 is the border ring or outside the board.
    const float c = (world.x - minXPos + cellWidth / 2.0f) / cellWidth;
    const float r = (world.y - minYPos + cellHeight / 2.0f) / cellHeight;
    // Negated so that NaN is refused as well; the range also keeps the conversion to int well
    // defined.
    if (!(c >= 1.0f && c < static_cast<float>(colNum - 1))) return std::nullopt;
    if (!(r >= 1.0f && r < static_cast<float>(rowNum - 1))) return std::nullopt;
    return Cell(static_cast<int>(r), static_cast<int>(c));
}

void MapUI::RedrawFaces(const Theme* theme) {
    // Recording the theme stops Update from redrawing on every frame.
    shownTheme_ = theme;
    for (const auto& [id, tile] : cells)
        if (tile.face && tile.info) tile.face->SetSprite(SpriteOf(theme, tile.info->type));
}

void MapUI::Update() {
    // A theme chosen in the theme list applies to the whole board at once, not only to the
    // tiles drawn afterwards.
    if (!cells.empty())
        if (const Theme* theme = CurrentTheme(); theme != shownTheme_) RedrawFaces(theme);
    if (!host::Input::GetMouseButtonDown(0)) return;
    // A press on a control or a pop-up belongs to the screen UI, not to the tiles under it.
    if (host::EventSystem::PressWasOverUI()) return;
    GameManager* manager = gameManager.get();
    if (!manager || !matrix) return;
    // Presses count only in EnterLevel, so those made during a removal are dropped, not queued.
    if (manager->state() != static_cast<int>(GameState::EnterLevel) || manager->isPause) return;
    host::Camera* camera = host::Camera::main();
    if (!camera) return;
    const host::Vec3 world = camera->ScreenToWorldPoint(host::Input::mousePosition());
    if (std::optional<Cell> cell = CellAtWorld(world.xy())) PressCell(*cell);
}

// Needs a live manager in EnterLevel and not paused, as Update and BoardCursor::HandleKeys check
// before calling. The press goes one of four ways: undo the selection, make the first one, refuse
// a mismatch, or start a removal.
void MapUI::PressCell(Cell cell) {
    GameManager* manager = gameManager.get();
    if (firstSelectCell && *firstSelectCell == cell) {
        // The selected tile again: the player changed their mind.
        firstSelectCell.reset();
        secondSelectCell.reset();
        selectionShared_ = false;
        // With no first cell this only clears the old tint, and it finds that tile through
        // selectedTile, so it must run before the reset below.
        HighLightSelectedCard();
        selectedTile.reset();
        SetActive(imageTarget.get(), false);
        return;
    }
    if (!firstSelectCell) {
        firstSelectCell = cell;
        secondSelectCell.reset();
        selectionShared_ = false;
    } else {
        secondSelectCell = cell;
        selectionShared_ = false;
        cellsOnLine.clear();
        // The path between the two cells, which DrawLine shows later; empty means they do not
        // pair.
        cellsOnLine = manager->CheckPairTwoCell(*firstSelectCell, *secondSelectCell);
        if (cellsOnLine.empty()) {
            // Two tiles that do not pair shake, so the refusal is seen.
            const Tile* a = FindTile(*firstSelectCell);
            const Tile* b = FindTile(*secondSelectCell);
            TileFeedback* shake = feedback.get();
            if (shake && a && b && a->object->activeSelf() && b->object->activeSelf()) {
                shake->Shake(a->object, PositionOf(*firstSelectCell), 0.12f * cellWidth);
                shake->Shake(b->object, PositionOf(*secondSelectCell), 0.12f * cellWidth);
            }
            firstSelectCell = secondSelectCell;
            // The refused tile becomes the first of a new try. Both cells are now equal, and the
            // flag keeps HighLightSelectedCard from handling the same tile again as the second
            // one.
            selectionShared_ = true;
        } else {
            // Update and the cursor take presses only in EnterLevel, which DoPairRoutine asks for
            // again at its end.
            manager->RequestState(GameState::Matching);
            // The manager's DoPair may change the score, so the pop-up shows the difference: 120
            // before and 130 after shows 10.
            const int scoreBefore = manager->score;
            manager->DoPair(*firstSelectCell, *secondSelectCell);
            const host::Vec3 a = PositionOf(*firstSelectCell), b = PositionOf(*secondSelectCell);
            if (TileFeedback* popup = feedback.get())
                popup->ShowScorePopup(manager->score - scoreBefore, (a + b) * 0.5f);
            UpdatePairsProgress();
            // The view's own DoPair, after the manager's: the routine redraws from the matrix and
            // expects the pair to be gone from it.
            DoPair();
            hasHint = false;
        }
    }
    HighLightSelectedCard();
}

void MapUI::HighLightSelectedCard() {
    // Must come before selectedTile changes, since that handle names the tile to untint.
    if (const Tile* previous = SelectedTile()) SetTint(*previous, host::Color::White());
    if (!firstSelectCell) return;
    const Tile* first = FindTile(*firstSelectCell);
    if (!first) {
        selectedTile.reset();
        return;
    }
    selectedTile = host::Handle<host::GameObject>(first->object);
    host::GameObject* marker = imageTarget.get();
    // An empty cell can be the first selection too: it gets no tint, marker or sound.
    if (first->object->activeSelf()) {
        if (marker) {
            marker->transform().SetLocalPosition(first->object->transform().localPosition());
            marker->SetActive(true);
        }
        SetTint(*first, colorPress);
        SoundBase::Play(&SoundBase::click, PanOf(*firstSelectCell, *firstSelectCell));
    } else {
        SetActive(marker, false);
    }
    if (secondSelectCell && !selectionShared_) {
        const Tile* second = FindTile(*secondSelectCell);
        if (!second) return;
        if (marker) {
            marker->transform().SetLocalPosition(second->object->transform().localPosition());
            marker->SetActive(true);
        }
        if (second->object->activeSelf())
            SoundBase::Play(&SoundBase::click, PanOf(*secondSelectCell, *secondSelectCell));
        SetTint(*second, colorPress);
    }
}

void MapUI::SetNonSelectCell(Cell cell) {
    if (const Tile* tile = FindTile(cell)) SetTint(*tile, host::Color::White());
    SetActive(imageTarget.get(), false);
}

void MapUI::DrawLine() {
    host::LineRenderer* path = line.get();
    if (!path) return;
    path->gameObject()->SetActive(true);
    std::vector<host::Vec3> points;
    points.reserve(cellsOnLine.size());
    for (const Cell& cell : cellsOnLine) {
        // Ring cells stay in the path, as it may run round the outside; only cells off the grid
        // are dropped.
        if (cell.row < 0 || cell.col < 0 || cell.row >= rowNum || cell.col >= colNum) continue;
        points.push_back(cellsPos[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)]);
    }
    path->SetUseWorldSpace(true);
    path->SetPositions(std::move(points));
    path->SetSortingLayerName("Foreground");
    path->SetStartWidth(kLineWidth);
    path->SetEndWidth(kLineWidth);
}

// ---------------------------------------------------------------------------------------------
// Removal

void MapUI::DoPair() { removal_ = StartRoutine(DoPairRoutine()); }

// Plays a removal in steps: path, spin, hide, slide, then clear the selection and hand play back.
// The cells are copied and the tiles held by handle first, because the selection can change and
// objects can go during any wait.
host::Routine MapUI::DoPairRoutine() {
    if (!firstSelectCell || !secondSelectCell) co_return;
    const Cell first = *firstSelectCell;
    const Cell second = *secondSelectCell;
    host::Handle<host::GameObject> tileA;
    host::Handle<host::GameObject> tileB;
    if (const Tile* t = FindTile(first)) tileA = host::Handle<host::GameObject>(t->object);
    if (const Tile* t = FindTile(second)) tileB = host::Handle<host::GameObject>(t->object);
    DrawLine();
    co_await host::WaitSeconds{kPathSeconds};

    UpdateScoreTxt();
    for (host::GameObject* tile : {tileA.get(), tileB.get()})
        if (tile) host::Tween::RotateZ(tile, kSpinDegrees, kSpinSeconds);
    co_await host::WaitSeconds{kSpinSeconds};

    if (host::LineRenderer* path = line.get()) path->gameObject()->SetActive(false);
    for (host::GameObject* tile : {tileA.get(), tileB.get()}) {
        if (!tile) continue;
        // The spin may still be a frame from its end; finish it now so it cannot turn a tile that
        // the redraw below has already reset.
        host::Tween::Cancel(tile);
        host::Vec3 angles = tile->transform().localEulerAngles();
        angles.z = kSpinDegrees;
        tile->transform().SetLocalEulerAngles(angles);
        // The tiles must be hidden before the redraw: RedrawLineSliding counts active tiles, and
        // extra ones would make it skip the slide.
        tile->SetActive(false);
    }
    SetActive(imageTarget.get(), false);
    SetActive(firstTarget.get(), false);
    SetActive(secondTarget.get(), false);
    SoundBase::Play(&SoundBase::getScore, PanOf(first, second));
    co_await host::NextFrame{};

    bool moved = false;
    switch (gameStrategy) {
        case GameStrategy::Left:
        case GameStrategy::Right:
        case GameStrategy::LeftAndRight:
        case GameStrategy::XCenter:
            moved = RedrawLineSliding(first.row, true);
            // The call stands left of || so that it runs even if the first row moved; the other
            // way round the second row would keep its old tiles. A pair in one row needs a single
            // redraw.
            if (second.row != first.row) moved = RedrawLineSliding(second.row, true) || moved;
            break;
        case GameStrategy::Bottom:
        case GameStrategy::Top:
        case GameStrategy::TopAndBottom:
        case GameStrategy::YCenter:
            moved = RedrawLineSliding(first.col, false);
            if (second.col != first.col) moved = RedrawLineSliding(second.col, false) || moved;
            break;
        // Without a sliding rule the two hidden tiles are all that changes.
        default: break;
    }
    co_await host::NextFrame{};
    // Play goes on once every tile stands on its cell.
    if (moved) co_await host::WaitSeconds{kSlideSeconds};

    // The selection may have been cleared during the waits; the copies then name the tiles.
    SetNonSelectCell(firstSelectCell.value_or(first));
    SetNonSelectCell(secondSelectCell.value_or(second));
    firstSelectCell.reset();
    secondSelectCell.reset();
    selectionShared_ = false;
    co_await host::NextFrame{};

    GameManager* manager = gameManager.get();
    if (!manager) co_return;
    manager->CheckGameState();
    // CheckGameState may have moved the game on; only a state still at Matching returns to play.
    if (manager->state() == static_cast<int>(GameState::Matching)) manager->RequestState(GameState::EnterLevel);
}

// Redraws one row or column and slides each tile that changed place; true if a slide started,
// which tells the caller to wait. If columns 1, 2 and 4 were filled and the matrix now fills 1, 2
// and 3, only the tile on 3 slides, starting from 4.
bool MapUI::RedrawLineSliding(int index, bool isRow) {
    if (!matrix) return false;
    const int length = isRow ? colNum : rowNum;
    if (index < 0 || index >= (isRow ? rowNum : colNum)) return false;
    auto cellAt = [&](int i) { return isRow ? Cell(index, i) : Cell(i, index); };
    // The gravity rules slide tiles along the line without passing one another, so the k-th
    // tile still shown before the redraw is the k-th tile of the matrix after it.
    std::vector<Cell> before;
    // Read from the tiles, so it has to happen before the redraw overwrites them.
    for (int i = 1; i <= length - 2; ++i)
        if (const Tile* tile = FindTile(cellAt(i)); tile && tile->object->activeSelf()) before.push_back(cellAt(i));
    if (isRow)
        RedrawRow(index);
    else
        RedrawColumn(index);
    std::vector<Cell> after;
    for (int i = 1; i <= length - 2; ++i)
        if ((*matrix)(cellAt(i).row, cellAt(i).col) > 0) after.push_back(cellAt(i));
    // Without a one-to-one match no origin is known; the redraw stands, just without a slide.
    if (before.size() != after.size()) return false;
    bool moved = false;
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (before[k] == after[k]) continue;
        if (const Tile* tile = FindTile(after[k])) {
            SlideTile(*tile, before[k], after[k], kSlideSeconds);
            moved = true;
        }
    }
    return moved;
}

void MapUI::DealIn() {
    // From the top row down, left to right, as a hand deals.
    std::vector<host::GameObject*> tiles;
    for (int r = rowNum - 2; r >= 1; --r)
        for (int c = 1; c <= colNum - 2; ++c)
            if (const Tile* tile = FindTile(Cell(r, c))) tiles.push_back(tile->object);
    if (TileFeedback* deal = feedback.get()) deal->DealIn(tiles, (rowNum - 2) * (colNum - 2), gameStrategy);
}

void MapUI::RedrawRow(int r) {
    if (!matrix || r < 0 || r >= rowNum) return;
    for (int c = 1; c <= colNum - 1; ++c) FillCardToCell((*matrix)(r, c), Cell(r, c));
}

void MapUI::RedrawColumn(int c) {
    if (!matrix || c < 0 || c >= colNum) return;
    for (int r = 1; r <= rowNum - 1; ++r) FillCardToCell((*matrix)(r, c), Cell(r, c));
}

// ---------------------------------------------------------------------------------------------
// Hint, shuffle, counters, end of game, home

void MapUI::SearchPair() {
    GameManager* manager = gameManager.get();
    if (!manager) return;
    if (manager->searchNum <= 0) {
        // The Time mode offers a way to get one; elsewhere a toast says why nothing happens.
        host::GameObject* offer = nullptr;
        if (TimeModeManager* time = TimeModeManager::instance()) offer = time->SearchPopups.get();
        if (offer)
            offer->SetActive(true);
        else
            dialogs::Toast::Show(kNoHintsToast);
        return;
    }
    Search();
}

void MapUI::Search() {
    GameManager* manager = gameManager.get();
    // Nothing is spent when there is no pair to show or a hint is already up.
    if (!manager || manager->currentPairCellIds.empty() || hasHint || cellsPos.empty()) return;
    PlaceHintMarkers();
    hasHint = true;
    manager->decreaseSearchNum();
}

void MapUI::HideHintMarkers() {
    for (host::GameObject* marker : {firstTarget.get(), secondTarget.get()}) {
        if (!marker) continue;
        // The hint's fade loops without end, so hiding alone would not stop it.
        host::Tween::Cancel(marker);
        marker->SetActive(false);
    }
    // The cursor's marker goes with them (the cursor shows again on the next arrow).
    if (BoardCursor* cursor = keyboardCursor.get()) cursor->HideMarker();
}

void MapUI::PlaceHintMarkers() {
    GameManager* manager = gameManager.get();
    if (!manager || manager->currentPairCellIds.empty() || cellsPos.empty()) return;
    // The first stored pair is the one shown. Its ids are decoded with the column count, so `col`
    // must be that of the current matrix.
    const auto& [firstId, secondId] = *manager->currentPairCellIds.begin();
    const Cell cells2[2] = {BaseUtil::GetCellById(firstId, 0, col), BaseUtil::GetCellById(secondId, 0, col)};
    host::GameObject* markers[2] = {firstTarget.get(), secondTarget.get()};
    for (int i = 0; i < 2; ++i) {
        host::GameObject* marker = markers[i];
        const Cell cell = cells2[i];
        if (!marker || cell.row < 0 || cell.col < 0 || cell.row >= rowNum || cell.col >= colNum) continue;
        const host::Vec3 at = cellsPos[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.col)];
        host::Vec3 p = marker->transform().position();
        marker->transform().SetPosition({at.x, at.y, p.z});
        marker->SetActive(true);
    }
    for (host::GameObject* marker : markers) {
        if (!marker) continue;
        // OnReshuffled can call this with a fade still running; dropping it and resetting the
        // colour first gives the new fade a full-strength start.
        host::Tween::Cancel(marker);
        if (auto* display = marker->GetComponent<host::SpriteRenderer>()) display->SetColor(host::Color::White());
        host::Tween::Alpha(marker, kHintAlpha, kHintFadeSeconds).SetLoop(host::LoopType::pingPong, -1);
    }
}

void MapUI::Shuffe() {
    GameManager* manager = gameManager.get();
    if (!manager) return;
    // The shuffle is paid for first; a refusal leaves the board as it is.
    if (!manager->SpendShuffle()) {
        dialogs::Toast::Show(kNoShufflesToast);
        return;
    }
    manager->ResetMap();
}

bool MapUI::CanSearch() const {
    const GameManager* manager = gameManager.get();
    return manager && manager->searchNum > 0;
}

bool MapUI::CanShuffle() const {
    const GameManager* manager = gameManager.get();
    return manager && manager->ShuffeNum() > 0;
}

void MapUI::UpdateGuideText(const std::string&) {}

void MapUI::UpdateScoreTxt() {
    GameManager* manager = gameManager.get();
    if (!manager) return;
    if (TopBarTexts* bar = topBar.get()) bar->ShowScore(manager->score);
}

void MapUI::UpdateCountDownBar(float fillAmount) {
    TopBarTexts* bar = topBar.get();
    if (!bar) return;
    if (GameManager* manager = gameManager.get()) bar->ShowClock(manager->remainTime);
    bar->ShowBarFill(fillAmount);
}

void MapUI::UpdatePairsProgress() {
    GameManager* manager = gameManager.get();
    TopBarTexts* bar = topBar.get();
    if (!bar || !manager || rowNum < 3 || colNum < 3) return;
    // A 10 by 12 board has 8 * 10 inner cells and so 40 pairs; with 33 left it shows 7 cleared.
    // The clamp covers a pairNum outside that range.
    const int total = (rowNum - 2) * (colNum - 2) / 2;
    bar->ShowPairsCleared(std::clamp(total - manager->pairNum, 0, total), total);
}

void MapUI::ShowLoseDialog() {
    if (HUD1* hud = HUD1::Instance()) hud->ShowLosePopup();
    // Runs even without a HUD1, so a lost game is no longer marked as saved.
    Settings::SetHasSave(0);
    host::Prefs::Save();
}

void MapUI::ShowDailyResult() {
    // The attempt's record is already stored; the daily game holds no save to clear.
    if (HUD1* hud = HUD1::Instance()) hud->ShowDailyResult();
}

void MapUI::OnHomeClick() {
    SoundBase::Play(&SoundBase::click);
    host::LoadSceneAsync("Home");
}

void MapUI::Start() {
    // Applies the in-game page's ad rules once as the board view starts; without an orchestrator
    // nothing happens.
    if (AdOrchestrator* ads = AdOrchestrator::instance()) ads->RunActions(PageType::InGame, 1, 0);
}
