#pragma once
// GiftBoxPopUp: offers a gift box at the configured level ends; watching a rewarded video opens
// it and announces a random amount of the configuration's GiftBoxCoinsList in the coins pop-up.
// Registered with the orchestrator's named pop-ups as "GiftBoxPopUp".

#include "host/handle.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
}

class GiftBoxPopUp : public RewardPopUp, public INamedPopup {
public:
    static GiftBoxPopUp* instance();

    // --- designer fields ---
    host::Handle<host::GameObject> ContinueBtn;
    host::Handle<host::GameObject> NoThanksBtn;

    void Open() override;
    void ContinueBtnClick();
    void NoThanksBtnClick();
    void Close() override;

    void Awake() override;
    void OnDestroy() override;
};
