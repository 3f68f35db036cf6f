/*
 * Drives the ad orchestrator through a whole simulated app: boot scene, loading panel, home scene,
 * then page and button actions reported through RunActions. The orchestrator decides, the
 * waterfall controller requests and shows, and the simulated network answers, so a test checks a
 * decision at whichever of the three reveals it. Tests advance time by stepping an engine, which
 * lets delays be checked to a fraction of a second. Stored preferences, the platform, the log
 * switches and the callback listener are shared by the whole process, so the fixture sets or
 * restores them around each test.
 */
#include "monetisation/ads/ad_manager.hpp"

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/time.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/named_popups.hpp"
#include "monetisation/network/simulated_ad_host.hpp"

using ad_network::SimulatedAdNetwork;
using ad_network::SimulationMode;

namespace {

// A retention pop-up that counts its openings.
class CountingPopup : public INamedPopup {
public:
    // The initialiser list sets the name before the body registers this object under it. The
    // registry is given this address, so a pop-up must stay where it was built until its
    // destructor unregisters it.
    explicit CountingPopup(const char* name) : name_(name) { named_popups::Register(name_, this); }
    ~CountingPopup() override { named_popups::Unregister(name_, this); }
    void Open() override { ++opened; }
    void Close() override { ++closed; }
    int opened = 0;
    int closed = 0;

private:
    // A bare pointer that the destructor reads again, so the text must outlive the pop-up. The
    // tests pass the named_popups constants.
    const char* name_;
};

// The configuration the tests start from: every table entry present and inactive, ads on, no
// pacing delay unless a test sets one.
Ad_Configs BaseConfig() {
    Ad_Configs c;
    // Has to come first: the loops and assignments below override what it sets up, and would be
    // lost if it ran after them.
    c.InitValues();
    for (auto& a : c.M_Ad_ButtonAction) a.IsActive = false;
    for (auto& p : c.M_Ad_BannerAtPage) p.IsActive = false;
    c.IsDebugOn = 1;
    c.IsAdsOn = 1;
    c.IsMenuAdOn = 0;
    c.AdDelay = 0;
    c.RatingPopInLevels.clear();
    c.SharingPopInLevels.clear();
    return c;
}

// The first scene with the orchestrator, the waterfall and the simulated network in fill mode
// (every load answers after 0.25 s), then a home scene reporting its page.
class AdManagerTest : public ::testing::Test {
protected:
    // Scenes are only registered here. Their builders run when a scene is loaded, so BuildBoot may
    // use members that are initialised after engine_, and a test body can still change config_,
    // mode_ and menuPicture_ before it starts the app.
    AdManagerTest() : engine_(std::make_unique<host::NullBackend>()) {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        auto platform = std::make_unique<host::RecordingPlatform>();
        // Taken before the move, because host::SetPlatform receives the ownership. The pointer is
        // good until the destructor replaces the platform.
        platform_ = platform.get();
        host::SetPlatform(std::move(platform));
        host::Random::Seed(5);
        engine_.RegisterScene("Boot", 0, [this] { BuildBoot(); });
        engine_.RegisterScene("Home", 1, [] { host::GameObject::Create("Home"); });
        engine_.RegisterScene("Play", 2, [] { host::GameObject::Create("Play"); });
    }
    // The body runs before the members are destroyed. The listener is cleared because a test may
    // have installed a lambda that refers to its own locals, and the log switches are restored
    // because a run with IsDebugOn at 0 leaves information lines off.
    ~AdManagerTest() override {
        host::SetPlatform(nullptr);
        host::Log::SetEnabled(true);
        host::Log::SetInfoEnabled(true);
        CallbacksController::SetListener(nullptr);
    }

    // Each run builds a new network, controller and manager and overwrites the fixture's pointers,
    // so after a second launch they refer to the newest app. The manager's fields are filled after
    // AddComponent, in time for its start one step later. Edits to config_ made after this point
    // do not go through here again; later changes must be made on manager_->M_Ad_Configs.
    void BuildBoot() {
        ad_network::SimulatedAdSettings settings;
        settings.mode = mode_;
        settings.seed = 3;
        network_ = std::make_shared<SimulatedAdNetwork>(settings);
        auto* adsCanvas = host::GameObject::Create("AdsCanvas");
        // Both root objects have to survive the change from the boot scene to the home scene, or
        // the pointers kept by the fixture would refer to destroyed objects.
        adsCanvas->DontDestroyOnLoad();
        adsCanvas->AddComponent<ad_network::SimulatedAdHost>()->SetNetwork(network_);
        auto* object = host::GameObject::Create("AdManagerObject");
        object->DontDestroyOnLoad();
        controller_ = object->AddComponent<AdController>();
        controller_->network = network_;
        panel_ = host::GameObject::Create("LoadingPanel", object);
        auto* text = host::GameObject::Create("LoadingText", panel_)->AddComponent<host::Text>();
        auto* bar = host::GameObject::Create("LoadingBar", panel_)->AddComponent<host::Image>();
        manager_ = object->AddComponent<AdManager>();
        manager_->M_Ad_Configs = config_;
        manager_->Loading = host::Handle<host::GameObject>(panel_);
        manager_->LoadingTxt = host::Handle<host::Text>(text);
        manager_->LoadingBar = host::Handle<host::Image>(bar);
        manager_->MenuAdTexture = menuPicture_;
        manager_->ToastDisplay = [this](const std::string& msg) { toasts_.push_back(msg); };
    }

    // Starts the app and runs until the home scene is up.
    void StartApp() {
        engine_.LoadScene(0);
        // The loop is bounded, so a load that never finishes fails the assertion below instead of
        // hanging the test run.
        for (int i = 0; i < 600 && engine_.activeSceneIndex() != 1; ++i) engine_.Step();
        ASSERT_EQ(engine_.activeSceneIndex(), 1);
    }

    host::Engine engine_;
    host::RecordingPlatform* platform_ = nullptr;
    Ad_Configs config_ = BaseConfig();
    SimulationMode mode_ = SimulationMode::Fill;
    host::SpritePtr menuPicture_;
    std::shared_ptr<SimulatedAdNetwork> network_;
    AdController* controller_ = nullptr;
    AdManager* manager_ = nullptr;
    host::GameObject* panel_ = nullptr;
    std::vector<std::string> toasts_;
};

TEST_F(AdManagerTest, StartUpCountsTheSessionFillsTheOrdersAndLoadsHomeBehindTheLoadingPanel) {
    // Three banner entries must give a banner order of three places and a count of 3, while the
    // untouched interstitial list {1} gives a single Admob place.
    config_.RotationBannerAdsList = {1, 3, 1};
    engine_.LoadScene(0);
    engine_.Step();  // the boot scene is built
    engine_.Step();  // the orchestrator starts
    ASSERT_EQ(AdOrchestrator::instance(), manager_);
    EXPECT_EQ(manager_->LoadingTxt->text(), "Loading 0%");
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_EQ(host::Prefs::GetInt("SessionCount"), 1);
    EXPECT_EQ(platform_->sleepTimeoutValue, host::SleepTimeout::NeverSleep);
    EXPECT_EQ(manager_->M_Ad_Configs.CurrentVersion, "0") << "no stored Version";
    EXPECT_EQ(manager_->M_Ad_Configs.MenuAdUrl, manager_->PromotionListBaseUrl + "PromotionXmls/Match3.xml");
    EXPECT_EQ(manager_->M_Ad_Configs.RotationAdsList, std::vector<int>{1});
    EXPECT_EQ(controller_->Interstital_Pref_Order, std::vector<AdController::AdType>{AdController::AdType::Admob});
    EXPECT_EQ(controller_->possibleInterstitialRequestTypeCount, 1);
    EXPECT_EQ(controller_->Banner_Pref_Order.size(), 3u);
    EXPECT_EQ(controller_->possibleBannerRequestTypeCount, 3);
    EXPECT_EQ(manager_->AdIndexAtRAdsList, 0);
    EXPECT_EQ(manager_->AdIndexAtVideoRAdsList, 0);
    EXPECT_EQ(manager_->AdIndexAtBannerAdsList, 0);
    // The banner is held hidden while the loading panel is up and released once home is active,
    // which the checks after the loop confirm.
    EXPECT_TRUE(manager_->IsForceHideBannerAd);
    for (int i = 0; i < 600 && engine_.activeSceneIndex() != 1; ++i) engine_.Step();
    ASSERT_EQ(engine_.activeSceneIndex(), 1);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_FALSE(manager_->IsForceHideBannerAd);
    // BuildBoot created this object as "AdManagerObject", so the check proves that it has been
    // renamed by now.
    EXPECT_EQ(manager_->gameObject()->name(), "AdManager");
}

TEST_F(AdManagerTest, TheLoadingTextNeverShowsMoreThanTheTargetBeforeTheRealProgressPassesIt) {
    engine_.SetSceneLoadFrames(3000);  // a slow load, so that the creep reaches its target first
    engine_.LoadScene(0);
    engine_.StepFrames(2);
    // The creep target is only known as a range from 0.3 to 0.7, so the later checks are computed
    // from the value read here.
    const float target = manager_->DummyLoadingvalue;
    EXPECT_GE(target, 0.3f);
    EXPECT_LE(target, 0.7f);
    int lastShown = 0;
    bool sawCreepAtTarget = false;
    // 4000 steps leave room for the 3000-frame load and still end the loop if the home scene never
    // comes.
    for (int i = 0; i < 4000 && engine_.activeSceneIndex() != 1; ++i) {
        engine_.Step();
        const std::string text = manager_->LoadingTxt->text();
        ASSERT_EQ(text.rfind("Loading ", 0), 0u);
        // "Loading " is eight characters long, so the number starts at position 8, and std::stoi
        // stops at the percent sign.
        const int shown = std::stoi(text.substr(8));
        if (manager_->FinalLoadingPercentage <= target) {
            // The upper bound is the target rounded to the nearest percent, while reaching the
            // target is judged by the truncated value. With a target of 0.456 the text may show at
            // most 46, and showing 45 counts as having reached it.
            ASSERT_LE(shown, static_cast<int>(target * 100.0f + 0.5f)) << "frame " << i;
            sawCreepAtTarget = sawCreepAtTarget || shown == static_cast<int>(target * 100.0f);
        }
        EXPECT_GE(shown, lastShown) << "never backwards";
        // The bar may differ from the printed whole percent by one point, since the text drops the
        // fraction; the extra 0.001 absorbs float error.
        EXPECT_NEAR(manager_->LoadingBar->fillAmount(), shown / 100.0f, 0.011f);
        lastShown = shown;
    }
    EXPECT_TRUE(sawCreepAtTarget);
    EXPECT_GT(lastShown, static_cast<int>(target * 100.0f)) << "the real progress took over";
}

TEST_F(AdManagerTest, SessionCountGrowsByOneEachStart) {
    StartApp();
    // The member holds the tally from before this start, so it is 0 on the first launch while the
    // stored value is already 1.
    EXPECT_EQ(manager_->SessionCount, 0);
    // A second launch on the same store.
    host::Engine second(std::make_unique<host::NullBackend>());
    // The second engine shares the preferences store set by the fixture, which is what makes this
    // a second launch. Its BuildBoot run redirects manager_, so the check below reads the new
    // manager: 1 in the member, 2 in the store.
    second.RegisterScene("Boot", 0, [this] { BuildBoot(); });
    second.RegisterScene("Home", 1, [] {});
    second.LoadScene(0);
    second.StepFrames(3);
    EXPECT_EQ(manager_->SessionCount, 1);
    EXPECT_EQ(host::Prefs::GetInt("SessionCount"), 2);
}

TEST_F(AdManagerTest, TheLaunchActionRunsOnce3SecondsAfterHome) {
    config_.M_Ad_ButtonAction[static_cast<int>(Actiontype::Launch_Ad)].IsActive = true;
    config_.M_Ad_ButtonAction[static_cast<int>(Actiontype::Menu_Play)].IsActive = true;
    StartApp();
    manager_->RunActions(PageType::Menu, 1, 0);  // preloads the interstitial
    // The reference point for the three-second delay. Stepping 2.9 s must show nothing, and
    // another 0.2 s brings the total to 3.1 s, just past the moment the ad is due.
    const float homeAt = host::Time::time();
    host::LogCapture log;
    engine_.StepSeconds(2.9);
    EXPECT_EQ(network_->FullScreenAd(), ad_network::kNoAd);
    engine_.StepSeconds(0.2);
    EXPECT_NE(network_->FullScreenAd(), ad_network::kNoAd) << "the launch interstitial shows";
    EXPECT_NEAR(manager_->M_Ad_Configs.LastAdShownTime, homeAt + 3.0f, 0.05f);
    EXPECT_FALSE(manager_->M_Ad_Configs.M_Ad_ButtonAction[0].IsActive);
    // The network is pumped directly with a time five seconds ahead, so the ad can be closed
    // without stepping the engine and moving the game's own clock.
    network_->Pump(host::Time::unscaledTimeAsDouble() + 5.0);
    network_->Close(network_->FullScreenAd());
    // Kept after the ad is closed, so that an unchanged value proves the second launch action was
    // dropped.
    const float shownAt = manager_->M_Ad_Configs.LastAdShownTime;
    manager_->RunActions(Actiontype::Launch_Ad, 1, 0);  // a later launch action does nothing
    EXPECT_FLOAT_EQ(manager_->M_Ad_Configs.LastAdShownTime, shownAt);
}

TEST_F(AdManagerTest, AdDelayPacingLetsTheFirstThroughAndHoldsBackTheNextUntilTheDelayHasPassed) {
    // With a delay of 90 s the three attempts come at 0, 60 and 91 s after the first one. The
    // second is too early and the third is due. The checks read LastAdShownTime and the log, not
    // the network, so they cover the pacing decision alone.
    config_.AdDelay = 90;
    config_.M_Ad_ButtonAction[static_cast<int>(Actiontype::Lvl_Win)].IsActive = true;
    StartApp();
    host::LogCapture log;
    manager_->RunActions(Actiontype::Lvl_Win, 1, 0);
    EXPECT_FALSE(log.Contains(host::LogLevel::Info, "------- Wait for addelay or Ads Not Activated"))
        << "the first attempt is never held back";
    const float first = manager_->M_Ad_Configs.LastAdShownTime;
    EXPECT_NEAR(first, host::Time::time(), 1e-4f);
    engine_.StepSeconds(60.0);
    manager_->RunActions(Actiontype::Lvl_Win, 1, 0);
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "------- Wait for addelay or Ads Not Activated"));
    // An attempt that is held back must not restart the delay. If it did, the third attempt would
    // come only 31 s into a new one and be refused.
    EXPECT_FLOAT_EQ(manager_->M_Ad_Configs.LastAdShownTime, first);
    engine_.StepSeconds(31.0);
    manager_->RunActions(Actiontype::Lvl_Win, 1, 0);
    EXPECT_GT(manager_->M_Ad_Configs.LastAdShownTime, first + 90.0f);
}

TEST_F(AdManagerTest, LevelWinShowsAPreloadedInterstitialAndTheFirstActionPreloadsAVideo) {
    config_.M_Ad_ButtonAction[static_cast<int>(Actiontype::Lvl_Win)].IsActive = true;
    StartApp();
    manager_->RunActions(PageType::InGame, 1, 0);
    EXPECT_TRUE(controller_->IsInterstitialAdRequested);
    // Twice the 0.25 s a simulated load takes, so the interstitial requested by the page action is
    // ready.
    engine_.StepSeconds(0.5);
    ASSERT_TRUE(controller_->IsInterstitialLoaded());
    manager_->RunActions(Actiontype::Lvl_Win, 1, 0);
    // The same win action that shows the interstitial also requests the first rewarded video, so a
    // video can be ready before a player asks for one.
    EXPECT_TRUE(manager_->RequestRwdFirstTime);
    EXPECT_TRUE(controller_->IsRewardAdRequested);
    // The ad is looked for after one more step, not straight after RunActions.
    engine_.Step();
    EXPECT_NE(network_->FullScreenAd(), ad_network::kNoAd);
    EXPECT_TRUE(engine_.paused()) << "a full-screen ad pauses the app";
    EXPECT_TRUE(engine_.holding());
}

TEST_F(AdManagerTest, MenuBannerRuleWithAndWithoutAMenuAdPicture) {
    config_.IsMenuAdOn = 1;
    config_.M_Ad_BannerAtPage[static_cast<int>(PageType::Menu)].IsActive = true;
    // The order matters: menuPicture_ is set in the second pass and not cleared again, so the pass
    // without a picture has to come first.
    for (bool picture : {false, true}) {
        SCOPED_TRACE(picture ? "with a picture" : "without a picture");
        // Declared before the engine, so it is still registered and alive when the engine of this
        // pass is destroyed.
        CountingPopup menuAd(named_popups::kMenuAdPage);
        if (picture) menuPicture_ = std::make_shared<host::Sprite>();
        // Each pass starts its own app, because the picture is handed to the manager only while
        // the boot scene is built.
        host::Engine engine(std::make_unique<host::NullBackend>());
        engine.RegisterScene("Boot", 0, [this] { BuildBoot(); });
        engine.RegisterScene("Home", 1, [] {});
        engine.LoadScene(0);
        for (int i = 0; i < 100 && engine.activeSceneIndex() != 1; ++i) engine.Step();
        manager_->RunActions(PageType::Menu, 1, 0);
        engine.StepSeconds(0.5);
        EXPECT_EQ(menuAd.opened, picture ? 1 : 0);
        // With a picture the menu ad takes the place of the banner, which is forced to stay
        // hidden. Without one the banner shows at once and no pop-up opens.
        EXPECT_EQ(manager_->IsForceHideBannerAd, picture);
        EXPECT_EQ(network_->VisibleBanner() != ad_network::kNoAd, !picture);
        // The menu ad closes and reports the page again: the banner comes, the ad does not.
        manager_->RunActions(PageType::Menu, 1, 0);
        engine.StepSeconds(0.5);
        EXPECT_EQ(menuAd.opened, picture ? 1 : 0);
        EXPECT_NE(network_->VisibleBanner(), ad_network::kNoAd);
        // A page without a banner takes it away.
        manager_->RunActions(PageType::InGame, 1, 0);
        // Checked without a step in between, so the banner has to be gone when RunActions returns.
        EXPECT_EQ(network_->VisibleBanner(), ad_network::kNoAd);
        EXPECT_TRUE(controller_->IsAdmobBannerAdLoaded) << "hidden, still loaded";
    }
}

TEST_F(AdManagerTest, RewardedVideoWatchedToTheEndFiresTheLatestCallbackOnceWithTrue) {
    StartApp();
    manager_->RunActions(Actiontype::Pause_Click, 1, 0);  // the first action preloads a video
    engine_.StepSeconds(0.5);
    ASSERT_TRUE(controller_->IsRewardedLoaded());
    std::vector<std::string> calls;
    // Only one callback is pending at a time. The strings record both which lambda ran and what it
    // was given, so a call to the replaced one would show up in the list.
    manager_->ShowRewardVideoWithCallback([&calls](bool r) { calls.push_back(r ? "first:true" : "first:false"); });
    // A second request before the video finishes replaces the first callback.
    manager_->ShowRewardVideoWithCallback([&calls](bool r) { calls.push_back(r ? "second:true" : "second:false"); });
    engine_.Step();
    const auto video = network_->FullScreenAd();
    ASSERT_NE(video, ad_network::kNoAd);
    // Closing after 5.1 s counts as watched to the end; the test for an early close does the same
    // after 2.0 s and gets no reward.
    engine_.StepSeconds(5.1);
    ASSERT_TRUE(network_->Close(video));
    engine_.StepFrames(2);
    EXPECT_EQ(calls, std::vector<std::string>{"second:true"});
    // The stored callback is emptied once it has fired, so a later video cannot grant the same
    // reward again.
    EXPECT_FALSE(manager_->RewardSuccessEvent);
    EXPECT_FALSE(engine_.holding());
    engine_.StepSeconds(0.5);
    EXPECT_TRUE(controller_->IsRewardedLoaded()) << "the next video was preloaded";
}

TEST_F(AdManagerTest, TheWaterfallReportsToItsOrchestratorOnlyWhileTheOrchestratorLives) {
    StartApp();
    ASSERT_EQ(controller_->listener, manager_);
    ASSERT_EQ(controller_->configs, &manager_->M_Ad_Configs);
    // Only the orchestrator component is destroyed; the controller on the same object lives on.
    // Its configs pointer refers to a field inside the orchestrator, so it must be cleared
    // together with the listener or it would dangle.
    host::DestroyImmediate(manager_);
    EXPECT_EQ(controller_->listener, nullptr);
    EXPECT_EQ(controller_->configs, nullptr);
    // A video that ends now reports to nobody and fails nothing.
    controller_->RequestRewardedLoopCheckCount = 0;
    // With no orchestrator left, the test calls the controller directly to load, show and finish a
    // video.
    controller_->RequestAdmobRewardedAd();
    engine_.StepSeconds(0.5);
    ASSERT_TRUE(controller_->IsRewardedLoaded());
    controller_->ShowAdmobRewardedAd();
    engine_.Step();
    engine_.StepSeconds(5.1);
    ASSERT_TRUE(network_->Close(network_->FullScreenAd()));
    engine_.StepFrames(2);
    EXPECT_EQ(controller_->AdmobRewardedAd, ad_network::kNoAd);
    // The object behind this pointer is gone, so the fixture must not keep its address.
    manager_ = nullptr;
}

TEST_F(AdManagerTest, RewardedVideoClosedEarlyFiresNothingAndTheNextPreloadFollows) {
    StartApp();
    manager_->RunActions(Actiontype::Pause_Click, 1, 0);
    engine_.StepSeconds(0.5);
    int calls = 0;
    // The callback counts any call, whether with true or false, so the zero below proves that an
    // early close reports nothing at all.
    manager_->ShowRewardVideoWithCallback([&calls](bool) { ++calls; });
    engine_.Step();
    engine_.StepSeconds(2.0);
    ASSERT_TRUE(network_->Close(network_->FullScreenAd()));
    engine_.StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(manager_->RewardSuccessEvent) << "pending until replaced";
    // The next video loads even though no reward was given; the 0.5 s step above covers its 0.25 s
    // load.
    EXPECT_TRUE(controller_->IsRewardedLoaded());
}

TEST_F(AdManagerTest, NoVideoReadyShowsNothingAndAnIndexOutsideItsListIsLoggedNotFatal) {
    StartApp();
    host::LogCapture log;
    int calls = 0;
    // No action has run since the start, so no video has been preloaded and the request finds
    // nothing to show.
    manager_->ShowRewardVideoWithCallback([&calls](bool) { ++calls; });
    engine_.Step();
    EXPECT_EQ(network_->FullScreenAd(), ad_network::kNoAd);
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "RRRRR Show Admob reward ad not ready try other"));
    // The indexes lie beyond the end of two lists and below zero for the third, covering both
    // sides of the range check. Each request must log the list's name and the bad index and then
    // return.
    manager_->AdIndexAtRAdsList = 4;
    manager_->AdIndexAtVideoRAdsList = 7;
    manager_->AdIndexAtBannerAdsList = -3;
    manager_->RequestAd();
    manager_->RequestRewardVideo();
    manager_->Request_Banner_Ad();
    EXPECT_TRUE(log.Contains(host::LogLevel::Error, "Request Ad With Delay exception=RotationAdsList has no entry 4"));
    EXPECT_TRUE(
        log.Contains(host::LogLevel::Error, "Request Ad With Delay exception=RotationVideoAdsList has no entry 7"));
    EXPECT_TRUE(
        log.Contains(host::LogLevel::Error, "Request Ad With Delay exception=RotationBannerAdsList has no entry -3"));
    // Showing with the bad indexes still in place must not crash either. The new empty callback
    // also replaces the counting one.
    manager_->ShowAd();
    manager_->ShowRewardVideoWithCallback([](bool) {});
    EXPECT_EQ(calls, 0);
}

TEST_F(AdManagerTest, LevelEndPopUpsFollowTheLevelListsTheStoredFlagsAndTheNetwork) {
    config_.RatingPopInLevels = {1};
    config_.SharingPopInLevels = {1};
    config_.GiftPopInLevels = {1};
    config_.WatchToUnlockPopList_LC = {2};
    config_.WatchToUnlockPopList_LF = {1};
    StartApp();
    // Registered once the app is up and removed at the end of the test body, before the fixture
    // tears down the engine.
    CountingPopup rate(named_popups::kRatePage), share(named_popups::kSharePage), gift(named_popups::kGiftBoxPopUp),
        unlock(named_popups::kWatchToUnlockPopUp);
    manager_->RunActions(PageType::LCPage, 1, 0);
    EXPECT_EQ(rate.opened, 1);
    EXPECT_EQ(gift.opened, 1) << "both checks run for the same level";
    // With the rating stored as given, the next visit to level 1 leaves the rate page closed, and
    // after it the share page has opened exactly once.
    host::Prefs::SetString("IsRated", "true");
    manager_->RunActions(PageType::LCPage, 1, 0);
    EXPECT_EQ(rate.opened, 1);
    EXPECT_EQ(share.opened, 1);
    manager_->RunActions(PageType::LCPage, 2, 0);
    EXPECT_EQ(unlock.opened, 1);
    // The stored unlock stops the level-complete check for level 2, so the count stays at 1.
    host::Prefs::SetInt("UpgradeSingleItemWatch", 1);
    manager_->RunActions(PageType::LCPage, 2, 0);
    EXPECT_EQ(unlock.opened, 1);
    manager_->RunActions(PageType::LFPage, 1, 0);
    EXPECT_EQ(unlock.opened, 2) << "the failure check ignores the stored unlock";
    platform_->reachable = false;
    manager_->RunActions(PageType::LCPage, 1, 0);
    manager_->RunActions(PageType::LFPage, 1, 0);
    // The totals from before the network went away: share once, gift twice from the two visits to
    // level 1, unlock once on completion and once on failure. Two more page reports without a
    // network must add nothing to these five.
    EXPECT_EQ(share.opened + gift.opened + unlock.opened, 1 + 2 + 2);
}

TEST_F(AdManagerTest, TheDebugSwitchSilencesInformationButNeverWarningsOrErrors) {
    config_.IsDebugOn = 0;
    StartApp();
    EXPECT_TRUE(host::Log::enabled());
    EXPECT_FALSE(host::Log::infoEnabled());
    std::vector<std::string> seen;
    // The sink refers to a local vector, so it is removed before the assertion that could leave
    // the test early.
    host::Log::SetSink([&seen](host::LogLevel, std::string_view m) { seen.emplace_back(m); });
    manager_->ShowRatePopUp();  // an information line
    manager_->AdIndexAtRAdsList = 9;
    manager_->RequestAd();  // an error line
    host::Log::SetSink(nullptr);
    // Two lines were provoked, an information line and an error. Exactly one may arrive, and the
    // check below proves it is the error.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("Request Ad With Delay exception="), std::string::npos);
}

TEST_F(AdManagerTest, AMissingPopUpIsLoggedAsNotPresent) {
    StartApp();
    host::LogCapture log;
    manager_->ShowRatePopUp();
    manager_->ShowSocialBtns();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "RatePage not present"));
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "SocialBtnsController not present"));
}

TEST_F(AdManagerTest, PageVisitCountersStartAtOneAndGrow) {
    StartApp();
    manager_->RunActions(PageType::LvlSelection, 1, 0);
    manager_->RunActions(PageType::LvlSelection, 1, 0);
    manager_->RunActions(PageType::Upgrade, 1, 0);
    // Without a stored value the tally counts from 1, so two visits give 3 and one visit gives 2.
    // PageNavigateCount holds the tally of the page reported last, here the 2 of the upgrade page.
    EXPECT_EQ(host::Prefs::GetInt("LevelsPageNavigationCount"), 3);
    EXPECT_EQ(host::Prefs::GetInt("UpgradePageNavigationCount"), 2);
    EXPECT_EQ(manager_->PageNavigateCount, 2);
}

// Stored tallies at the top of a stored integer stay there instead of overflowing (which the
// sanitizer build stops on); one below the top reaches it.
TEST_F(AdManagerTest, TalliesAtTheTopOfAStoredIntegerStayThere) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // Stored before the app starts, because the session tally is read and raised during start-up.
    host::Prefs::SetInt("SessionCount", kTop);
    host::Prefs::SetInt("LevelsPageNavigationCount", kTop - 1);
    host::Prefs::SetInt("UpgradePageNavigationCount", kTop);
    StartApp();
    EXPECT_EQ(manager_->SessionCount, kTop);
    EXPECT_EQ(host::Prefs::GetInt("SessionCount"), kTop);
    manager_->RunActions(PageType::LvlSelection, 1, 0);
    EXPECT_EQ(manager_->PageNavigateCount, kTop);
    manager_->RunActions(PageType::LvlSelection, 1, 0);
    manager_->RunActions(PageType::Upgrade, 1, 0);
    EXPECT_EQ(manager_->PageNavigateCount, kTop);
    EXPECT_EQ(host::Prefs::GetInt("LevelsPageNavigationCount"), kTop);
    EXPECT_EQ(host::Prefs::GetInt("UpgradePageNavigationCount"), kTop);
    // A negative stored tally (written by anything) counts as none.
    host::Prefs::SetInt("UpgradePageNavigationCount", -7);
    manager_->RunActions(PageType::Upgrade, 1, 0);
    // A negative value is treated as 0 and raised to 1. That differs from a missing value, where
    // the first visit gives 2.
    EXPECT_EQ(manager_->PageNavigateCount, 1);
}

TEST_F(AdManagerTest, SocialLinkOutsOpenTheirPageRememberItAndGrantCoinsAfterTwoSeconds) {
    StartApp();
    std::vector<int> granted;
    CallbacksController::SetListener([&granted](int coins, RewardDescType desc, RewardType type) {
        EXPECT_EQ(desc, RewardDescType::Sharing);
        EXPECT_EQ(type, RewardType::Coins);
        granted.push_back(coins);
    });
    manager_->YoutubeSubscribe(50);
    // A reward of 0 still opens the page and stores the flag but grants nothing, which is why only
    // the 50 reaches the listener.
    manager_->InstagramFollow(0);
    EXPECT_EQ(platform_->openedUrls, (std::vector<std::string>{manager_->YoutubeUrl, manager_->InstagramUrl}));
    EXPECT_EQ(host::Prefs::GetString("YoutubeUsed"), "true");
    EXPECT_EQ(host::Prefs::GetString("InstagramUsed"), "true");
    // 1.9 s is just short of the two-second wait, and the next 0.2 s carries the total to 2.1 s.
    engine_.StepSeconds(1.9);
    EXPECT_TRUE(granted.empty());
    engine_.StepSeconds(0.2);
    EXPECT_EQ(granted, std::vector<int>{50});
    manager_->ShowToast("hello");
    EXPECT_EQ(toasts_, std::vector<std::string>{"hello"});
    EXPECT_EQ(manager_->lastToast, "hello");
}

TEST_F(AdManagerTest, RotationIndexesAdvanceByTheirRules) {
    StartApp();
    manager_->M_Ad_Configs.RotationAdsList = {1, 3, 1};
    manager_->AdIndexAtRAdsList = 2;
    // Advances with wrap-around: (2 + 1) % 3 is 0. With the list emptied there is no length to
    // wrap by, so the next call simply goes from 0 to 1.
    manager_->setNextInterstitialAdIndex();
    EXPECT_EQ(manager_->AdIndexAtRAdsList, 0);
    manager_->M_Ad_Configs.RotationAdsList.clear();
    manager_->setNextInterstitialAdIndex();
    EXPECT_EQ(manager_->AdIndexAtRAdsList, 1);
    manager_->M_Ad_Configs.RotationVideoAdsList = {1, 1, 1};
    // Entry 1 of the priority list steers the videos. While it is 0 the index rotates through the
    // three entries, from 2 to 0 and then to 1; once it is 1 the index returns to 0.
    manager_->M_Ad_Configs.AdPriorityList = {1, 0, 1};
    manager_->AdIndexAtVideoRAdsList = 2;
    manager_->setNextVideoAdIndex();
    EXPECT_EQ(manager_->AdIndexAtVideoRAdsList, 0);
    manager_->setNextVideoAdIndex();
    EXPECT_EQ(manager_->AdIndexAtVideoRAdsList, 1);
    manager_->M_Ad_Configs.AdPriorityList = {1, 1};
    manager_->setNextVideoAdIndex();
    EXPECT_EQ(manager_->AdIndexAtVideoRAdsList, 0) << "priority 1: back to the first entry";
    manager_->M_Ad_Configs.AdPriorityList = {1};
    manager_->AdIndexAtVideoRAdsList = 2;
    manager_->setNextVideoAdIndex();
    EXPECT_EQ(manager_->AdIndexAtVideoRAdsList, 2) << "too short a priority list leaves it";
    manager_->M_Ad_Configs.RotationBannerAdsList = {};
    manager_->SetBannerAdIndex();
    EXPECT_EQ(manager_->AdIndexAtBannerAdsList, 1) << "an empty list is no division by zero";
}

TEST_F(AdManagerTest, NoFillPlaysOnWithoutAnAdOrAToast) {
    // Set before StartApp, because the network takes its mode when the boot scene is built.
    mode_ = SimulationMode::NoFill;
    config_.M_Ad_ButtonAction[static_cast<int>(Actiontype::Lvl_Win)].IsActive = true;
    config_.M_Ad_BannerAtPage[static_cast<int>(PageType::Pause)].IsActive = true;
    StartApp();
    manager_->RunActions(PageType::InGame, 1, 0);
    manager_->RunActions(PageType::Pause, 1, 0);
    engine_.StepSeconds(1.0);
    manager_->RunActions(Actiontype::Lvl_Win, 1, 0);
    // FAIL inside the callback turns any call into a test failure, whichever value it is given.
    manager_->ShowRewardVideoWithCallback([](bool) { FAIL() << "no video"; });
    engine_.StepSeconds(1.0);
    EXPECT_EQ(network_->FullScreenAd(), ad_network::kNoAd);
    EXPECT_EQ(network_->VisibleBanner(), ad_network::kNoAd);
    EXPECT_FALSE(engine_.paused());
    EXPECT_TRUE(toasts_.empty());
}

TEST(AdManagerEnumsTest, NewEnumerationsHaveTheirValuesAndNames) {
    EXPECT_EQ(static_cast<int>(RewardType::Gift), 5);
    EXPECT_EQ(static_cast<int>(RewardDescType::Other), 6);
    EXPECT_EQ(static_cast<int>(GameCategory::Match3), 6);
    EXPECT_EQ(static_cast<int>(e_publisher::Porvane), 2);
    EXPECT_EQ(Kelvra::Core::EnumToString(RewardDescType::Sharing), "Sharing");
    EXPECT_EQ(Kelvra::Core::EnumParse<GameCategory>("Tapping"), GameCategory::Tapping);
    EXPECT_EQ(PromotionListUrl("https://x/", GameCategory::Other), "https://x/PromotionXmls/Other.xml");
    // 9 is not an enumerator of GameCategory, so there is no file name to build from and the
    // result is empty instead of a broken address.
    EXPECT_EQ(PromotionListUrl("https://x/", static_cast<GameCategory>(9)), "");
    EXPECT_EQ(Kelvra::Core::EnumToString(AdController::AdType::IronSource), "IronSource");
}

}  // namespace
