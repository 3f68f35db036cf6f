#pragma once
// MenuAdPage: the picture pop-up advertising another game, opened by the orchestrator's menu-page
// rule at most once per run. It shows menuAdDelay seconds after Open; the picture fades in and
// the close control grows in after 2.5 s. Closing runs the menu page's rule again, which lets
// the banner appear. Registered with the orchestrator's named pop-ups as "MenuAdPage".

#include "host/handle.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
class Image;
}  // namespace host

class MenuAdPage : public RewardPopUp, public INamedPopup {
public:
    static MenuAdPage* instance();

    static constexpr float kFadeSeconds = 1.0f;
    static constexpr float kCloseDelaySeconds = 2.5f;
    static constexpr float kCloseGrowSeconds = 0.4f;

    // --- designer fields ---
    host::Handle<host::Image> MenuAdImg;
    host::Handle<host::GameObject> CloseBtn;

    // Shows the page after the orchestrator's menuAdDelay (1 s without an orchestrator).
    void Open() override;
    void showMenuAd();
    // Opens the configuration's MenuAdLinkTo and closes.
    void MenuAdClick();
    void Close() override;
    // No effect: the picture is put in place when the page is built.
    void SetMenuAdTexture() {}

    void Awake() override;
    void OnDestroy() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
