/*
 * Collects a star rating, then sends high ratings to the store page and thanks the others. Open
 * resets the stars and hides both buttons, StarClick reveals one of them, and either button stores
 * the rated flag, runs the callbacks and closes. The callback list is static, so what other
 * screens add stays there when a page is destroyed, until they remove it with the id they got from
 * Add.
 */
#include "monetisation/social/rate_page.hpp"

#include <algorithm>
#include <string>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"

namespace {
host::Handle<RatePage> g_instance;
constexpr float kSlideFromAbove = 1000.0f;

void SetActive(const host::Handle<host::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

RateSuccessEvent RatePage::RateSuccessCallBack;

// Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
// someone else's callback.
RateSuccessEvent::Id RateSuccessEvent::Add(std::function<void()> callback) {
    callbacks_.emplace_back(next_, std::move(callback));
    return next_++;
}

void RateSuccessEvent::Remove(Id id) {
    std::erase_if(callbacks_, [id](const auto& entry) { return entry.first == id; });
}

void RateSuccessEvent::Invoke() const {
    // Changing the vector during the loop would invalidate its iterators. Because of the copy, a
    // callback removed by an earlier one still runs in this round.
    const auto callbacks = callbacks_;  // a callback may change the list
    for (const auto& [id, callback] : callbacks)
        if (callback) callback();
}

RatePage* RatePage::instance() { return g_instance.get(); }

void RatePage::Awake() {
    g_instance = host::Handle<RatePage>(this);
    named_popups::Register(named_popups::kRatePage, this);
    RewardPopUp::Awake();
}

void RatePage::OnDestroy() {
    named_popups::Unregister(named_popups::kRatePage, this);
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void RatePage::Open() {
    ShowPopUp();
    for (const auto& star : FillStars) SetActive(star, false);
    // Neither button is offered until a star has been pressed, so there is no confirming without a
    // rating.
    SetActive(RateBtn, false);
    SetActive(ThankYouBtn, false);
    SlideIn(PopUp.get(), {0.0f, kSlideFromAbove, 0.0f});
}

void RatePage::StarClick(int StarCount) {
    SetActive(RateBtn, false);
    SetActive(ThankYouBtn, false);
    // With five stars, 4 lights the first four and 7 lights all five. The button choice below uses
    // the unclamped number, so it does not depend on how many stars the page has.
    const int filled = std::clamp(StarCount, 0, static_cast<int>(FillStars.size()));
    for (int i = 0; i < static_cast<int>(FillStars.size()); ++i) SetActive(FillStars[i], i < filled);
    SetActive(StarCount >= 4 ? RateBtn : ThankYouBtn, true);
}

void RatePage::Rated() {
    host::Prefs::SetString(kIsRatedKey, "true");
    host::Prefs::Save();
}

void RatePage::RateClick() {
    // The flag is saved before the store page opens, so the rating is kept even if the app does
    // not come back from there.
    Rated();
    host::IPlatform& platform = host::Platform();
    platform.OpenURL(std::string(kStoreAddress) + platform.ApplicationIdentifier());
    RateSuccessCallBack.Invoke();
    Close();
}

void RatePage::ThankYouClick() {
    Rated();
    RateSuccessCallBack.Invoke();
    Close();
}

void RatePage::Close() { HidePopUp(); }
