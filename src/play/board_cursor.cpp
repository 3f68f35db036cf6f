/*
 * Turns key presses into calls on the board view and keeps an optional cursor cell with a marker
 * on it. Update reads the keys first, then lets a press on the world drop the cursor; MoveCursor
 * and OnNewBoard change the cell, and ShowCursor puts the marker there. The board view calls
 * OnNewBoard after a new layout and HideMarker when it hides its hint markers.
 */
#include "play/board_cursor.hpp"

#include <algorithm>

#include "game/game_manager.hpp"
#include "game/game_state.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/tween.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/keyboard_focus.hpp"
#include "play/map_ui.hpp"

void BoardCursor::Start() {
    // While the game runs, the arrows move the cursor unless a control has the keyboard's focus.
    host::KeyboardFocus::SetWorldArrows(this, [this] {
        // Read on each call of the lambda rather than captured in Start, so a replaced board or a
        // pause counts at once.
        MapUI* view = board.get();
        GameManager* manager = view ? view->gameManager.get() : nullptr;
        return manager && !manager->isPause && view->matrix && !view->cellsPos.empty();
    });
}

void BoardCursor::Update() {
    HandleKeys();
    if (!host::Input::GetMouseButtonDown(0)) return;
    // A press on a control or a pop-up belongs to the screen UI, not to the board.
    if (host::EventSystem::PressWasOverUI()) return;
    // Pointer play: the keyboard cursor steps aside.
    if (cursor_) {
        cursor_.reset();
        if (host::GameObject* shown = marker.get()) shown->SetActive(false);
    }
}

void BoardCursor::HandleKeys() {
    MapUI* view = board.get();
    GameManager* manager = view ? view->gameManager.get() : nullptr;
    if (!manager || !view->matrix || view->cellsPos.empty() || manager->isPause) return;
    using host::Input;
    using host::Key;
    if (Input::GetKeyDown(Key::Up)) MoveCursor(1, 0);  // row 0 is the bottom row
    if (Input::GetKeyDown(Key::Down)) MoveCursor(-1, 0);
    if (Input::GetKeyDown(Key::Left)) MoveCursor(0, -1);
    if (Input::GetKeyDown(Key::Right)) MoveCursor(0, 1);
    // Tested after the arrows, so an arrow and Enter in one frame press the cell just moved to.
    // PressCell relies on its caller for the state test.
    if ((Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space)) && cursor_ &&
        manager->state() == static_cast<int>(GameState::EnterLevel))
        view->PressCell(*cursor_);
    if (Input::GetKeyDown(Key::H)) view->SearchPair();
    if (Input::GetKeyDown(Key::S)) view->Shuffe();
}

void BoardCursor::MoveCursor(int rows, int cols) {
    MapUI* view = board.get();
    if (!view || view->rowNum < 3 || view->colNum < 3) return;
    // The first arrow only places the cursor and ignores its direction: with 10 rows, 12 columns
    // and no selection it lands on row 4, column 5.
    if (!cursor_) {
        cursor_ = view->firstSelectCell && view->FindTile(*view->firstSelectCell)
                      ? *view->firstSelectCell
                      : Cell((view->rowNum - 1) / 2, (view->colNum - 1) / 2);
    } else {
        // With 10 rows the inner ones are 1 to 8, so Up on row 8 stays there. The size test above
        // keeps the upper bound from falling below 1.
        cursor_->row = std::clamp(cursor_->row + rows, 1, view->rowNum - 2);
        cursor_->col = std::clamp(cursor_->col + cols, 1, view->colNum - 2);
    }
    ShowCursor();
}

void BoardCursor::OnNewBoard() {
    MapUI* view = board.get();
    if (!view) return;
    // The marker covers one tile's backing, which takes the cell's shape.
    if (host::GameObject* shown = marker.get()) {
        auto* display = shown->GetComponent<host::SpriteRenderer>();
        if (display && display->sprite()) {
            const host::Vec2 size = display->sprite()->size();
            if (size.x > 0.0f && size.y > 0.0f) {
                shown->transform().SetLocalScale({view->cellWidth / size.x, view->cellHeight / size.y, 1.0f});
            }
        }
    }
    if (!cursor_) return;
    // A smaller board pulls the cursor in: row 8 becomes 6 when the new board has 8 rows.
    cursor_->row = std::clamp(cursor_->row, 1, view->rowNum - 2);
    cursor_->col = std::clamp(cursor_->col, 1, view->colNum - 2);
    ShowCursor();
}

void BoardCursor::HideMarker() {
    if (host::GameObject* shown = marker.get()) {
        host::Tween::Cancel(shown);
        shown->SetActive(false);
    }
}

void BoardCursor::ShowCursor() {
    MapUI* view = board.get();
    host::GameObject* shown = marker.get();
    if (!view || !shown || !cursor_) return;
    const host::Vec3 at = view->PositionOf(*cursor_);
    // The marker keeps its own z; only x and y come from the cell.
    const host::Vec3 p = shown->transform().position();
    shown->transform().SetPosition({at.x, at.y, p.z});
    shown->SetActive(true);
}
