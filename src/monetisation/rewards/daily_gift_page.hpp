#pragma once
// DailyGiftPage: offers the daily gift (DailyBonus coins), doubled by watching a rewarded video.
// Opening the page restarts the daily clock ("DailyGiftLastTime"), claimed or not.

#include "host/handle.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

class DailyGiftPage : public RewardPopUp {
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

    // How long after a claim the page closes.
    static constexpr float kCloseAfterClaimSeconds = 1.5f;

    void Open();
    // Claim control.
    void ClaimBtnClick();
    // Double-claim control: a rewarded video; watched, the amount doubles, otherwise the
    // single amount is claimed.
    void ClaimVideoBtnClick();
    void Close() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;

private:
    // The claim steps with the amount now on offer; a second claim of one opening is ignored.
    void ClaimCoins();
    bool claimed_ = false;
};
