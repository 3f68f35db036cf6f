#include "monetisation/rewards/offline_earnings_page.hpp"

#include <cmath>
#include <string>

#include "host/game_object.hpp"
#include "host/log.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/date_controller.hpp"

namespace {
host::Handle<OfflineEarningsPage> g_instance;
constexpr float kSlideFromLeft = -1000.0f;
}  // namespace

OfflineEarningsPage* OfflineEarningsPage::Instance() { return g_instance.get(); }

void OfflineEarningsPage::Awake() {
    g_instance = host::Handle<OfflineEarningsPage>(this);
    RewardPopUp::Awake();
}

void OfflineEarningsPage::OnDestroy() {
    if (g_instance.get() == this) g_instance.reset();
    RewardPopUp::OnDestroy();
}

int OfflineEarningsPage::EarningsFor(double hours, int perHour) {
    // A span that is not a number or lies in the future earns nothing; the cap keeps the
    // product far from overflowing.
    if (!(hours > 0.0)) return 0;
    const double whole = std::trunc(std::fmin(hours, 1e6));
    const long long amount = static_cast<long long>(perHour) * static_cast<long long>(whole);
    const long long cap = static_cast<long long>(perHour) * kMaxHours;
    return static_cast<int>(amount > cap ? cap : amount);
}

void OfflineEarningsPage::Open(double Hours) {
    host::Log::Info("Hours=" + std::to_string(Hours));
    // The earnings' moment is stored (and written) before the page shows: a crash at any later
    // moment finds these earnings given, never offers them again.
    if (DateController* dates = DateController::Instance())
        dates->SetOfflineEarningLastTime();
    else
        host::Log::Warning("OfflineEarningsPage: no DateController; the offline clock was not restarted");
    BeginOffer();
    const AdManager* manager = AdManager::instance();
    offlineEarningcount = EarningsFor(Hours, manager ? manager->OfflineBonus_Hour : 200);
    ShowOffer();
    SlideIn(PopUp.get(), {kSlideFromLeft, 0.0f, 0.0f});
    GrowIn(ClaimDouble.get(), 0.4f);
    GrowIn(Claim.get(), 0.6f);
}

void OfflineEarningsPage::ClaimBtnClick() { ClaimCoins(); }

void OfflineEarningsPage::Claim_DoubleClick() { ClaimDoubledByVideo(); }

host::Routine OfflineEarningsPage::ShowBackAnim(float DelayTime) { co_await host::WaitSeconds{DelayTime}; }
