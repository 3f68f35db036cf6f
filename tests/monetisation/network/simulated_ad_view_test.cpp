// The simulated network's ads on the surviving canvas: where they are, what takes the presses,
// and the player's controls, on the null backend (720 x 1280).
#include "monetisation/network/simulated_ad_view.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/persistent_canvas.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/null_backend.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "monetisation/network/simulated_ad_host.hpp"

using namespace ad_network;

namespace {

// Counts its updates: a stand-in for the screen under the ads.
class SceneTicker : public host::Component {
public:
    // Compared before and after an ad has been open: an unchanged count shows the screen below was
    // not updated.
    int updates = 0;
    void Update() override { ++updates; }
};

class SimulatedAdViewTest : public ::testing::Test {
protected:
    // The engine member is declared first and so exists before any object is created here. The ads
    // are built before the screen, so an ad that covers the screen does not owe that to being
    // created last.
    SimulatedAdViewTest() : engine_(std::make_unique<host::NullBackend>()) {
        SimulatedAdSettings settings;
        settings.mode = SimulationMode::Fill;
        network_ = std::make_shared<SimulatedAdNetwork>(settings);
        auto* ads = host::GameObject::Create("SimulatedAds", dialogs::PersistentCanvas::Get()->AdLayer());
        ads->AddComponent<SimulatedAdHost>()->SetNetwork(network_);
        ads->AddComponent<SimulatedAdView>();
        host::GameObject* screen = ui_kit::Canvas("Screen");
        // Centred on the screen, so its middle is at y 640, well clear of a banner along the
        // bottom.
        ui_kit::MakeButton(screen, "PlayButton", "Play", {0.5f, 0.5f}, {0, 0}, {300, 100}, [this] { ++plays_; });
        ticker_ = screen->AddComponent<SceneTicker>();
        engine_.StepFrames(2);
    }

    // Half a second of engine time is enough for a Fill answer, which comes 0.25 seconds after
    // Load. The network is never pumped directly here: stepping the engine moves it through the
    // host component.
    AdHandle Loaded(AdFormat format) {
        const AdHandle ad = network_->Create(format, "unit", BannerPosition::Bottom);
        network_->Load(ad);
        engine_.StepSeconds(0.5);
        return ad;
    }

    // Every object the tests look at exists, shown or hidden.
    void SetUp() override {
        // A fatal failure in SetUp skips the test body. The helpers below rely on that, as they
        // use the result of Object without a null check.
        for (const char* name : {"BannerAd", "InterstitialAd", "InterstitialCloseButton", "InterstitialCloseCountdown",
                                 "RewardedAd", "RewardedCloseButton", "RewardedCountdown", "PlayButton"})
            ASSERT_NE(Object(name), nullptr) << name;
    }

    // The object named `name`, shown or hidden; null when there is none.
    host::GameObject* Object(const char* name) {
        for (host::GameObject* o : engine_.objects())
            if (o->name() == name) return o;
        return nullptr;
    }
    host::Rect Screen(const char* name) { return Object(name)->GetComponent<host::RectTransform>()->ScreenRect(); }
    std::string TextOf(const char* name) { return Object(name)->GetComponent<host::Text>()->text(); }
    // The topmost element at the centre of `name`, and a press and release there.
    std::string TopAt(const char* name) {
        host::GameObject* hit = host::EventSystem::RaycastTop(Screen(name).center());
        return hit ? hit->name() : "";
    }
    // Press and release each get a frame, so the event system can see both. The point is taken
    // once, before the press, and stays valid even if the press hides or moves the object.
    void Tap(const char* name) {
        const host::Vec2 c = Screen(name).center();
        engine_.input().PressPointer(c.x, c.y);
        engine_.Step();
        engine_.input().ReleasePointer(c.x, c.y);
        engine_.Step();
    }

    host::Engine engine_;
    std::shared_ptr<SimulatedAdNetwork> network_;
    SceneTicker* ticker_ = nullptr;
    int plays_ = 0;
};

TEST_F(SimulatedAdViewTest, TheBannerIsTheStandardShapeAcrossTheBottomAndOnlyWhileShown) {
    const AdHandle banner = Loaded(AdFormat::Banner);
    EXPECT_FALSE(Object("BannerAd")->activeInHierarchy()) << "loaded, not shown";
    network_->Show(banner);
    engine_.Step();
    ASSERT_TRUE(Object("BannerAd")->activeInHierarchy());
    const host::Rect r = Screen("BannerAd");
    EXPECT_NEAR(r.w, 720.0f, 0.5f);
    // 320 by 50 scaled to the full width: 720 * 50 / 320 = 112.5 pixels high.
    EXPECT_NEAR(r.h, 720.0f * 50.0f / 320.0f, 0.5f);
    // Screen rectangles count y downwards from the top, so y + h is the bottom edge. The strip
    // starts at 1167.5, far below the button's centre.
    EXPECT_NEAR(r.y + r.h, 1280.0f, 0.5f) << "its bottom edge on the screen's";
    EXPECT_EQ(TopAt("PlayButton"), "PlayButton") << "a banner covers only its strip";
    network_->Hide(banner);
    engine_.Step();
    EXPECT_FALSE(Object("BannerAd")->activeInHierarchy());
}

TEST_F(SimulatedAdViewTest, AnInterstitialCoversTheScreenHoldsItAndOffersItsCloseAfterTheDelay) {
    const AdHandle ad = Loaded(AdFormat::Interstitial);
    network_->Show(ad);
    // Show only queues the opening, so frames have to pass before the view can display it.
    engine_.StepFrames(2);
    ASSERT_TRUE(Object("InterstitialAd")->activeInHierarchy());
    EXPECT_TRUE(engine_.paused());
    EXPECT_NE(TopAt("PlayButton"), "PlayButton") << "the ad takes every press";
    EXPECT_FALSE(Object("InterstitialCloseButton")->activeInHierarchy());
    // The seconds left are rounded up: slightly under 2 still reads 2.
    EXPECT_EQ(TextOf("InterstitialCloseCountdown"), "Close in 2");
    // Taken once the ad is open, so updates from before the pause don't count.
    const int updates = ticker_->updates;
    Tap("PlayButton");  // lands on the ad
    EXPECT_EQ(plays_, 0);
    EXPECT_EQ(network_->clicks(), 1);
    // Together with the frames already stepped this passes the 2 second delay. The ad's own clock
    // has to run while the engine is paused, or the close would never be offered.
    engine_.StepSeconds(2.0);
    EXPECT_EQ(ticker_->updates, updates) << "the screen stands still";
    ASSERT_TRUE(Object("InterstitialCloseButton")->activeInHierarchy());
    Tap("InterstitialCloseButton");
    // The tap closes the ad, but the events and the resume follow with the network's next pump.
    engine_.Step();
    EXPECT_FALSE(Object("InterstitialAd")->activeInHierarchy());
    EXPECT_FALSE(engine_.paused());
    EXPECT_FALSE(engine_.holding());
    Tap("PlayButton");
    EXPECT_EQ(plays_, 1);
    EXPECT_GT(ticker_->updates, updates);
}

TEST_F(SimulatedAdViewTest, ARewardedVideoCountsDownAndItsCloseIsOfferedFromTheStart) {
    std::vector<std::string> events;
    const AdHandle ad = network_->Create(AdFormat::Rewarded, "unit", BannerPosition::Bottom);
    AdEvents e;
    e.userEarnedReward = [&events] { events.push_back("earned"); };
    e.closed = [&events] { events.push_back("closed"); };
    network_->Subscribe(ad, e);
    network_->Load(ad);
    engine_.StepSeconds(0.5);
    network_->Show(ad);
    engine_.StepFrames(2);
    ASSERT_TRUE(Object("RewardedAd")->activeInHierarchy());
    EXPECT_TRUE(Object("RewardedCloseButton")->activeInHierarchy());
    EXPECT_EQ(TextOf("RewardedCountdown"), "Reward in 5 s");
    engine_.StepSeconds(2.5);
    // A little under 2.5 seconds are left, rounded up to 3.
    EXPECT_EQ(TextOf("RewardedCountdown"), "Reward in 3 s");
    // Now 5.1 seconds plus a few frames in, past the 5 second video.
    engine_.StepSeconds(2.6);
    EXPECT_EQ(TextOf("RewardedCountdown"), "Reward earned! Close the ad");
    Tap("RewardedCloseButton");
    engine_.Step();
    // Only the count is checked, because the order of "earned" and "closed" is drawn from the
    // seed.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(Object("RewardedAd")->activeInHierarchy());
}

}  // namespace
