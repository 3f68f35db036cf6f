#include "monetisation/rewards/daily_gift_page.hpp"

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/date_controller.hpp"

namespace {
host::Handle<DailyGiftPage> g_instance;
constexpr float kSlideFromLeft = -1000.0f;
}  // namespace

DailyGiftPage* DailyGiftPage::Instance() { return g_instance.get(); }

void DailyGiftPage::Awake() {
    g_instance = host::Handle<DailyGiftPage>(this);
    RewardPopUp::Awake();
}

void DailyGiftPage::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

void DailyGiftPage::Open() {
    // The gift's moment is stored (and written) before the page shows: a crash at any later
    // moment finds this gift given, never offers it again.
    if (DateController* dates = DateController::Instance())
        dates->SetDailyGiftLastTime();
    else
        host::Log::Warning("DailyGiftPage: no DateController; the daily clock was not restarted");
    BeginOffer();
    SlideIn(PopUp.get(), {kSlideFromLeft, 0.0f, 0.0f});
    const AdManager* manager = AdManager::instance();
    CoinsCount = manager ? manager->DailyBonus : 1000;
    ShowOffer();
    GrowIn(ClaimDouble.get(), 0.6f);
    GrowIn(Claim.get(), 0.8f);
    GrowIn(CloseBtn.get(), 2.5f);
}

void DailyGiftPage::ClaimBtnClick() { ClaimCoins(); }

void DailyGiftPage::ClaimVideoBtnClick() { ClaimDoubledByVideo(); }
