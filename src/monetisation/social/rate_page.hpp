#pragma once
// RatePage: the star-rating pop-up. Ratings of four and five stars offer the store page (Rate),
// lower ones a thank-you; either stores "IsRated" = "true", so the orchestrator offers the pop-up
// no more, and runs the callbacks of RateSuccessCallBack. Registered with the orchestrator's
// named pop-ups as "RatePage".

#include <functional>
#include <vector>

#include "host/handle.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/rewards/reward_popup.hpp"

namespace host {
class GameObject;
class Text;
}  // namespace host

// Callbacks without arguments that other screens add and remove; run when a rating is done.
class RateSuccessEvent {
public:
    using Id = int;
    Id Add(std::function<void()> callback);
    void Remove(Id id);
    // Runs every callback added (a callback may add or remove others; those take effect next time).
    void Invoke() const;
    int Count() const { return static_cast<int>(callbacks_.size()); }

private:
    std::vector<std::pair<Id, std::function<void()>>> callbacks_;
    Id next_ = 1;
};

class RatePage : public RewardPopUp, public INamedPopup {
public:
    static RatePage* instance();
    static RateSuccessEvent RateSuccessCallBack;

    static constexpr const char* kIsRatedKey = "IsRated";
    // The store page of this app: this address followed by the package identifier.
    static constexpr const char* kStoreAddress = "market://details?id=";

    // --- designer fields ---
    std::vector<host::Handle<host::GameObject>> FillStars;  // first star first
    host::Handle<host::GameObject> RateBtn;
    host::Handle<host::GameObject> ThankYouBtn;
    host::Handle<host::Text> Desc;

    void Open() override;
    // Fills stars 1..StarCount (clamped to the stars there are) and offers Rate for four or
    // more, the thank-you otherwise.
    void StarClick(int StarCount);
    void RateClick();
    void ThankYouClick();
    void Close() override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Rated();
};
