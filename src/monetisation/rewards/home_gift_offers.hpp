#pragma once
// When the home screen offers the timed rewards. One offer at a time, and only while the home
// screen is up with no dialog over it (neither its own, nor one on the surviving canvas, nor a
// retention pop-up, nor a full-screen ad), checked about once a second:
//
//   1. the welcome gift, on the very first launch (no earlier session), once;
//   2. the daily gift, whenever a day (24 h) has passed since it was last opened;
//   3. the offline earnings, once per run, when at least one whole hour had passed since they
//      were last opened when the home screen first came up in this run (the time away); those
//      hours are what the page is opened with.
//
// So when the daily gift and the offline earnings are both due, the daily gift comes first and
// the offline earnings follow once it has closed. A stored moment that cannot be read counts as
// long ago for the daily gift (opening the page rewrites it) and restarts the offline clock
// without an offer.

#include <optional>
#include <string>

#include "host/component.hpp"

class HomeGiftOffers : public host::Component {
public:
    enum class Offer { None, WelcomeGift, DailyGift, OfflineEarnings };

    // --- designer fields ---
    std::string homeSceneName = "Home";
    float checkEverySeconds = 1.0f;
    // How long the home screen is up before the first offer.
    float settleSeconds = 0.5f;

    static constexpr double kDailyGiftHours = 24.0;
    static constexpr double kOfflineMinHours = 1.0;

    // Decides and opens the offer due now, if any (dialogs::HomeIsFree is checked by the caller; the time
    // away is measured when the home screen first comes up).
    Offer OfferDue();
    // Hours since the daily gift was last opened (a moment that cannot be read: nothing).
    static std::optional<double> HoursSinceDailyGift();

    void Update() override;

private:
    void OnHomeArrival();

    bool welcomeGiven_ = false;
    bool offlineOffered_ = false;
    bool sawHome_ = false;
    std::optional<double> offlineHours_;
    float homeSince_ = -1.0f;
    float nextCheck_ = 0.0f;
};
