#pragma once
// The base of the pages that offer a sum of coins once an opening (the daily gift, the offline
// earnings): the sum is claimed as it stands or doubled by a rewarded video, and a claim shows the
// page's coin effect, toasts the coins and closes the page kCloseAfterClaimSeconds later. A second
// claim of one opening does nothing.

#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

class CoinOfferPage : public RewardPopUp {
public:
    // How long after a claim the page closes.
    static constexpr float kCloseAfterClaimSeconds = 1.5f;

    void Close() override;

protected:
    // The page's own fields: the sum on offer, the text that shows it, the effect of a claim.
    virtual int& OfferedCoins() = 0;
    virtual host::Text* OfferedCoinsText() = 0;
    virtual host::GameObject* ClaimEffect() = 0;

    // Begins an opening: a pending close is dropped, nothing is claimed yet, the page is up and a
    // video is asked to load, the claim effect hidden.
    void BeginOffer();
    // Shows the sum on offer in its text.
    void ShowOffer();
    // Claims the sum on offer (once an opening).
    void ClaimCoins();
    // Asks for a rewarded video: watched, the sum doubles (and shows so); either way it is claimed.
    void ClaimDoubledByVideo();

    void RegisterMethods(host::MethodTable& table) override;

private:
    bool claimed_ = false;
};
