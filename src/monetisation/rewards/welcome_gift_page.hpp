#pragma once
// WelcomeGiftPage: the welcome gift (WelcomeGiftReward coins through the reward hand-off).
// Closing it lets the orchestrator load the home scene (nothing when that load has begun).

#include "host/handle.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class Button;
class Text;
}  // namespace host

class WelcomeGiftPage : public RewardPopUp {
public:
    static WelcomeGiftPage* instance();

    // --- designer fields ---
    host::Handle<host::Button> ClaimBtn;
    host::Handle<host::Text> Desc;  // the welcome text; not written here

    void Open();
    void claimBtnClick();
    void Close() override;

    void Awake() override;
    void OnDestroy() override;
};
