#pragma once
// OfflineEarningsPage: coins for the hours the player was away (OfflineBonus_Hour per whole
// hour, at most five hours' worth), doubled by watching a rewarded video. Opening it restarts
// the offline clock ("OfflineEarningsLastTime").

#include "host/handle.hpp"
#include "host/routine.hpp"
#include "monetisation/rewards/coin_offer_page.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

class OfflineEarningsPage : public CoinOfferPage {
public:
    static OfflineEarningsPage* Instance();

    // --- designer fields ---
    host::Handle<host::GameObject> ClaimDouble;
    host::Handle<host::GameObject> Claim;
    host::Handle<host::GameObject> CloseBtn;  // not animated by the page
    host::Handle<host::Text> CoinsTxt;
    host::Handle<host::GameObject> CoinsBlastEffect;

    // The amount on offer, set by Open.
    int offlineEarningcount = 0;

    static constexpr int kMaxHours = 5;

    // The amount for `hours` away: perHour x the whole hours, at most kMaxHours x perHour (and
    // nothing for less than an hour, or for a negative or unreadable span).
    static int EarningsFor(double hours, int perHour);

    void Open(double Hours);
    void ClaimBtnClick();
    void Claim_DoubleClick();
    // A routine that only waits.
    host::Routine ShowBackAnim(float DelayTime);

    void Awake() override;
    void OnDestroy() override;

protected:
    int& OfferedCoins() override { return offlineEarningcount; }
    host::Text* OfferedCoinsText() override { return CoinsTxt.get(); }
    host::GameObject* ClaimEffect() override { return CoinsBlastEffect.get(); }
};
