#pragma once
// ExitPopUp: the exit confirmation of the home screen. It watches the back key itself: on the
// home screen with nothing else open, the key shows the plain dialog (PopUp_NoAd); the key again
// or No hides it; Yes quits the app the desktop way (the store saved, the window closed). On
// every other screen, or while another dialog is open, the key is left to that screen and its
// stacks. The two ad variants are laid out with the exit-ad picture but never shown by the key.
//
// The component sits on an object that stays active (so it sees the key while the dialog is
// hidden); each variant is a frame of the surviving canvas's stack that the back key's release
// does not dismiss. While a variant is up the pop-up is listed among the open dialogs as
// "ExitPopUp".

#include <string>

#include "host/component.hpp"
#include "host/handle.hpp"

class MonoFrame;

namespace host {
class GameObject;
class Image;
}  // namespace host

class ExitPopUp : public host::Component {
public:
    static ExitPopUp* instance();

    // --- designer fields ---
    host::Handle<host::GameObject> PopUp_Ad_Landscape;
    host::Handle<host::GameObject> PopUp_Ad_Portrait;
    host::Handle<host::GameObject> PopUp_NoAd;
    host::Handle<host::Image> ExitAdImg_L;
    host::Handle<host::Image> ExitAdImg_P;
    std::string homeSceneName = "Home";

    // The dialog is open.
    bool isNativeExtiOpened = false;

    // Leaves the app: saves the store, then asks the platform to quit.
    void YesClick();
    void NoClick();
    // Opens the configuration's ExitAdLinkTo when there is one.
    void ExitAdClick();
    // Puts the orchestrator's exit-ad picture into the variant of the app's orientation, when
    // ads are on.
    void SetExitAdTexture();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideAll();
    bool AnyVariantUp() const;
    void ShowVariant(host::GameObject* variant);
};
