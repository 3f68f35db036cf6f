#pragma once
// DailyGiftPage: offers the daily gift (DailyBonus coins), doubled by watching a rewarded video.
// Opening the page restarts the daily clock ("DailyGiftLastTime"), claimed or not.

#include "host/handle.hpp"
#include "monetisation/rewards/coin_offer_page.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

class DailyGiftPage : public CoinOfferPage {
public:
    static DailyGiftPage* Instance();

    // --- designer fields ---
    host::Handle<host::GameObject> ClaimDouble;
    host::Handle<host::GameObject> Claim;
    host::Handle<host::GameObject> CloseBtn;
    host::Handle<host::GameObject> CoinEffect;
    host::Handle<host::Text> RewardValueTxt;

    // The amount on offer, set by Open.
    int CoinsCount = 0;

    void Open();
    // Claim control.
    void ClaimBtnClick();
    // Double-claim control: a rewarded video; watched, the amount doubles, otherwise the
    // single amount is claimed.
    void ClaimVideoBtnClick();

    void Awake() override;
    void OnDestroy() override;

protected:
    int& OfferedCoins() override { return CoinsCount; }
    host::Text* OfferedCoinsText() override { return RewardValueTxt.get(); }
    host::GameObject* ClaimEffect() override { return CoinEffect.get(); }
};
