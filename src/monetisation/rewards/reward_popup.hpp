#pragma once
// The base of the reward pop-ups (daily gift, offline earnings, welcome gift, coins, gift box,
// watch to unlock): a process-wide frame on the stack of the canvas that survives scene loads,
// so it stays up across screens and above them. Hidden when created; each class shows itself
// in its Open and hides itself in its Close. While it is on that stack it is one of the open
// dialogs (dialogs/open_dialogs.hpp), under its object's name.
//
// Whatever takes the pop-up off the stack other than its own Close (the back key, a frame shown
// over it that dismisses it) runs Close, so the pop-up's own closing steps always happen.

#include <string>

#include "dialogs/mono_frame.hpp"
#include "game/ad_types.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"

namespace host {
class GameObject;
}

class RewardPopUp : public MonoFrame {
public:
    // The panel that slides in.
    host::Handle<host::GameObject> PopUp;

    virtual void Close() = 0;

    // Whether the pop-up is up (shown, or paused under another frame).
    bool IsOpen() const { return open_; }

    // Any dismissal from outside closes the pop-up through Close.
    void Dismiss(bool animated) override;
    void Awake() override;

    // The toast text of a coin reward: (RewardToWatchAnotherVideo + coins) followed by
    // " coins added successfully".
    static std::string CoinsToast(int coins);

protected:
    // Puts the pop-up on the surviving canvas's stack (nothing when it is up already) and lists
    // it as open.
    void ShowPopUp();
    // Takes it off the stack and hides it.
    void HidePopUp();

    // Places `panel` at `to` (local position) and slides it there from `to + from` over 0.4 s
    // with spring easing.
    static void SlideIn(host::GameObject* panel, host::Vec3 from, host::Vec3 to = {});
    // Stops the element's animations, makes it zero-sized and grows it to full size over 0.5 s
    // with spring easing after `delay` seconds. While it is zero-sized it takes no presses.
    static void GrowIn(host::GameObject* element, float delay);
    // Shows the coin toast through the orchestrator.
    static void ToastCoins(int coins);
    // Asks the orchestrator to preload a rewarded video (nothing when one is loaded or on its
    // way), so that a video is ready when the player reaches for the pop-up's video control.
    static void PreloadVideo();
    // Asks the orchestrator for a rewarded video; `onResult` runs with its result while this
    // pop-up still exists. Without an orchestrator nothing happens.
    void AskForVideo(RewardVideoCallback onResult);

private:
    bool open_ = false;
};
