#pragma once

#include <memory>
#include <string>

#include "board/board_matrix.hpp"
#include "board/cell.hpp"
#include "board/game_strategy.hpp"
#include "host/handle.hpp"

class GameManager;

// What the game manager and the mode managers ask of the play screen's board view. The view
// lives in the play layer and implements this; the manager holds it through BoardViewRef.
// Every call comes on the main thread.
class IBoardView {
public:
    virtual ~IBoardView();

    // A board was built or restored: show `matrix` (the manager's own, shared, not a copy) for
    // `gameManager`, with the gravity rule of `gameStrategy` (the level number).
    virtual void Initialize(std::shared_ptr<BoardMatrix> matrix, GameManager* gameManager,
                            GameStrategy gameStrategy) = 0;
    // A reshuffle exchanged the faces of two occupied cells; the matrix already shows the exchange.
    virtual void SwapCard(Cell c1, Cell c2) = 0;
    // The text of the current available pair, e.g. "(1,3)-(2,5)".
    virtual void UpdateGuideText(const std::string& text) = 0;
    // The game is over: show the lose pop-up, clear the saved-game flag and flush the store.
    virtual void ShowLoseDialog() = 0;
    // Countdown or progress bar fill, 0 (empty) to 1 (full).
    virtual void UpdateCountDownBar(float fillAmount) = 0;
    // Show the manager's score.
    virtual void UpdateScoreTxt() = 0;
    // A reshuffle ended: the SwapCard calls since the last reshuffle were its exchanges, and the
    // manager's currentPairCellIds holds the new available pair (empty when there is none).
    virtual void OnReshuffled() {}
    // The automatic reshuffle of a stuck board: `shown` while its notice runs, then false.
    virtual void ShowReshuffleNotice(bool /*shown*/) {}
    // The daily challenge's attempt ended (cleared or lost): show its result. The record is stored.
    virtual void ShowDailyResult() {}
};

// The manager's reference to its board view. When the view is a host object (a component), the
// reference reads empty once that object is destroyed, so a manager that outlives its view for
// a moment during a scene change calls nothing. A view that is not a host object (a test
// double) is taken to live as long as the reference.
class BoardViewRef {
public:
    BoardViewRef() = default;
    BoardViewRef(std::nullptr_t) {}
    explicit BoardViewRef(IBoardView* view);
    BoardViewRef& operator=(IBoardView* view) { return *this = BoardViewRef(view); }

    IBoardView* get() const;
    IBoardView* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    IBoardView* view_ = nullptr;
    bool tracked_ = false;
    host::Handle<host::Object> life_;
};
