#pragma once

#include "host/handle.hpp"
#include "play/game_scene.hpp"

// The Survival play scene: besides the common controls, three buy dialogs in which the player
// spends score points on hint items, extra time and shuffle items, and a slide-out buy tray.
class SurvivalModeScene : public GameScene {
public:
    bool isOpenBuyDialog = false;
    host::Handle<host::GameObject> buyHintDialog;     // designer
    host::Handle<host::GameObject> buyTimeDialog;     // designer
    host::Handle<host::GameObject> buyShuffleDialog;  // designer

    static constexpr const char* kOpenClip = "OpenBuyDialog";
    static constexpr const char* kCloseClip = "CloseBuyDialog";

    // Slides `dialog` out or back in (its Animation's clips); ignored while it is animating.
    void OnClickBuyDialog(host::GameObject* dialog);
    // Amount 1: 1500 points buy one hint; amount 5: a score of 5000 buys five for 1500.
    void OnClickBuyHint(int num);
    // Amount 30: 3500 points buy 30 s; amount 5: a score of 5000 buys 5 s for 3500.
    void OnClickBuyTime(int num);
    // Amount 1: 2500 points buy one shuffle; amount 3: 6000 points buy three.
    void OnClickBuyShuffle(int num);
    // A buy the score does not allow says so in a toast ("Not enough points: 1500 needed").

    enum class Item { Hint, Time, Shuffle };
    // The score a buy needs (0 for an offer that does not exist).
    static int PointsNeeded(Item item, int num);
    // Whether the current score allows the buy.
    bool CanBuy(Item item, int num) const;
};
