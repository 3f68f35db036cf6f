/*
 * Watches for the home screen and opens at most one due reward page per check. Update times the
 * checks, OnHomeArrival measures the time away once, and OfferDue goes through the offers in order
 * of priority. The flags and the measured hours live in the component, so they last as long as it
 * does.
 */
#include "monetisation/rewards/home_gift_offers.hpp"

#include "dialogs/hud.hpp"
#include "dialogs/open_dialogs.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "host/engine.hpp"
#include "host/log.hpp"
#include "host/scene.hpp"
#include "host/time.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/daily_gift_page.hpp"
#include "monetisation/rewards/date_controller.hpp"
#include "monetisation/rewards/offline_earnings_page.hpp"
#include "monetisation/rewards/welcome_gift_page.hpp"

std::optional<double> HomeGiftOffers::HoursSinceDailyGift() {
    const std::optional<DateController::TimeSpan> span = DateController::TimeSinceDailyGift();
    if (!span) return std::nullopt;
    return span->count() / 3600.0;
}

void HomeGiftOffers::OnHomeArrival() {
    if (sawHome_) return;
    // Set before the controller is looked up: an arrival without one uses up the only measurement,
    // and no offline offer follows.
    sawHome_ = true;
    // The time away, measured once per run when the home screen first comes up.
    DateController* dates = DateController::Instance();
    if (!dates) return;
    const host::Result<DateController::TimeSpan> away = dates->GetTimeSpanDifference_OfflineEarnings();
    if (!away) {
        host::Log::Warning("offline earnings: " + away.error() + "; the offline clock starts again");
        dates->SetOfflineEarningLastTime();
        return;
    }
    const double hours = away->count() / 3600.0;
    // A shorter absence leaves offlineHours_ empty, which OfferDue takes as nothing to offer: 1800
    // s is 0.5 h and is dropped.
    if (hours >= kOfflineMinHours) offlineHours_ = hours;
}

HomeGiftOffers::Offer HomeGiftOffers::OfferDue() {
    const AdManager* manager = AdManager::instance();
    if (!welcomeGiven_ && manager && manager->SessionCount == 0) {
        welcomeGiven_ = true;
        if (WelcomeGiftPage* page = WelcomeGiftPage::instance()) {
            page->Open();
            return Offer::WelcomeGift;
        }
    }
    // The first check ends the welcome gift's chance, whether or not its page was found.
    welcomeGiven_ = true;
    if (DailyGiftPage* page = DailyGiftPage::Instance()) {
        const std::optional<double> hours = HoursSinceDailyGift();
        if (!hours) host::Log::Warning("daily gift: the stored moment cannot be read; offering the gift");
        if (!hours || *hours >= kDailyGiftHours) {
            page->Open();
            return Offer::DailyGift;
        }
    }
    if (!offlineOffered_ && offlineHours_) {
        if (OfflineEarningsPage* page = OfflineEarningsPage::Instance()) {
            // Marked only once the page exists; without a page the next check tries again.
            offlineOffered_ = true;
            page->Open(*offlineHours_);
            return Offer::OfflineEarnings;
        }
    }
    return Offer::None;
}

void HomeGiftOffers::Update() {
    const float now = host::Time::unscaledTime();
    if (host::ActiveSceneName() != homeSceneName) {
        // A negative value means not at home, so each return waits settleSeconds anew.
        homeSince_ = -1.0f;
        return;
    }
    if (homeSince_ < 0.0f) {
        homeSince_ = now;
        OnHomeArrival();
    }
    // With the default settings, an arrival at 10.0 s is first checked at 10.5 s and then from
    // 11.5 s.
    if (now - homeSince_ < settleSeconds || now < nextCheck_) return;
    nextCheck_ = now + checkEverySeconds;
    if (dialogs::HomeIsFree(homeSceneName)) OfferDue();
}
