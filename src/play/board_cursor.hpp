#pragma once

#include <optional>

#include "board/cell.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"

class MapUI;
namespace host {
class GameObject;
}

// Keyboard play on a play screen's board. The cursor is an inner cell, or nothing while no cursor
// is shown: an arrow key shows it (on the first selection, else in the middle of the board) and
// then moves it one cell, staying on the inner cells; Enter or Space presses its cell as a tap
// does; a pointer press on the world hides it. H and S are the hint and shuffle controls. Keys
// count while the game runs and is not paused; the arrows only while no control has the
// keyboard's focus.
class BoardCursor : public host::Component {
public:
    // --- designer fields ---
    host::Handle<MapUI> board;
    host::Handle<host::GameObject> marker;  // optional: shows the cursor's cell

    std::optional<Cell> cursor() const { return cursor_; }
    void MoveCursor(int rows, int cols);
    // A new board keeps the cursor where it was, on its inner cells, and the marker covers one
    // cell of the new geometry.
    void OnNewBoard();
    // Hides the marker (the cursor stays where it is and shows again on the next arrow).
    void HideMarker();

    void Start() override;
    void Update() override;

private:
    void ShowCursor();
    // The keys of keyboard play (arrows, Enter, Space, H, S).
    void HandleKeys();

    std::optional<Cell> cursor_;
};
