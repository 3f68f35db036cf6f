/*
 * Drives the simulated ad network by hand: a test creates ads, attaches handlers and moves time
 * with the absolute seconds it passes to Pump. Load, Show and Close only set an outcome in motion,
 * and the handlers run from a later Pump, so the tests look at their log both before and after
 * pumping. The same time may be pumped twice, which delivers what was queued in between without
 * letting any delay run. Fill and NoFill give fixed answers, Off fails at once, and Realistic
 * draws from the seed, so a run can be repeated exactly.
 */
#include "monetisation/network/simulated_ad_network.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace ad_network;

namespace {

// An ad whose events are written to `log` as words.
AdHandle Tracked(SimulatedAdNetwork& net, AdFormat format, std::vector<std::string>& log) {
    // The unit name and banner position are fixed because the tests tell ads apart by handle and
    // format alone.
    const AdHandle ad = net.Create(format, "unit", BannerPosition::Bottom);
    AdEvents e;
    // The handlers hold `log` by reference, so the caller's vector has to outlive the last Pump
    // that can still reach this ad.
    e.loaded = [&log] { log.push_back("loaded"); };
    e.failedToLoad = [&log](const AdError& error) { log.push_back("failed:" + error.message); };
    e.opening = [&log] { log.push_back("opening"); };
    e.failedToShow = [&log](const AdError&) { log.push_back("failedToShow"); };
    e.userEarnedReward = [&log] { log.push_back("earned"); };
    e.closed = [&log] { log.push_back("closed"); };
    net.Subscribe(ad, e);
    return ad;
}

// Mode and seed are the only settings changed. The delays the tests count on, such as 0.25 s for a
// fill or 5 s for a video, are therefore the defaults of SimulatedAdSettings.
SimulatedAdSettings WithMode(SimulationMode mode, std::uint64_t seed = 1) {
    SimulatedAdSettings s;
    s.mode = mode;
    s.seed = seed;
    return s;
}

TEST(SimulatedAdNetworkTest, LoadAnswersArriveAtAPumpAfterTheDelayNeverInsideTheCall) {
    struct Case {
        SimulationMode mode;
        // Time on the Pump clock at which the answer is due, for a load made before the first
        // Pump.
        double answerAt;
    };
    for (const Case& c :
         {Case{SimulationMode::Fill, 0.25}, Case{SimulationMode::NoFill, 0.25}, Case{SimulationMode::Off, 0.0}}) {
        SCOPED_TRACE(std::string(SimulationModeName(c.mode)));
        SimulatedAdNetwork net(WithMode(c.mode));
        std::vector<std::string> log;
        const AdHandle ad = Tracked(net, AdFormat::Interstitial, log);
        net.Load(ad);
        EXPECT_TRUE(log.empty()) << "no event from inside Load";
        // In Off mode this pumps -0.01, and the check below is skipped because the answer is
        // already due. The count after the second pump still proves that it came exactly once.
        net.Pump(c.answerAt - 0.01);
        if (c.answerAt > 0.0) {
            EXPECT_TRUE(log.empty()) << "not before the delay";
        }
        net.Pump(c.answerAt);
        ASSERT_EQ(log.size(), 1u);
        if (c.mode == SimulationMode::Fill) {
            EXPECT_EQ(log[0], "loaded");
            EXPECT_TRUE(net.IsLoaded(ad));
        } else {
            // The message is what separates the two failures: Off and NoFill both arrive through
            // failedToLoad.
            EXPECT_EQ(log[0], "failed:" + std::string(c.mode == SimulationMode::Off ? kAdsOffMessage : kNoFillMessage));
            EXPECT_FALSE(net.IsLoaded(ad));
        }
    }
}

TEST(SimulatedAdNetworkTest, RealisticLoadsKeepTheirDelayBoundsAndNoFillRateAndRepeatForASeed) {
    // Plays 400 loads one after another on a single running clock and returns each outcome with
    // its delay, so two runs can be compared as whole lists.
    auto run = [](std::uint64_t seed) {
        SimulatedAdNetwork net(WithMode(SimulationMode::Realistic, seed));
        std::vector<std::string> answers;
        int failures = 0;
        double t = 0.0;
        for (int i = 0; i < 400; ++i) {
            std::vector<std::string> log;
            const AdHandle ad = Tracked(net, AdFormat::Banner, log);
            net.Load(ad);
            const double start = t;
            while (log.empty() && t < start + 3.0) net.Pump(t += 0.05);
            EXPECT_EQ(log.size(), 1u);
            EXPECT_GE(t - start, 0.5 - 1e-9);
            // The delay is seen only at pump times, 0.05 s apart, so a load due at 2.0 s may be
            // noticed up to one step later. The 1e-9 absorbs the rounding of the repeated
            // additions to `t`.
            EXPECT_LE(t - start, 2.0 + 0.05 + 1e-9);
            failures += log.empty() || log[0] != "loaded" ? 1 : 0;
            answers.push_back(log.empty() ? "" : log[0] + std::to_string(t - start));
            // The ad goes before `log` leaves scope, since its handlers still point at that
            // vector.
            net.Destroy(ad);
        }
        // Between 48 and 112 failures are accepted, that is 12% to 28% of 400 loads.
        EXPECT_GT(failures, 400 * 0.12);
        EXPECT_LT(failures, 400 * 0.28);
        return answers;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST(SimulatedAdNetworkTest, InterstitialPausesTheAppWhileOpenAndOffersItsCloseOnlyAfterTheDelay) {
    SimulatedAdNetwork net(WithMode(SimulationMode::Fill));
    std::vector<std::string> log;
    // The listener writes to the same log as the ad's events, so the test can pin their order:
    // "pause" before "opening", and "resume" before "closed".
    net.SetFullScreenListener([&log](bool open) { log.push_back(open ? "pause" : "resume"); });
    const AdHandle ad = Tracked(net, AdFormat::Interstitial, log);
    net.Load(ad);
    net.Pump(1.0);
    net.Show(ad);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded"})) << "opening waits for the next pump";
    net.Pump(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "pause", "opening"}));
    EXPECT_EQ(net.FullScreenAd(), ad);
    EXPECT_FALSE(net.IsLoaded(ad)) << "a shown ad is used up";
    // The ad opened at 1.0 and can be closed from 2 s later. At 2.9 Close is refused and returns
    // false, at 3.0 it succeeds.
    net.Pump(2.9);
    EXPECT_FALSE(net.CanClose(ad));
    EXPECT_FALSE(net.Close(ad));
    net.Pump(3.0);
    EXPECT_TRUE(net.Close(ad));
    net.Pump(3.0);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "pause", "opening", "resume", "closed"}));
    EXPECT_EQ(net.FullScreenAd(), kNoAd);
    net.Show(ad);  // shown once only
    net.Pump(4.0);
    // The second Show adds nothing to the log, not even a failedToShow.
    EXPECT_EQ(log.size(), 5u);
}

TEST(SimulatedAdNetworkTest, RewardedEarnsOnlyWhenWatchedToTheEndWithTheEventOrderDrawnFromTheSeed) {
    std::set<std::vector<std::string>> orders;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (bool early : {true, false}) {
            SimulatedAdNetwork net(WithMode(SimulationMode::Fill, seed));
            std::vector<std::string> log;
            const AdHandle ad = Tracked(net, AdFormat::Rewarded, log);
            net.Load(ad);
            net.Pump(1.0);
            net.Show(ad);
            net.Pump(1.0);
            // Drops "loaded" and "opening", so that only what follows the close is compared.
            log.clear();
            EXPECT_TRUE(net.CanClose(ad)) << "a video can always be left";
            // The 5 s video opened at 1.0 and ends at 6.0. Pumping to 5.9 leaves 0.1 s unwatched,
            // which is enough to lose the reward.
            net.Pump(early ? 5.9 : 6.0);
            EXPECT_EQ(net.RewardedSecondsLeft(ad) > 0.0, early);
            ASSERT_TRUE(net.Close(ad));
            net.Pump(6.0);
            if (early) {
                EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
            } else {
                ASSERT_EQ(log.size(), 2u);
                // The set keeps distinct sequences only, so two entries at the end mean that both
                // "earned, closed" and "closed, earned" occurred.
                orders.insert(log);
            }
        }
    }
    EXPECT_EQ(orders.size(), 2u) << "both orders occur across seeds";
}

TEST(SimulatedAdNetworkTest, AVideoDestroyedInItsClosedHandlerStillSendsItsReward) {
    // The waterfall destroys a video when it closes; in the seeds where "closed" comes first the
    // reward must still arrive, and nothing arrives for the destroyed ad after that Pump.
    int rewardedRuns = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SimulatedAdNetwork net(WithMode(SimulationMode::Fill, seed));
        std::vector<std::string> log;
        // Built without Tracked because the closed handler needs the network and the ad's own
        // handle.
        const AdHandle ad = net.Create(AdFormat::Rewarded, "unit", BannerPosition::Bottom);
        AdEvents e;
        e.userEarnedReward = [&log] { log.push_back("earned"); };
        e.closed = [&log, &net, ad] {
            log.push_back("closed");
            net.Destroy(ad);
        };
        net.Subscribe(ad, e);
        net.Load(ad);
        net.Pump(1.0);
        net.Show(ad);
        net.Pump(1.0);
        net.Pump(6.0);
        ASSERT_TRUE(net.Close(ad));
        net.Pump(6.0);
        ASSERT_EQ(log.size(), 2u) << "seed " << seed;
        // Counts the seeds in which the reward came after Destroy. Without at least one of them
        // the test would not have reached the case it is about.
        rewardedRuns += log[0] == "closed";
        EXPECT_FALSE(net.fullScreenOpen());
        net.Pump(7.0);
        EXPECT_EQ(log.size(), 2u);
    }
    EXPECT_GT(rewardedRuns, 0) << "some seed sends closed first";
}

TEST(SimulatedAdNetworkTest, EventsQueuedByAHandlerWaitForTheNextPump) {
    SimulatedAdNetwork net(WithMode(SimulationMode::Off));
    int failures = 0;
    const AdHandle ad = net.Create(AdFormat::Banner, "b", BannerPosition::Bottom);
    AdEvents e;
    e.failedToLoad = [&](const AdError&) {
        ++failures;
        net.Load(ad);  // retry at once: the answer is due now, yet must not arrive in this pump
    };
    net.Subscribe(ad, e);
    net.Load(ad);
    net.Pump(0.0);
    EXPECT_EQ(failures, 1);
    // Time has not moved, so it is the separate call, not a later time, that releases the second
    // answer.
    net.Pump(0.0);
    EXPECT_EQ(failures, 2);
}

TEST(SimulatedAdNetworkTest, DestroyedAdsSendNothingAndAnOpenOneGivesTheAppBack) {
    SimulatedAdNetwork net(WithMode(SimulationMode::Fill));
    std::vector<std::string> log;
    net.SetFullScreenListener([&log](bool open) { log.push_back(open ? "pause" : "resume"); });
    const AdHandle pending = Tracked(net, AdFormat::Interstitial, log);
    net.Load(pending);
    // Destroyed before any pump, so the answer to this load is dropped. The single "loaded" in the
    // final log comes from the rewarded ad.
    net.Destroy(pending);
    const AdHandle open = Tracked(net, AdFormat::Rewarded, log);
    net.Load(open);
    net.Pump(1.0);
    net.Show(open);
    net.Pump(1.0);
    net.Destroy(open);
    net.Pump(1.1);
    // Destroying the open ad ends the pause with "resume" but sends neither "closed" nor a reward.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "pause", "opening", "resume"}));
    EXPECT_EQ(net.liveAds(), 0u);
    EXPECT_FALSE(net.IsLoaded(pending));
    net.Show(pending);  // unknown handles are ignored
}

TEST(SimulatedAdNetworkTest, BannersShowAndHideWithoutEventsAndRewardedShowOfAnUnloadedAdFails) {
    SimulatedAdNetwork net(WithMode(SimulationMode::Fill));
    std::vector<std::string> log;
    const AdHandle banner = Tracked(net, AdFormat::Banner, log);
    // Showing a banner that is not loaded is silent, unlike the rewarded ad below, which reports
    // failedToShow at the next pump.
    net.Show(banner);
    EXPECT_EQ(net.VisibleBanner(), kNoAd) << "not loaded yet";
    net.Load(banner);
    net.Pump(1.0);
    net.Show(banner);
    EXPECT_EQ(net.VisibleBanner(), banner);
    net.Hide(banner);
    EXPECT_EQ(net.VisibleBanner(), kNoAd);
    // Hiding does not use the ad up: it stays loaded.
    EXPECT_TRUE(net.IsLoaded(banner));
    const AdHandle video = Tracked(net, AdFormat::Rewarded, log);
    net.Show(video);
    net.Pump(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "failedToShow"}));
    EXPECT_FALSE(net.fullScreenOpen());
}

TEST(SimulatedAdNetworkTest, ModesParseFromTheirOptionNames) {
    EXPECT_EQ(ParseSimulationMode("fill"), SimulationMode::Fill);
    EXPECT_EQ(ParseSimulationMode("nofill"), SimulationMode::NoFill);
    EXPECT_EQ(ParseSimulationMode("off"), SimulationMode::Off);
    EXPECT_EQ(ParseSimulationMode("realistic"), SimulationMode::Realistic);
    // Names are matched by case, so the capitalised form is not a mode.
    EXPECT_EQ(ParseSimulationMode("Fill"), std::nullopt);
    EXPECT_EQ(ParseSimulationMode(""), std::nullopt);
}

}  // namespace
