/*
 * Drives the ad and pop-up flow from start-up to the end of the session. Awake prepares the
 * configuration and attaches itself to the ad controller, then Start turns the rotation lists into
 * the controller's preference orders and starts the home scene load. After that, reported pages
 * and actions pass through the two RunActions overloads, which request or show ads for the current
 * rotation entry and settle the banner last. A rewarded video leaves one pending callback, which
 * the outcome reported by the controller consumes. The rotation indexes, the time of the last ad
 * and the banner flags are shared by these paths, so SetInitialAdIndex must run before a request
 * or showing can find an entry.
 */
#include "monetisation/ads/ad_manager.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "game/counter_limits.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/scene.hpp"
#include "host/time.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/analytics/analytics_controller.hpp"

using host::Log;
using AdType = AdController::AdType;

namespace {

constexpr int kHomeSceneIndex = 1;
constexpr float kLaunchAdDelaySeconds = 3.0f;
// Added once per Update, not per second, so the speed of the creep follows the frame rate: a
// target of 0.5 takes about 500 frames.
constexpr float kDummyStep = 0.001f;

// A function-local static is built on first use, so a listener can be set or called at any point
// of start-up. The whole process shares this single slot.
CallbacksController::Listener& CoinsListener() {
    static CallbacksController::Listener listener;
    return listener;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The entry `index` of a rotation list; an index outside the list is an error.
int RotationEntry(const std::vector<int>& list, int index, const char* listName) {
    // The negative test comes first because -1, the index before a rotation starts, would turn
    // into a huge value in the cast. With one entry, index 0 is returned and index 1 throws "has
    // no entry 1 (it holds 1)".
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::out_of_range(std::string(listName) + " has no entry " + std::to_string(index) + " (it holds " +
                                std::to_string(list.size()) + ")");
    return list[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- reward hand-off ---------------------------------------------------------------------

void CallbacksController::AddCoins(int coins) { AddCoins(coins, RewardDescType::Other, RewardType::Coins); }

// With no listener set the grant is dropped, not kept for a later one.
void CallbacksController::AddCoins(int coins, RewardDescType desc, RewardType type) {
    if (CoinsListener()) CoinsListener()(coins, desc, type);
}

// Replaces the previous listener; an empty function detaches it, since AddCoins tests the slot
// before calling.
void CallbacksController::SetListener(Listener listener) { CoinsListener() = std::move(listener); }

std::string PromotionListUrl(const std::string& base, GameCategory category) {
    auto name = Kelvra::Core::EnumName(category);
    if (!name) return {};
    return base + "PromotionXmls/" + std::string(*name) + ".xml";
}

// ---- life cycle --------------------------------------------------------------------------

AdManager* AdManager::instance() { return dynamic_cast<AdManager*>(AdOrchestrator::instance()); }

// A controller on the same object wins over the process-wide one. The lookup is repeated at each
// use and may give null, so callers test the result.
AdController* AdManager::Controller() const {
    if (AdController* own = GetComponent<AdController>()) return own;
    return AdController::Instance();
}

// OnSceneLoaded passes "CallForLaunchAd" to Invoke as a string, so a renamed entry must be changed
// there too.
void AdManager::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("CallForLaunchAd", [this] { CallForLaunchAd(); });
    table.Add<void()>("LoadFirstScene", [this] { LoadFirstScene(); });
}

void AdManager::Awake() {
    if (!host::Prefs::HasKey("Version")) M_Ad_Configs.CurrentVersion = "0";
    Register();
    // The designer's debug switch: information lines only. Warnings and errors always reach the
    // log, so that a failure is never silent in a release configuration.
    Log::SetInfoEnabled(M_Ad_Configs.IsDebugOn == 1);
    // Starting one full delay in the past lets the first ad through at once: with a delay of 30,
    // -30 + 30 = 0, and no time from 0 on is below that.
    M_Ad_Configs.LastAdShownTime = -static_cast<float>(M_Ad_Configs.AdDelay);
    if (std::string url = PromotionListUrl(PromotionListBaseUrl, Game_Category); !url.empty())
        M_Ad_Configs.MenuAdUrl = std::move(url);
    // InitValues must run before Start, because SetInitialAdIndex builds the controller's orders
    // from the lists it writes.
    InitValues();
    if (AdController* controller = Controller()) {
        // The controller gets plain pointers into this object, which OnDestroy takes back.
        controller->configs = &M_Ad_Configs;
        controller->listener = this;
    }
}

// The interstitial and video lists become the single code 1 whatever the configuration held, while
// the banner list is left as configured.
void AdManager::InitValues() {
    IsMenuLoaded = false;
    IsMenuAdShown = false;
    M_Ad_Configs.RotationAdsList = {1};
    M_Ad_Configs.RotationVideoAdsList = {1};
    if (host::GameObject* camera = Upgrades_N_Camera.get()) camera->SetActive(false);
}

// An id of 0 means not subscribed, so enabling twice adds no second listener. The callback holds a
// handle and checks it instead of capturing this, since the event may arrive when the object is
// gone.
void AdManager::OnEnable() {
    if (host::Engine* engine = host::Engine::Current(); engine && sceneLoadedListener_ == 0) {
        host::Handle<AdManager> self(this);
        sceneLoadedListener_ = engine->OnSceneLoaded([self](const std::string&, int index) {
            if (AdManager* manager = self.get()) manager->OnSceneLoaded(index);
        });
    }
}

void AdManager::OnDisable() {
    if (host::Engine* engine = host::Engine::Current(); engine && sceneLoadedListener_ != 0)
        engine->RemoveSceneLoadedListener(sceneLoadedListener_);
    // Reset even when no engine is left, so that the next OnEnable subscribes again.
    sceneLoadedListener_ = 0;
}

// A rewarded callback still pending is discarded without being called. The controller is detached
// only if it still points here, so a listener or configuration set by someone else stays in place.
void AdManager::OnDestroy() {
    RewardSuccessEvent = nullptr;
    // A controller that outlives this object (on another object) must not report to it.
    if (AdController* controller = Controller(); controller && controller->listener == this) {
        controller->listener = nullptr;
        if (controller->configs == &M_Ad_Configs) controller->configs = nullptr;
    }
}

void AdManager::Start() {
    host::Platform().SetSleepTimeout(host::SleepTimeout::NeverSleep);
    SetInitialAdIndex();
    // The random point at which the simulated progress stops and waits for the real one.
    DummyLoadingvalue = host::Random::Range(0.3f, 0.7f);
    DummyLoadingPercentage = 0.0f;
    FinalLoadingPercentage = 0.0f;
    ShowProgress(0.0f);
    if (host::GameObject* panel = Loading.get()) panel->SetActive(true);
    LoadFirstScene();
    // SessionCount holds the number of sessions before this one, while the stored value already
    // includes it: on a first launch the field is 0 and the preference becomes 1.
    SessionCount = counters::ClampTally(host::Prefs::GetInt("SessionCount", 0));
    host::Prefs::SetInt("SessionCount", counters::AddTally(SessionCount, 1));
    gameObject()->SetName("AdManager");
}

std::string AdManager::LoadingText(float progress) {
    // The small offset keeps rounding from losing a percent: 0.2899995 gives 28.99995, which would
    // floor to 28 but becomes 29 with 0.0001 added. A full 1.0 still gives 100.
    const int percent = static_cast<int>(std::floor(std::clamp(progress, 0.0f, 1.0f) * 100.0f + 1e-4f));
    return "Loading " + std::to_string(percent) + "%";
}

void AdManager::ShowProgress(float progress) {
    if (host::Text* text = LoadingTxt.get()) text->SetText(LoadingText(progress));
    if (host::Image* bar = LoadingBar.get()) bar->SetFillAmount(progress);
}

void AdManager::Update() {
    // The creep runs only while both the real and the simulated progress are below the target, and
    // min stops it exactly there. Once the real progress passes the target, LoadScene does the
    // drawing.
    if (FinalLoadingPercentage < DummyLoadingvalue && DummyLoadingPercentage < DummyLoadingvalue) {
        DummyLoadingPercentage = std::min(DummyLoadingPercentage + kDummyStep, DummyLoadingvalue);
        ShowProgress(DummyLoadingPercentage);
    }
}

// The panel is hidden first so that a call after the menu load has begun leaves it hidden;
// otherwise it is shown again. Stopping an opening routine that still waits keeps two calls from
// starting two loads.
void AdManager::LoadFirstScene() {
    if (host::GameObject* panel = Loading.get()) panel->SetActive(false);
    if (IsMenuLoaded) return;
    if (host::GameObject* panel = Loading.get()) panel->SetActive(true);
    if (OpenMenuRoutine.valid()) StopRoutine(OpenMenuRoutine);
    OpenMenuRoutine = StartRoutine(OpenMenuScene(0.0f, false));
}

// The flag is tested again after the wait because it may have changed meanwhile. It is set when
// the load is started, not when it ends, so further LoadFirstScene calls return early during the
// load.
host::Routine AdManager::OpenMenuScene(float waitTime, bool /*IsFromXml*/) {
    co_await host::WaitSeconds{waitTime};
    if (IsMenuLoaded) co_return;
    StartRoutine(LoadScene());
    IsMenuLoaded = true;
}

host::Routine AdManager::LoadScene() {
    // This frame keeps the load from beginning inside StartRoutine, so OpenMenuScene has set
    // IsMenuLoaded by then.
    co_await host::NextFrame{};
    host::AsyncOperation op = host::LoadSceneAsync(kHomeSceneIndex);
    while (!op.isDone()) {
        FinalLoadingPercentage = op.progress();
        // Real progress is drawn only above the target, so the bar does not fall back: with a
        // target of 0.5, a real 0.2 leaves the creep on screen and 0.6 replaces it.
        if (FinalLoadingPercentage > DummyLoadingvalue) ShowProgress(FinalLoadingPercentage);
        co_await host::NextFrame{};
    }
    if (!op.error().empty()) Log::Error("AdManager: the home scene could not be loaded: " + op.error());
}

// Scene 0 holds this object and does not count. The first later scene closes the loading panel,
// lifts the forced banner hiding set by SetDefaultValues and schedules the launch ad; the flag
// makes all of this happen once.
void AdManager::OnSceneLoaded(int index) {
    if (index < 1 || IsLaunchAdChecked) return;
    if (host::GameObject* panel = Loading.get()) panel->SetActive(false);
    IsForceHideBannerAd = false;
    Invoke("CallForLaunchAd", kLaunchAdDelaySeconds);
    IsLaunchAdChecked = true;
}

void AdManager::CallForLaunchAd() { RunActions(Actiontype::Launch_Ad, 1, 0); }

// ---- rotation indexes ----------------------------------------------------------------------

void AdManager::setNextInterstitialAdIndex() {
    // Steps forward and wraps: with three entries -1 goes to 0, and 2 goes back to 0. The separate
    // case for an empty list avoids a remainder by zero.
    const auto n = static_cast<int>(M_Ad_Configs.RotationAdsList.size());
    AdIndexAtRAdsList = n == 0 ? AdIndexAtRAdsList + 1 : (AdIndexAtRAdsList + 1) % n;
}

// A start value of -1 goes to the first entry, and a second priority of 1 pins the rotation there.
// With fewer than two priorities the index stays where it is; otherwise it wraps, 0, 1, 2, 0 for
// three entries.
void AdManager::setNextVideoAdIndex() {
    const auto& priority = M_Ad_Configs.AdPriorityList;
    if (AdIndexAtVideoRAdsList == -1 || (priority.size() >= 2 && priority[1] == 1)) {
        AdIndexAtVideoRAdsList = 0;
        return;
    }
    if (priority.size() < 2) return;
    const auto n = static_cast<int>(M_Ad_Configs.RotationVideoAdsList.size());
    // An empty list has no next entry; the index is only incremented, as for interstitials.
    AdIndexAtVideoRAdsList = n == 0 ? AdIndexAtVideoRAdsList + 1 : (AdIndexAtVideoRAdsList + 1) % n;
}

// Within this class only SetInitialAdIndex calls this, so showing a banner does not move the
// rotation on.
void AdManager::SetBannerAdIndex() {
    const auto n = static_cast<int>(M_Ad_Configs.RotationBannerAdsList.size());
    AdIndexAtBannerAdsList = n == 0 ? AdIndexAtBannerAdsList + 1 : (AdIndexAtBannerAdsList + 1) % n;
}

// The counts must go back to zero because SetInitialAdIndex adds to them; without this a second
// run would double them. An index of -1 means that no entry is chosen, and ShowAd then refuses.
void AdManager::SetDefaultValues() {
    IsForceHideBannerAd = true;
    if (AdController* c = Controller()) {
        c->possibleInterstitialRequestTypeCount = 0;
        c->possibleRewardedRequestTypeCount = 0;
        c->possibleBannerRequestTypeCount = 0;
    }
    AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
    M_Ad_Configs.LastAdShownTime = -static_cast<float>(M_Ad_Configs.AdDelay);
}

// Turns the configured codes into network orders: 1 is Admob, 3 is IronSource, and other codes are
// skipped. For example {1, 3, 2} gives an interstitial order of two networks and a count of 2. It
// reads the lists as they are now, so a later change to them needs another call.
void AdManager::SetInitialAdIndex() {
    SetDefaultValues();
    if (AdController* c = Controller()) {
        c->Interstital_Pref_Order.clear();
        c->Rewarded_Pref_Order.clear();
        c->Banner_Pref_Order.clear();
        for (int code : M_Ad_Configs.RotationAdsList) {
            if (code == 1) c->Interstital_Pref_Order.push_back(AdType::Admob);
            if (code == 3) c->Interstital_Pref_Order.push_back(AdType::IronSource);
            if (code == 1 || code == 3) ++c->possibleInterstitialRequestTypeCount;
        }
        for (int code : M_Ad_Configs.RotationVideoAdsList) {
            if (code == 1) {
                c->Rewarded_Pref_Order.push_back(AdType::Admob);
                // Only code 1 raises the rewarded count, unlike the other two formats: {1, 3}
                // gives an order of two networks but a count of 1.
                ++c->possibleRewardedRequestTypeCount;
            }
            if (code == 3) c->Rewarded_Pref_Order.push_back(AdType::IronSource);
        }
        for (int code : M_Ad_Configs.RotationBannerAdsList) {
            if (code == 1) c->Banner_Pref_Order.push_back(AdType::Admob);
            if (code == 3) c->Banner_Pref_Order.push_back(AdType::IronSource);
            if (code == 1 || code == 3) ++c->possibleBannerRequestTypeCount;
        }
    }
    // From -1 each step below lands on 0, for an empty list too. That is why the request methods
    // test for an empty list before they look up an entry.
    AdIndexAtRAdsList = AdIndexAtVideoRAdsList = AdIndexAtBannerAdsList = -1;
    setNextInterstitialAdIndex();
    setNextVideoAdIndex();
    SetBannerAdIndex();
}

// ---- pages and actions ---------------------------------------------------------------------

void AdManager::RunActions(PageType CurrentPage, int LvlNo, int /*score*/) {
    // A page outside the configured banner table is logged and changes nothing, so the banner
    // keeps its previous state.
    const auto page = static_cast<std::size_t>(CurrentPage);
    if (static_cast<int>(CurrentPage) < 0 || page >= M_Ad_Configs.M_Ad_BannerAtPage.size()) {
        Log::Error("RunActions: the configuration has no banner entry for page " +
                   Kelvra::Core::EnumToString(CurrentPage));
        return;
    }
    IsShowBannerAd = M_Ad_Configs.M_Ad_BannerAtPage[page].IsActive;
    // An action beyond the end of the table counts as inactive, without an error.
    auto actionActive = [this](Actiontype action) {
        const auto i = static_cast<std::size_t>(action);
        return i < M_Ad_Configs.M_Ad_ButtonAction.size() && M_Ad_Configs.M_Ad_ButtonAction[i].IsActive;
    };
    // A missing preference reads as 1, so the first visit stores 2. PageNavigateCount is shared by
    // the counted pages and holds the count of the page visited last.
    auto countVisit = [this](const char* key) {
        PageNavigateCount = counters::AddTally(counters::ClampTally(host::Prefs::GetInt(key, 1)), 1);
        host::Prefs::SetInt(key, PageNavigateCount);
    };
    switch (CurrentPage) {
        case PageType::Menu: {
            if (actionActive(Actiontype::Menu_Play)) RequestAd();
            bool opened = false;
            // The menu ad opens at most once until InitValues clears the flag, and only if its
            // picture is set. The banner is forced away for that visit; the next report of the
            // menu page releases it.
            if (M_Ad_Configs.IsMenuAdOn == 1 && !IsMenuAdShown && MenuAdTexture) {
                named_popups::Open(named_popups::kMenuAdPage);
                IsMenuAdShown = true;
                opened = true;
            }
            IsForceHideBannerAd = opened;
            break;
        }
        case PageType::LvlSelection:
            if (actionActive(Actiontype::LvlSelection_Play)) RequestAd();
            countVisit("LevelsPageNavigationCount");
            break;
        case PageType::Upgrade:
            if (actionActive(Actiontype::Upgrade_Play)) RequestAd();
            countVisit("UpgradePageNavigationCount");
            break;
        case PageType::InGame:
            if (M_Ad_Configs.IsAdsOn == 1) RequestAd();
            IsForceHideBannerAd = false;
            break;
        // The two checks are independent of each other, and a level listed for both can open a
        // pop-up from each.
        case PageType::LCPage:
            CheckAndDisplayRateNSharePopUp(LvlNo);
            CheckAndDisplayLCpopUp(LvlNo);
            break;
        case PageType::LFPage: CheckAndDisplayLFpopUp(LvlNo); break;
        default: break;
    }
    // Must come last, since the cases above may change IsForceHideBannerAd, which this call reads.
    CheckNShowBannerAd();
}

void AdManager::RunActions(Actiontype CurrentAction, int /*LvlNo*/, int /*score*/) {
    // Without the ad break setting, the first reported action preloads a rewarded video, even if
    // that action is inactive or unknown. With the setting, the request waits until a video is
    // asked for.
    if (M_Ad_Configs.IsRwdAdBreakEnabled != 1 && !RequestRwdFirstTime) {
        RequestRewardVideo();
        RequestRwdFirstTime = true;
    }
    const auto i = static_cast<std::size_t>(CurrentAction);
    if (static_cast<int>(CurrentAction) < 0 || i >= M_Ad_Configs.M_Ad_ButtonAction.size()) {
        Log::Error("RunActions: the configuration has no entry for action " +
                   Kelvra::Core::EnumToString(CurrentAction));
        return;
    }
    if (!M_Ad_Configs.M_Ad_ButtonAction[i].IsActive) return;
    ShowAd();
    // The launch action is spent after one run, even if ShowAd declined because of the delay.
    if (CurrentAction == Actiontype::Launch_Ad) M_Ad_Configs.M_Ad_ButtonAction[i].IsActive = false;
}

void AdManager::ShowAd() {
    const float now = host::Time::time();
    // With a delay of 30 and the last ad at 100, calls are refused until the clock reaches 130.
    // The index and list tests come first, so the lookup below starts from a non-negative index
    // and a list with entries.
    if (AdIndexAtRAdsList < 0 || M_Ad_Configs.RotationAdsList.empty() ||
        now < M_Ad_Configs.LastAdShownTime + static_cast<float>(M_Ad_Configs.AdDelay)) {
        Log::Info("------- Wait for addelay or Ads Not Activated");
        return;
    }
    try {
        if (RotationEntry(M_Ad_Configs.RotationAdsList, AdIndexAtRAdsList, "RotationAdsList") == 1) {
            if (AdController* c = Controller()) c->ShowAdmobInterstitial();
        } else {
            Log::Info("----------- Ads Not Activated");
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("ShowAd exception=") + e.what());
    }
    // Stamped after each attempt that passed the test above, including one that threw or met a
    // code other than 1, so the delay runs between attempts.
    M_Ad_Configs.LastAdShownTime = now;
    const auto& priority = M_Ad_Configs.AdPriorityList;
    // A first priority of 1 keeps the rotation on its current entry.
    if (priority.empty() || priority[0] != 1) setNextInterstitialAdIndex();
}

// ---- preloading ----------------------------------------------------------------------------

template <class F>
void AdManager::GuardedRequest(F&& step) {
    // An index outside its list ends here as a log line instead of reaching the screen that
    // reported the page or action. Only errors derived from std::exception are caught.
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error(std::string("Request Ad With Delay exception=") + e.what());
    }
}

void AdManager::RequestAd() {
    if (M_Ad_Configs.IsAdsOn != 1) return;
    GuardedRequest([this] {
        AdController* c = Controller();
        if (!c) return;
        // The counter restarts because this is a new request cycle; a value left by an earlier one
        // would use up tries of this one.
        c->RequestInterstitialLoopCheckCount = 0;
        if (M_Ad_Configs.RotationAdsList.empty()) return;
        if (RotationEntry(M_Ad_Configs.RotationAdsList, AdIndexAtRAdsList, "RotationAdsList") == 1)
            c->RequestAdmobInterstitial();
    });
}

// Unlike RequestAd this does not look at IsAdsOn, so rewarded videos are requested even with the
// other ads switched off.
void AdManager::RequestRewardVideo() {
    GuardedRequest([this] {
        AdController* c = Controller();
        if (!c) return;
        c->RequestRewardedLoopCheckCount = 0;
        if (M_Ad_Configs.RotationVideoAdsList.empty()) return;
        if (RotationEntry(M_Ad_Configs.RotationVideoAdsList, AdIndexAtVideoRAdsList, "RotationVideoAdsList") == 1)
            c->RequestAdmobRewardedAd();
        // In ad break mode the rotation moves at the request, because ShowRewardVideoWithCallback
        // returns before its own step. In the other mode it moves there, after the showing.
        if (M_Ad_Configs.IsRwdAdBreakEnabled == 1) setNextVideoAdIndex();
    });
}

void AdManager::Request_Banner_Ad() {
    GuardedRequest([this] {
        AdController* c = Controller();
        if (!c) return;
        c->RequestBannerLoopCheckCount = 0;
        if (M_Ad_Configs.RotationBannerAdsList.empty()) return;
        if (RotationEntry(M_Ad_Configs.RotationBannerAdsList, AdIndexAtBannerAdsList, "RotationBannerAdsList") == 1)
            c->RequestAdmobBanner();
    });
}

// ---- banner --------------------------------------------------------------------------------

void AdManager::hideBannerAd() {
    AdController* c = Controller();
    if (c && (c->IsAdmobBannerAdLoaded || c->IsShowingAdmobBannerAd)) c->HideAdmobBannerAd();
}

// Hiding wins over showing. When no banner is available this only requests one and returns, so a
// later call has to put it on screen.
void AdManager::CheckNShowBannerAd() {
    AdController* c = Controller();
    if (!c) return;
    if (!IsShowBannerAd || IsForceHideBannerAd) {
        hideBannerAd();
        return;
    }
    if (!c->IsBannerAdAvailable()) {
        Request_Banner_Ad();
        return;
    }
    try {
        if (RotationEntry(M_Ad_Configs.RotationBannerAdsList, AdIndexAtBannerAdsList, "RotationBannerAdsList") == 1)
            c->ShowAdmobBannerAd();
    } catch (const std::exception& e) {
        Log::Error(std::string("CheckNShowBannerAd exception=") + e.what());
    }
}

// ---- retention pop-ups ---------------------------------------------------------------------

bool AdManager::isWifi_OR_Data_Availble() const { return host::Platform().InternetReachable(); }

// A level in both lists asks for a rating until "IsRated" holds something other than "false", and
// for sharing after that. The result is false on each path, even after a pop-up was opened.
bool AdManager::CheckAndDisplayRateNSharePopUp(int LvlNo) {
    if (!isWifi_OR_Data_Availble()) return false;
    if (Contains(M_Ad_Configs.RatingPopInLevels, LvlNo) && host::Prefs::GetString("IsRated", "false") == "false") {
        ShowRatePopUp();
    } else if (Contains(M_Ad_Configs.SharingPopInLevels, LvlNo)) {
        ShowSharePopUp();
    }
    return false;
}

// The gift box takes precedence, so one call opens at most one pop-up. The watch-to-unlock offer
// also needs "UpgradeSingleItemWatch" to be 0, a condition the failed-level counterpart below does
// not have.
void AdManager::CheckAndDisplayLCpopUp(int LvlNo) {
    if (!isWifi_OR_Data_Availble()) return;
    if (!M_Ad_Configs.GiftPopInLevels.empty() && Contains(M_Ad_Configs.GiftPopInLevels, LvlNo)) {
        named_popups::Open(named_popups::kGiftBoxPopUp);
    } else if (!M_Ad_Configs.WatchToUnlockPopList_LC.empty() && Contains(M_Ad_Configs.WatchToUnlockPopList_LC, LvlNo) &&
               host::Prefs::GetInt("UpgradeSingleItemWatch", 0) == 0) {
        named_popups::Open(named_popups::kWatchToUnlockPopUp);
    }
}

void AdManager::CheckAndDisplayLFpopUp(int LvlNo) {
    if (!isWifi_OR_Data_Availble()) return;
    if (!M_Ad_Configs.WatchToUnlockPopList_LF.empty() && Contains(M_Ad_Configs.WatchToUnlockPopList_LF, LvlNo))
        named_popups::Open(named_popups::kWatchToUnlockPopUp);
}

void AdManager::ShowRatePopUp() { named_popups::Open(named_popups::kRatePage); }
void AdManager::ShowSharePopUp() { named_popups::Open(named_popups::kSharePage); }
void AdManager::ShowSocialBtns() { named_popups::Open(named_popups::kSocialBtnsController); }
void AdManager::HideSocialBtns() { named_popups::Close(named_popups::kSocialBtnsController); }

// ---- rewarded video ------------------------------------------------------------------------

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    // Stored before anything is requested or shown, so that an outcome reported straight away
    // finds it. A callback still pending from an earlier call is replaced and will not run.
    RewardSuccessEvent = std::move(SuccessCallback);
    // In ad break mode this call only starts a request; it does not show a video itself.
    if (M_Ad_Configs.IsRwdAdBreakEnabled == 1) {
        RequestRewardVideo();
        return;
    }
    try {
        if (RotationEntry(M_Ad_Configs.RotationVideoAdsList, AdIndexAtVideoRAdsList, "RotationVideoAdsList") == 1)
            if (AdController* c = Controller()) c->ShowAdmobRewardedAd();
    } catch (const std::exception& e) {
        Log::Error(std::string("ShowRewardVideoWithCallback exception=") + e.what());
    }
    // Runs after a failed showing too, so the next call tries the following entry if the
    // priorities allow rotation.
    setNextVideoAdIndex();
}

void AdManager::VideoClosedEarly() {
    if (RewardSuccessEvent) AnalyticsController::LogRewardedVideo(false);
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    if (!RewardSuccessEvent) return;
    // Emptying the field before the call also lets the callback ask for another video: the new
    // callback it stores is not wiped when this one returns.
    RewardVideoCallback callback = std::exchange(RewardSuccessEvent, nullptr);
    AnalyticsController::LogRewardedVideo(isRewarded);
    callback(isRewarded);
}

// ---- link-outs, coins, toast ---------------------------------------------------------------

void AdManager::ShowMoreGames() { host::Platform().OpenURL(MoreGamesUrl); }
void AdManager::PrivayPolicyClick() { host::Platform().OpenURL(PrivacyPolicyUrl); }

void AdManager::OpenSocial(const std::string& url, const char* key, int rewardCoins) {
    host::Platform().OpenURL(url);
    host::Prefs::SetString(key, "true");
    // The visit is what its reward depends on: written before the reward comes.
    host::Prefs::Save();
    // A reward of 0 or less grants nothing, though the visit is still recorded.
    if (rewardCoins >= 1) StartRoutine(AddCoinsWithDelay(2.0f, rewardCoins, RewardDescType::Sharing));
}

void AdManager::YoutubeSubscribe(int rewardCoins) { OpenSocial(YoutubeUrl, "YoutubeUsed", rewardCoins); }
void AdManager::TwitterFollow(int rewardCoins) { OpenSocial(TwitterUrl, "TwitterUsed", rewardCoins); }
void AdManager::FBLike(int rewardCoins) { OpenSocial(FacebookUrl, "FacebookUsed", rewardCoins); }
void AdManager::InstagramFollow(int rewardCoins) { OpenSocial(InstagramUrl, "InstagramUsed", rewardCoins); }
void AdManager::FacebookShare(int /*rewardCoins*/) {}

// The listener is looked up only when the wait is over, so one set in the meantime receives the
// coins.
host::Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    co_await host::WaitSeconds{waitTime};
    CallbacksController::AddCoins(coins, TypeofDesc, RewardType::Coins);
}

void AdManager::ShowToast(const std::string& msg) {
    // Recorded before the display runs, so the text is kept even if the display raises an error.
    lastToast = msg;
    if (ToastDisplay) ToastDisplay(msg);
}
