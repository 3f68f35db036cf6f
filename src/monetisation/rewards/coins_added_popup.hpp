#pragma once
// CoinsAddedPopUp: announces a coin reward with a thank-you text for its kind and offers to
// double it by another rewarded video. The double-claim button grows in first (after 0.4 s),
// the plain claim only after 2.5 s.

#include <optional>
#include <string>

#include "host/handle.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

class CoinsAddedPopUp : public RewardPopUp {
public:
    static CoinsAddedPopUp* instance();

    // --- designer fields ---
    host::Handle<host::GameObject> ClaimBtn;
    host::Handle<host::GameObject> Claim2XBtn;
    host::Handle<host::Text> Desc;
    host::Handle<host::Text> RewardDesc;

    // The amount announced.
    int gotCoins = 0;

    static constexpr float kCloseAfterDoubleSeconds = 0.5f;

    // The thank-you text for a reward kind; nothing when the text is to stay as it is
    // (WelcomeGift and values outside the enumeration's 1..6).
    static std::optional<std::string> DescText(RewardDescType rewardType);

    void Open(int Coins, RewardDescType rewardType);
    void ClaimBtnClick();
    void Claim2XBtnClick();
    void Close() override;

    void Awake() override;
    void OnDestroy() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;

private:
    bool claimed_ = false;
};
