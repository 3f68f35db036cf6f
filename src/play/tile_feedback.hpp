#pragma once

#include <vector>

#include "board/game_strategy.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

// What the play screen shows about the tiles besides the tiles themselves: the floating "+N" of
// a removal, the shake of a pair that does not match, a new board dealt in tile by tile, and the
// banner over the board, which says which way tiles slide on a new level and that a stuck board
// is being reshuffled. The board view asks for each; every field is optional.
class TileFeedback : public host::Component {
public:
    // --- designer fields ---
    // The floating "+N" over a removed pair; a screen label placed by its centre in a parent
    // element that fills the screen.
    host::Handle<host::Text> scorePopup;
    host::Handle<host::GameObject> notice;  // the banner
    host::Handle<host::Text> noticeText;    // its text

    // The "+N" of a removal rises and fades over this long.
    static constexpr float kScorePopupSeconds = 0.8f;
    // A pair that does not match shakes for this long.
    static constexpr float kShakeSeconds = 0.25f;
    // A new board's tiles grow in over this long, one after another along the rows.
    static constexpr float kDealSeconds = 0.6f;
    // How long the banner says which way tiles slide on a new level.
    static constexpr float kDirectionSeconds = 1.6f;
    // What the banner says while a stuck board waits for its reshuffle.
    static constexpr const char* kReshuffleNotice = "No more moves — shuffling";
    // What the banner says on a new level for the level's gravity rule.
    static const char* SlideDirectionText(GameStrategy strategy);

    // Floats "+points" up from the world point `at`; nothing for no points.
    void ShowScorePopup(int points, host::Vec3 at);
    // A short side-to-side shake of `amplitude` world units that ends on `home`.
    void Shake(host::GameObject* tile, host::Vec3 home, float amplitude);
    // The new board's tiles, in the order a hand deals them, grow in one after another from their
    // current (full) scale, spread over half of kDealSeconds as if all `innerCells` cells held
    // one; then the banner names the level's gravity rule for a while.
    void DealIn(const std::vector<host::GameObject*>& tiles, int innerCells, GameStrategy strategy);
    // The reshuffle notice on or off (it takes the banner from the level's direction).
    void ShowReshuffleNotice(bool shown);
};
