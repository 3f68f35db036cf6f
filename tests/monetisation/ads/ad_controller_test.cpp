/*
 * Drives AdController through the life of an ad, with both of its neighbours replaced by
 * recorders. The controller asks the recording network to load, show, hide or destroy; the test
 * then raises Loaded, Fail, Earned or Closed for a handle, and the controller reports onwards to
 * RecordingListener. An ad has to be requested and loaded before it can be shown. The request
 * counters, the preference orders and the config switch decide whether a failure leads to another
 * request, so tests set or reset them before a cycle starts.
 */
#include "monetisation/ads/ad_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/ad_types.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/null_backend.hpp"
#include "monetisation/ads/ad_configs.hpp"
#include "support/recording_ad_network.hpp"

using ad_network::AdFormat;
using AdType = AdController::AdType;

namespace {

// The orchestrator's side of the waterfall: every report a line of `calls` (as the recording
// orchestrator writes them), and the pending rewarded callback, taken and invoked on an outcome.
class RecordingListener : public AdWaterfallListener {
public:
    std::vector<std::string> calls;
    RewardVideoCallback RewardSuccessEvent;

    // The callback is moved out before it is called. A second report then finds nothing pending,
    // and a callback that throws has already been removed.
    void VideoWatchedSuccessfully(bool rewarded) override {
        if (!RewardSuccessEvent) return;
        std::exchange(RewardSuccessEvent, nullptr)(rewarded);
    }
    void VideoClosedEarly() override { calls.push_back("closed early"); }
    void CheckNShowBannerAd() override { calls.push_back("banner check"); }
    void RequestRewardVideo() override { calls.push_back("request reward video"); }
    // The "toast " prefix is what Toasts() looks for and strips.
    void ShowToast(const std::string& msg) override { calls.push_back("toast " + msg); }
};

class AdControllerTest : public ::testing::Test {
protected:
    AdControllerTest() : engine_(std::make_unique<host::NullBackend>()) {
        network_ = std::make_shared<RecordingAdNetwork>();
        controller_ = host::GameObject::Create("AdManager")->AddComponent<AdController>();
        // The collaborators are wired before the first Step, because Start runs in that step and
        // already uses the network to initialise the SDK. `configs` and `listener` are plain
        // pointers to members of this fixture.
        controller_->network = network_;
        controller_->configs = &configs_;
        controller_->listener = &listener_;
        engine_.Step();  // Start: test flags off, SDK initialised
    }

    // The orders and counts the orchestrator builds at start from single-entry rotation lists.
    void SingleNetworkOrders() {
        // With one entry and a possible count of 1, a single failed load uses up the whole cycle,
        // so no second request follows it.
        controller_->Interstital_Pref_Order = {AdType::Admob};
        controller_->Rewarded_Pref_Order = {AdType::Admob};
        controller_->Banner_Pref_Order = {AdType::Admob};
        controller_->possibleInterstitialRequestTypeCount = 1;
        controller_->possibleRewardedRequestTypeCount = 1;
        controller_->possibleBannerRequestTypeCount = 1;
    }

    // A rewarded video requested, loaded and showing, with `callback` pending.
    ad_network::AdHandle ShowingVideo(RewardVideoCallback callback) {
        // Attempts counted by an earlier showing in the same test would carry over into this
        // request.
        controller_->RequestRewardedLoopCheckCount = 0;
        controller_->RequestAdmobRewardedAd();
        // The handle is copied now because the controller resets its field to kNoAd once the ad
        // closes, while tests still need to raise events for it and look it up.
        const ad_network::AdHandle ad = controller_->AdmobRewardedAd;
        network_->Loaded(ad);
        // Assigning replaces whatever an earlier early close left pending. It must happen before
        // the show, as the outcome events take the callback from here.
        listener_.RewardSuccessEvent = std::move(callback);
        controller_->ShowAdmobRewardedAd();
        return ad;
    }

    // How often the waterfall reported `call`, and the toasts it asked for.
    int Calls(const std::string& call) const {
        int n = 0;
        // Matches the whole line, so a toast is counted only when its prefix is given too.
        for (const auto& c : listener_.calls) n += c == call ? 1 : 0;
        return n;
    }
    std::vector<std::string> Toasts() const {
        std::vector<std::string> out;
        // rfind with position 0 tests for a prefix; substr(6) then drops the six characters of
        // "toast ".
        for (const auto& c : listener_.calls)
            if (c.rfind("toast ", 0) == 0) out.push_back(c.substr(6));
        return out;
    }

    host::Engine engine_;
    RecordingListener listener_;
    Ad_Configs configs_;
    std::shared_ptr<RecordingAdNetwork> network_;
    // Not owned by the fixture: it dangles once a test destroys the game object.
    AdController* controller_ = nullptr;
};

TEST_F(AdControllerTest, StartClearsTheTestFlagsAndInitialisesTheSdkForTheSimulatorDevice) {
    EXPECT_FALSE(controller_->InterstitalLoopRequestTest);
    EXPECT_FALSE(controller_->BannerLoopRequestTest);
    EXPECT_EQ(network_->testDeviceIds, (std::vector<std::string>{"SIMULATOR"}));
    host::LogCapture log;
    // The network keeps the completion callback instead of running it, so the test fires it by
    // hand; the ASSERT avoids calling an empty function.
    ASSERT_TRUE(network_->initComplete);
    network_->initComplete();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "IIIIIIIIIIIII Admob Init Complete"));
    EXPECT_EQ(AdController::Instance(), controller_);
}

TEST_F(AdControllerTest, ASecondRequestWhileOneIsOutstandingOrLoadedIsRefused) {
    host::LogCapture log;
    controller_->RequestAdmobInterstitial();
    controller_->RequestAdmobInterstitial();
    network_->Loaded(controller_->AdmobInterstitialAd);
    // Clearing the flag by hand separates the two grounds for refusal. The second request was
    // refused because one was outstanding; this third one must be refused for the loaded ad alone.
    controller_->IsInterstitialAdRequested = false;  // loaded, not yet shown: still refused
    controller_->RequestAdmobInterstitial();
    EXPECT_EQ(network_->CountCalls("Load"), 1);
    EXPECT_EQ(network_->Live(AdFormat::Interstitial).size(), 1u);
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "IIIIIIIIIIIIII Admob Ad Ready Already(interstitial) so returning"));

    controller_->RequestAdmobRewardedAd();
    controller_->RequestAdmobRewardedAd();
    EXPECT_TRUE(
        log.Contains(host::LogLevel::Info, "RRRRRRRR RequestAdmobRewardedAd already requested or loaded so returning"));
    controller_->RequestAdmobBanner();
    controller_->RequestAdmobBanner();
    EXPECT_TRUE(
        log.Contains(host::LogLevel::Info, "BBBBBBBB ----- RequestAdmobBanner already request or loaded so returning"));
    // The count covers all formats: one load each for the interstitial, the rewarded video and the
    // banner, out of seven requests.
    EXPECT_EQ(network_->CountCalls("Load"), 3);
}

TEST_F(AdControllerTest, RequestCyclesAreBoundedByThePossibleCountAndStopAtTheSecondNetwork) {
    struct Case {
        const char* name;
        std::vector<AdType> order;
        int possible;
        int expectedLoads;
    };
    // With Admob, IronSource, Admob and a count of 3, the first load fails, the turn passes to
    // IronSource and nothing more is loaded, so the third entry is not reached: one load. With
    // Admob twice, the first failure starts a second load and the second failure reaches the count
    // of 2.
    for (const Case& c : {Case{"Admob alone", {AdType::Admob}, 1, 1},
                          Case{"Admob, IronSource, Admob", {AdType::Admob, AdType::IronSource, AdType::Admob}, 3, 1},
                          Case{"Admob twice", {AdType::Admob, AdType::Admob}, 2, 2}}) {
        SCOPED_TRACE(c.name);
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Banner}) {
            // Formats and cases share one network, so its call list is emptied to count the loads
            // of this pass alone.
            network_->calls.clear();
            host::LogCapture log;
            const bool banner = format == AdFormat::Banner;
            (banner ? controller_->Banner_Pref_Order : controller_->Interstital_Pref_Order) = c.order;
            (banner ? controller_->possibleBannerRequestTypeCount : controller_->possibleInterstitialRequestTypeCount) =
                c.possible;
            (banner ? controller_->RequestBannerLoopCheckCount : controller_->RequestInterstitialLoopCheckCount) = 0;
            banner ? controller_->RequestAdmobBanner() : controller_->RequestAdmobInterstitial();
            // Five exceeds the longest cycle expected here, so a cycle that failed to end would
            // show up as too many loads instead of hanging the test.
            for (int attempt = 0; attempt < 5; ++attempt) {
                const auto live = network_->Live(format);
                if (live.empty()) break;
                const bool outstanding =
                    banner ? controller_->IsBannerAdRequested : controller_->IsInterstitialAdRequested;
                // A cleared request flag means the controller has given up on the cycle, even if
                // an ad object is still live.
                if (!outstanding) break;
                network_->Fail(live.back());
            }
            EXPECT_EQ(network_->CountCalls("Load"), c.expectedLoads);
            // The "finished" line is expected only where the attempts used up the count. The
            // IronSource case stops after 1 of 3, so nothing is asserted about that line there.
            if (c.expectedLoads == c.possible) {
                EXPECT_TRUE(
                    log.Contains(host::LogLevel::Info,
                                 banner ? "BBBBBBBB ----- Request_NextPossible_BannerAd request loop finished"
                                        : "IIIIIIIIIIIIII Request_NextPossible_InterstitialAd Loop Check Finished"));
            }
            EXPECT_TRUE(log.Contains(host::LogLevel::Info, "with message: No fill"));
            EXPECT_FALSE(banner ? controller_->IsBannerAdRequested : controller_->IsInterstitialAdRequested);
        }
    }
}

TEST_F(AdControllerTest, TestModeCountsAnAttemptAsFailedWithoutLoading) {
    // Set after the fixture's Step, since Start clears both flags.
    controller_->InterstitalLoopRequestTest = true;
    controller_->BannerLoopRequestTest = true;
    controller_->possibleInterstitialRequestTypeCount = 1;
    controller_->possibleBannerRequestTypeCount = 1;
    controller_->RequestAdmobInterstitial();
    controller_->RequestAdmobBanner();
    EXPECT_EQ(network_->CountCalls("Load"), 0);
    // The attempt still counts although no load was made. That count reaches the limit of 1 and
    // ends the cycle, and the request flags must be down so that later requests are not refused.
    EXPECT_EQ(controller_->RequestInterstitialLoopCheckCount, 1);
    EXPECT_EQ(controller_->RequestBannerLoopCheckCount, 1);
    EXPECT_FALSE(controller_->IsInterstitialAdRequested);
    EXPECT_FALSE(controller_->IsBannerAdRequested);
}

TEST_F(AdControllerTest, InterstitialShowsOnlyWhenLoadedAndIsReleasedWhenClosed) {
    // Nothing has been requested yet, so the show must be a no-op. The next attempt, made while
    // the ad is loading, is a separate case with a valid handle.
    controller_->ShowAdmobInterstitial();
    EXPECT_EQ(network_->CountCalls("Show"), 0);
    controller_->RequestAdmobInterstitial();
    const auto ad = controller_->AdmobInterstitialAd;
    controller_->ShowAdmobInterstitial();
    EXPECT_EQ(network_->CountCalls("Show"), 0) << "still loading";
    network_->Loaded(ad);
    controller_->ShowAdmobInterstitial();
    EXPECT_EQ(network_->CountCalls("Show"), 1);
    EXPECT_FALSE(controller_->IsInterstitialAdRequested);
    network_->Closed(ad);
    // Clearing the handle matters as much as destroying the ad: a stale one could make the next
    // request look already loaded.
    EXPECT_EQ(controller_->AdmobInterstitialAd, ad_network::kNoAd);
    EXPECT_TRUE(network_->ads.at(ad).destroyed);
}

TEST_F(AdControllerTest, RewardedCallbackFiresOnceWithTrueWhenEarnedAndClosedArriveInEitherOrder) {
    // The network may deliver the two events in either order, and both must lead to the same
    // single grant.
    for (bool earnedFirst : {true, false}) {
        SCOPED_TRACE(earnedFirst ? "earned, closed" : "closed, earned");
        // Collecting the values checks number and content together: {true} rules out a second call
        // as well as a false.
        std::vector<bool> results;
        const auto ad = ShowingVideo([&results](bool rewarded) { results.push_back(rewarded); });
        // The listener's list keeps growing over both passes, so the preload is measured as a
        // difference.
        const int requestsBefore = Calls("request reward video");
        if (earnedFirst) {
            network_->Earned(ad);
            network_->Closed(ad);
        } else {
            network_->Closed(ad);
            network_->Earned(ad);
        }
        EXPECT_EQ(results, (std::vector<bool>{true}));
        EXPECT_FALSE(listener_.RewardSuccessEvent);
        EXPECT_EQ(Calls("request reward video"), requestsBefore + 1) << "the next video is preloaded";
        EXPECT_TRUE(network_->ads.at(ad).destroyed);
    }
}

TEST_F(AdControllerTest, EarlyCloseFiresNothingKeepsTheCallbackAndStillPreloads) {
    int calls = 0;
    const auto ad = ShowingVideo([&calls](bool) { ++calls; });
    network_->Closed(ad);
    EXPECT_EQ(calls, 0);
    // No outcome has been reported, so the listener still holds the callback; the next
    // ShowingVideo overwrites it.
    EXPECT_TRUE(listener_.RewardSuccessEvent) << "pending until replaced";
    EXPECT_EQ(Calls("closed early"), 0) << "reported the frame after the close";
    // The report waits for the next frame, which leaves room for a reward event that follows the
    // close. That is the "closed, earned" order of the test above.
    engine_.Step();
    EXPECT_EQ(Calls("closed early"), 1);
    EXPECT_EQ(Calls("request reward video"), 1);
    EXPECT_EQ(controller_->AdmobRewardedAd, ad_network::kNoAd);

    configs_.IsRwdAdBreakEnabled = 1;  // on demand: no preloading
    const auto second = ShowingVideo([&calls](bool) { ++calls; });
    network_->Closed(second);
    // Still the one request from the first video, so the second close added none.
    EXPECT_EQ(Calls("request reward video"), 1);
}

TEST_F(AdControllerTest, ACallbackThatThrowsIsLoggedAndNeverInvokedAgain) {
    // The callback runs on whichever event comes second, and each path has its own log text.
    // Closed then earned throws inside the earned handling; earned then closed throws inside the
    // close handling. The exception must not escape from either.
    for (bool earnedLast : {true, false}) {
        host::LogCapture log;
        int calls = 0;
        const auto ad = ShowingVideo([&calls](bool) {
            ++calls;
            throw std::runtime_error("grant failed");
        });
        if (earnedLast) {
            network_->Closed(ad);
            network_->Earned(ad);
        } else {
            network_->Earned(ad);
            network_->Closed(ad);
        }
        EXPECT_TRUE(log.Contains(host::LogLevel::Error, earnedLast ? "RRRRRRRR Admob Exception e=grant failed"
                                                                   : "RRRRRRRR Admob reward Exception e=grant failed"));
        // A later showing must not reach the failed callback a second time.
        const auto next = ShowingVideo(nullptr);
        network_->Earned(next);
        network_->Closed(next);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(AdControllerTest, ShowingAVideoThatIsNotReadyLogsAndLeavesTheCallbackPending) {
    host::LogCapture log;
    // Does nothing, but is not empty, so the check below can tell a callback that is still pending
    // from one that was taken.
    listener_.RewardSuccessEvent = [](bool) {};
    controller_->ShowAdmobRewardedAd();
    EXPECT_TRUE(log.Contains(host::LogLevel::Info, "RRRRR Show Admob reward ad not ready try other"));
    EXPECT_TRUE(listener_.RewardSuccessEvent);
    // With no rewarded video loaded, the search for another one ends in the message to the player.
    controller_->Show_NextPossible_RewardAd();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Reward Ad not available at this time"}));
}

TEST_F(AdControllerTest, OnDemandRewardedCycleEndsWithTheToast) {
    SingleNetworkOrders();
    // Videos are now requested on demand, so a cycle that ends without one has to tell the player.
    configs_.IsRwdAdBreakEnabled = 1;
    controller_->RequestAdmobRewardedAd();
    network_->Fail(controller_->AdmobRewardedAd);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"Reward Ad not available at this time"}));
    configs_.IsRwdAdBreakEnabled = 0;
    // Starts a fresh cycle; the failure above has already used the single attempt allowed.
    controller_->RequestRewardedLoopCheckCount = 0;
    controller_->RequestAdmobRewardedAd();
    network_->Fail(controller_->AdmobRewardedAd);
    // Toasts accumulate, so a size of 1 means the second failure added none.
    EXPECT_EQ(Toasts().size(), 1u) << "preloading fails silently";
}

TEST_F(AdControllerTest, BannerLoadAsksThePageRuleAndShowHideDestroyFollowIt) {
    SingleNetworkOrders();
    controller_->RequestAdmobBanner();
    const auto banner = controller_->AdmobBannerView;
    // Loading only makes the banner available and asks the listener to apply its page rule. The
    // controller does not show it by itself, which the single "Show" counted below confirms.
    network_->Loaded(banner);
    EXPECT_TRUE(controller_->IsAdmobBannerAdLoaded);
    EXPECT_TRUE(controller_->IsBannerAdAvailable());
    EXPECT_EQ(Calls("banner check"), 1);
    controller_->ShowAdmobBannerAd();
    controller_->ShowAdmobBannerAd();  // already showing: nothing more is shown
    EXPECT_EQ(network_->CountCalls("Show"), 1);
    EXPECT_TRUE(controller_->IsShowingAdmobBannerAd);
    // Hiding clears the showing flag but keeps the view; it takes the destroy below to make the
    // banner unavailable.
    controller_->HideAllBannerAds();
    EXPECT_FALSE(controller_->IsShowingAdmobBannerAd);
    EXPECT_EQ(network_->CountCalls("Hide"), 1);
    controller_->DestroyAdmobBannerAd();
    EXPECT_TRUE(network_->ads.at(banner).destroyed);
    EXPECT_FALSE(controller_->IsBannerAdAvailable());
}

TEST_F(AdControllerTest, ANewBannerRequestReleasesTheViewItReplaces) {
    SingleNetworkOrders();
    controller_->RequestAdmobBanner();
    const auto first = controller_->AdmobBannerView;
    // Ends the first cycle without a replacement, because the order has one entry. The counter is
    // then reset to allow a new request.
    network_->Fail(first);
    controller_->RequestBannerLoopCheckCount = 0;
    controller_->RequestAdmobBanner();
    EXPECT_NE(controller_->AdmobBannerView, first);
    EXPECT_TRUE(network_->ads.at(first).destroyed);
    // One live view shows that repeated requests do not pile up banners in the network.
    EXPECT_EQ(network_->Live(AdFormat::Banner).size(), 1u);
}

TEST_F(AdControllerTest, DestroyingTheControllerReleasesEveryAd) {
    // None of the three is loaded, so the release has to cover ads whose requests are still
    // outstanding.
    controller_->RequestAdmobInterstitial();
    controller_->RequestAdmobRewardedAd();
    controller_->RequestAdmobBanner();
    // `controller_` is invalid from here on. The checks go through `network_`, which the fixture
    // shares and keeps alive, and through Instance(), which must no longer return the destroyed
    // component.
    host::DestroyImmediate(controller_->gameObject());
    EXPECT_TRUE(network_->Live(AdFormat::Interstitial).empty());
    EXPECT_TRUE(network_->Live(AdFormat::Rewarded).empty());
    EXPECT_TRUE(network_->Live(AdFormat::Banner).empty());
    EXPECT_EQ(AdController::Instance(), nullptr);
}

}  // namespace
