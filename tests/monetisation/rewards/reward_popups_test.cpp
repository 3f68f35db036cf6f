// The reward pop-ups in a running app: the orchestrator with the simulated network in its fill
// mode (every load succeeds after 0.25 s, a rewarded video runs 5 s), the gift clocks, and each
// pop-up laid out with the objects its fields name.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/hud.hpp"
#include "dialogs/mono_frame.hpp"
#include "dialogs/open_dialogs.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "host/wall_clock.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/network/simulated_ad_host.hpp"
#include "monetisation/rewards/coins_added_popup.hpp"
#include "monetisation/rewards/daily_gift_page.hpp"
#include "monetisation/rewards/date_controller.hpp"
#include "monetisation/rewards/gift_box_popup.hpp"
#include "monetisation/rewards/home_gift_offers.hpp"
#include "monetisation/rewards/offline_earnings_page.hpp"
#include "monetisation/rewards/watch_to_unlock_popup.hpp"
#include "monetisation/rewards/reward_unlocks.hpp"
#include "monetisation/rewards/welcome_gift_page.hpp"
#include "support/running_orchestrator.hpp"

using ad_network::SimulatedAdNetwork;

namespace {

// Starts with a space because the amount is put directly in front, as in "1200 coins added
// successfully".
constexpr const char* kToast = " coins added successfully";

// Creates a child with one fixed placement. Position does not matter here, as the tests call the
// click methods directly instead of pressing at a point.
host::GameObject* Element(const std::string& name, host::GameObject* parent) {
    auto* object = host::GameObject::Create(name, parent);
    object->AddComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    return object;
}

host::Text* TextOf(const std::string& name, host::GameObject* parent) {
    return Element(name, parent)->AddComponent<host::Text>();
}

template <class T>
host::Handle<T> H(T* p) {
    // Lets the compiler deduce the type, so a raw pointer can be assigned to the pop-ups' handle
    // fields.
    return host::Handle<T>(p);
}

class RewardPopUpsTest : public ::testing::Test {
protected:
    // Replaces the process-wide services before anything is built, so no test sees the stored
    // values, clock shift or random state of the one before. The scenes are only registered here.
    // Their builders run on loading, which leaves a test free to change config_ or the preferences
    // before it calls StartApp.
    RewardPopUpsTest() : engine_(std::make_unique<host::NullBackend>()) {
        host::Prefs::SetStore(std::make_unique<host::MemoryPrefsStore>());
        host::SetPlatform(std::make_unique<host::RecordingPlatform>());
        host::Random::Seed(11);
        host::WallClock::SetOffsetHours(0.0);
        config_.InitValues();
        // With the button and banner actions off, a level end shows only what a test has switched
        // on itself.
        for (auto& a : config_.M_Ad_ButtonAction) a.IsActive = false;
        for (auto& p : config_.M_Ad_BannerAtPage) p.IsActive = false;
        config_.IsAdsOn = 1;
        config_.IsDebugOn = 1;
        config_.RatingPopInLevels.clear();
        config_.SharingPopInLevels.clear();
        // The amounts the gift box draws from. GiftBoxAtALevelEnd accepts any of the three.
        config_.GiftBoxCoinsList = {50, 100, 150};
        engine_.RegisterScene("Boot", 0, [this] { BuildBoot(); });
        engine_.RegisterScene("Home", 1, [this] { BuildHome(); });
    }
    ~RewardPopUpsTest() override {
        // The registry was given a pointer to a member of this fixture, so it has to be cleared
        // before that member is destroyed. The other calls put back global state for the tests
        // that follow.
        IRewardUnlocks::Unregister(&unlocks_);
        host::WallClock::SetOffsetHours(0.0);
        host::SetPlatform(nullptr);
        host::Log::SetEnabled(true);
    }

    void BuildBoot() {
        // Comes first because the pop-ups need its results: they hang under the persistent canvas,
        // and BuildPopUps writes to manager_.
        const test_support::RunningOrchestrator running = test_support::BuildRunningOrchestrator(config_, toasts_);
        network_ = running.network;
        manager_ = running.manager;
        auto* services = host::GameObject::Create("Services");
        // Keeps the gift clocks alive when the Home scene replaces this one.
        services->DontDestroyOnLoad();
        services->AddComponent<DateController>();
        BuildPopUps();
    }

    // A home screen with its own dialog stack (empty unless a test shows a frame on it).
    void BuildHome() {
        auto* canvas = host::GameObject::Create("Canvas");
        canvas->AddComponent<host::Canvas>();
        auto* stack = host::GameObject::Create("DialogStack", canvas);
        homeStack_ = H(stack->AddComponent<HUD>());
        auto* dialog = Element("SettingsDialog", stack);
        homeDialog_ = H(dialog->AddComponent<MonoFrame>());
        // Stays hidden until a test shows it on the stack.
        dialog->SetActive(false);
    }

    // Makes the object that carries the pop-up component and, below it, the panel assigned to its
    // PopUp field. The panel is also handed back through `panel`, so the caller can fill it with
    // buttons and texts.
    template <class T>
    T* Root(const char* name, host::GameObject** panel) {
        auto* root = Element(name, dialogs::PersistentCanvas::Get()->DialogLayer());
        T* popup = root->AddComponent<T>();
        *panel = Element("PopUp", root);
        popup->PopUp = H(*panel);
        return popup;
    }

    void BuildPopUps() {
        // Each Root call below overwrites this pointer, so a pop-up's elements have to be created
        // before the next Root call.
        host::GameObject* p = nullptr;
        daily_ = Root<DailyGiftPage>("DailyGiftPage", &p);
        daily_->RewardValueTxt = H(TextOf("Amount", p));
        daily_->ClaimDouble = H(Element("ClaimDouble", p));
        daily_->Claim = H(Element("Claim", p));
        daily_->CloseBtn = H(Element("CloseBtn", p));
        // Sits beside the panel, under the pop-up's root, and so does not depend on the panel
        // being active. The offline page's blast effect is placed the same way.
        daily_->CoinEffect = H(Element("CoinEffect", daily_->gameObject()));

        offline_ = Root<OfflineEarningsPage>("OfflineEarningsPage", &p);
        offline_->CoinsTxt = H(TextOf("Amount", p));
        offline_->ClaimDouble = H(Element("ClaimDouble", p));
        offline_->Claim = H(Element("Claim", p));
        offline_->CoinsBlastEffect = H(Element("CoinsBlastEffect", offline_->gameObject()));

        welcome_ = Root<WelcomeGiftPage>("WelcomeGiftPage", &p);
        welcome_->ClaimBtn = H(Element("ClaimBtn", p)->AddComponent<host::Button>());

        coins_ = Root<CoinsAddedPopUp>("CoinsAddedPopUp", &p);
        coins_->Desc = H(TextOf("Desc", p));
        coins_->RewardDesc = H(TextOf("RewardDesc", p));
        coins_->ClaimBtn = H(Element("ClaimBtn", p));
        coins_->Claim2XBtn = H(Element("Claim2XBtn", p));

        gift_ = Root<GiftBoxPopUp>("GiftBoxPopUp", &p);
        gift_->ContinueBtn = H(Element("ContinueBtn", p));
        gift_->NoThanksBtn = H(Element("NoThanksBtn", p));

        unlock_ = Root<WatchToUnlockPopUp>("WatchToUnlockPopUp", &p);
        auto* noThanks = Element("NoThanksBtn", p);
        // Remembered on its own because the fade test reads the colour of this label.
        declineLabel_ = TextOf("Label", noThanks);
        unlock_->NoThanksBtn = H(noThanks);
        unlock_->WatchTounlockPop = H(Element("WatchTounlockPop", p));
        unlock_->CongratulationsPop = H(Element("CongratulationsPop", p));
        // Fills two lists that are matched by position: index 0 is item 3, index 1 is item 5 and
        // index 2 is item 8. SelectedUpgradeIndex counts positions, not item numbers.
        for (int number : {3, 5, 8}) {
            unlock_->UnlockUpgradeIndexs.push_back(number);
            unlock_->AllUpgrades.push_back(H(Element("Preview" + std::to_string(number), p)));
        }
        IRewardUnlocks::Register(&unlocks_);
        auto* camera = Element("PreviewCamera", p);
        manager_->Upgrades_N_Camera = H(camera);
        // Starts inactive, so a test can see that opening the unlock pop-up is what turns it on.
        camera->SetActive(false);
    }

    // Loads the boot scene and steps until the app has moved on to Home by itself, giving up after
    // 600 steps. Anything that must be in place at start, such as a clock shift or a stored value,
    // has to be set before this call.
    void StartApp() {
        engine_.LoadScene(0);
        for (int i = 0; i < 600 && engine_.activeSceneIndex() != 1; ++i) engine_.Step();
        ASSERT_EQ(engine_.activeSceneIndex(), 1);
        // A rewarded video ready to show.
        manager_->RequestRewardVideo();
        // A fill takes 0.25 s, so half a second is enough for the video to be loaded.
        engine_.StepSeconds(0.5);
    }

    // The player watches the rewarded video now showing to its end (or closes it after one
    // second), then the app runs a few frames.
    void Watch(bool toTheEnd) {
        // Opening waits for the next pump after the click, so a couple of frames have to pass
        // before there is a full-screen ad to find.
        engine_.StepFrames(2);
        const ad_network::AdHandle ad = network_->FullScreenAd();
        ASSERT_NE(ad, ad_network::kNoAd) << "no rewarded video is showing";
        // 5.2 s goes just past the 5 s video, while 1 s leaves it unfinished and so without a
        // reward.
        engine_.StepSeconds(toTheEnd ? 5.2 : 1.0);
        ASSERT_TRUE(network_->Close(ad));
        // Close only queues the events. These frames deliver them to the pop-up that asked for the
        // video.
        engine_.StepFrames(3);
        // The next video loads.
        engine_.StepSeconds(0.5);
    }

    // Asks for both the pop-up's own flag and an active object, so a pop-up that is marked open
    // but hidden does not count.
    static bool Open(const RewardPopUp* popup) { return popup->IsOpen() && popup->gameObject()->activeSelf(); }

    host::Engine engine_;
    Ad_Configs config_;
    std::shared_ptr<SimulatedAdNetwork> network_;
    AdManager* manager_ = nullptr;
    DailyGiftPage* daily_ = nullptr;
    OfflineEarningsPage* offline_ = nullptr;
    WelcomeGiftPage* welcome_ = nullptr;
    CoinsAddedPopUp* coins_ = nullptr;
    GiftBoxPopUp* gift_ = nullptr;
    WatchToUnlockPopUp* unlock_ = nullptr;
    host::Text* declineLabel_ = nullptr;
    // The stack and dialog of the Home scene, empty until BuildHome has run.
    host::Handle<HUD> homeStack_;
    host::Handle<MonoFrame> homeDialog_;
    // Receives the texts of the toasts, which is how the tests see what was paid.
    std::vector<std::string> toasts_;
    std::vector<int> unlockedItems_;
    // What the rewards unlock, recorded.
    struct RecordedUnlocks final : IRewardUnlocks {
        // Points at unlockedItems_, which is declared before unlocks_ and therefore already exists
        // when this is constructed.
        std::vector<int>* items;
        explicit RecordedUnlocks(std::vector<int>* to) : items(to) {}
        void Unlock(int number) override { items->push_back(number); }
    } unlocks_{&unlockedItems_};
};

// ---- offline earnings ----------------------------------------------------------------------

TEST_F(RewardPopUpsTest, OfflineEarningsPayPerWholeHourUpToFiveHours) {
    StartApp();
    // Pays 200 for a whole hour and counts at most five: 2.9 hours give 2 x 200 = 400, and 7 hours
    // give 5 x 200 = 1000. Negative time and NaN pay nothing, and 1e300 shows that the limit is
    // applied without overflowing the int.
    const struct {
        double hours;
        int coins;
    } cases[] = {{2.9, 400},
                 {7.0, 1000},
                 {0.5, 0},
                 {1.0, 200},
                 {5.0, 1000},
                 {-3.0, 0},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {1e300, 1000}};
    for (const auto& c : cases) {
        offline_->Open(c.hours);
        EXPECT_EQ(offline_->offlineEarningcount, c.coins) << c.hours << " hours";
        EXPECT_EQ(offline_->CoinsTxt->text(), std::to_string(c.coins)) << c.hours << " hours";
        offline_->Close();
    }
}

TEST_F(RewardPopUpsTest, OfflineEarningsOpenRestartsTheClockAndTheDoubleClaimPaysTwice) {
    host::WallClock::SetOffsetHours(-30.0);
    StartApp();  // the first start wrote both clocks 30 hours "ago"
    host::WallClock::SetOffsetHours(0.0);
    offline_->Open(3.0);
    // The stored moment was 30 hours old, so a value near zero proves that Open itself rewrote it.
    EXPECT_NEAR(DateController::Instance()->GetTimeSpanDifference_OfflineEarnings()->count(), 0.0, 5.0);
    offline_->Claim_DoubleClick();
    Watch(true);
    // Three hours are worth 600, and the watched video doubles that to 1200.
    ASSERT_EQ(toasts_, std::vector<std::string>{std::string("1200") + kToast});
    EXPECT_EQ(offline_->CoinsTxt->text(), "1200");
    EXPECT_TRUE(offline_->CoinsBlastEffect->activeSelf());
    // The page stays up for a while after the claim so that the effect can play. It is gone once
    // 1.6 s more have passed.
    engine_.StepSeconds(1.6);
    EXPECT_FALSE(Open(offline_));
}

// ---- daily gift ----------------------------------------------------------------------------

TEST_F(RewardPopUpsTest, DailyDoubleClaimToasts2000AndClosesOneAndAHalfSecondsLater) {
    StartApp();
    daily_->Open();
    EXPECT_EQ(daily_->RewardValueTxt->text(), "1000");
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"DailyGiftPage"});
    daily_->ClaimVideoBtnClick();
    // The steps of Watch are written out here because Watch runs another half second at its end,
    // which would spoil the timing checked below.
    engine_.StepFrames(2);
    const ad_network::AdHandle ad = network_->FullScreenAd();
    ASSERT_NE(ad, ad_network::kNoAd);
    engine_.StepSeconds(5.2);
    ASSERT_TRUE(network_->Close(ad));
    engine_.StepFrames(2);
    ASSERT_EQ(toasts_, std::vector<std::string>{std::string("2000") + kToast});
    // 1.4 s is just short of the 1.5 s wait and the 0.2 s after it goes past, so the closing time
    // is held from both sides.
    engine_.StepSeconds(1.4);
    EXPECT_TRUE(Open(daily_)) << "still up 1.4 s after the claim";
    engine_.StepSeconds(0.2);
    EXPECT_FALSE(Open(daily_));
    EXPECT_TRUE(dialogs::OpenOverEveryScreen().empty());
    EXPECT_EQ(toasts_.size(), 1u) << "one claim, one toast";
}

TEST_F(RewardPopUpsTest, DailyGiftVideoClosedEarlyGrantsNothingAndThePlainClaimStillWorks) {
    StartApp();
    daily_->Open();
    daily_->ClaimVideoBtnClick();
    // Leaving the video early must not use up the claim, which is why the page is still open and
    // the plain button still pays.
    Watch(false);
    EXPECT_TRUE(toasts_.empty());
    EXPECT_TRUE(Open(daily_));
    daily_->ClaimBtnClick();
    daily_->ClaimBtnClick();  // a second press of the same opening
    EXPECT_EQ(toasts_, std::vector<std::string>{std::string("1000") + kToast});
}

TEST_F(RewardPopUpsTest, OpeningTheDailyGiftWithoutClaimingRestartsItsClock) {
    host::WallClock::SetOffsetHours(-50.0);
    StartApp();
    host::WallClock::SetOffsetHours(0.0);
    // The first start wrote the clock with the shift in force, so it reads as 50 hours old once
    // the shift is removed.
    ASSERT_NEAR(*HomeGiftOffers::HoursSinceDailyGift(), 50.0, 0.01);
    // Opening is what restarts the clock, not claiming. A player who closes the page unclaimed
    // waits for the next gift like one who took it.
    daily_->Open();
    daily_->Close();
    EXPECT_NEAR(*HomeGiftOffers::HoursSinceDailyGift(), 0.0, 0.01);
    EXPECT_TRUE(toasts_.empty());
}

// ---- welcome gift --------------------------------------------------------------------------

TEST_F(RewardPopUpsTest, WelcomeGiftHandsItsCoinsOverAndCloses) {
    std::vector<std::pair<int, RewardDescType>> grants;
    // The listener is global and captures a local vector, so it is removed again right after the
    // claim, before `grants` goes out of scope.
    CallbacksController::SetListener(
        [&grants](int coins, RewardDescType desc, RewardType) { grants.emplace_back(coins, desc); });
    StartApp();
    // Set on the running manager and before Open, and the claim then hands over exactly this
    // amount.
    manager_->WelcomeGiftReward = 500;
    welcome_->Open();
    EXPECT_TRUE(Open(welcome_));
    welcome_->claimBtnClick();
    CallbacksController::SetListener(nullptr);
    EXPECT_EQ(grants, (std::vector<std::pair<int, RewardDescType>>{{500, RewardDescType::WelcomeGift}}));
    // The button is disabled by the first press, so the same opening cannot be claimed twice.
    EXPECT_FALSE(welcome_->ClaimBtn->interactable());
    EXPECT_FALSE(Open(welcome_));
}

// ---- coins pop-up and gift box -------------------------------------------------------------

TEST_F(RewardPopUpsTest, CoinsPopUpThanksPerRewardKind) {
    StartApp();
    const struct {
        RewardDescType type;
        const char* text;
    } cases[] = {
        {RewardDescType::WatchVideo, "Thank you for Watching!"},
        {RewardDescType::Sharing, "Thank you for Sharing!"},
        {RewardDescType::Rating, "Thank you for Rating!"},
        {RewardDescType::Gift, "Claim your gift."},
        {RewardDescType::Notification, ""},
        {RewardDescType::Other, ""},
    };
    for (const auto& c : cases) {
        // A marker text tells a label that was written from one that was left alone. Notification
        // and Other really do clear it to an empty text.
        coins_->Desc->SetText("before");
        coins_->Open(40, c.type);
        EXPECT_EQ(coins_->Desc->text(), c.text);
        coins_->Close();
    }
    // These kinds have no text of their own and leave the label as it was. The cast value 9 stands
    // for a number that none of the handled kinds uses.
    for (RewardDescType unchanged : {RewardDescType::WelcomeGift, static_cast<RewardDescType>(9)}) {
        coins_->Desc->SetText("before");
        coins_->Open(40, unchanged);
        EXPECT_EQ(coins_->Desc->text(), "before");
        coins_->Close();
    }
}

TEST_F(RewardPopUpsTest, CoinsPopUpOffersTheDoubleFirstAndItsVideoPaysTwice) {
    StartApp();
    coins_->Open(150, RewardDescType::WatchVideo);
    EXPECT_EQ(coins_->RewardDesc->text(), "150");
    // One second lies between the two delays: the double claim has been growing since 0.4 s, while
    // the plain one is still at scale zero.
    engine_.StepSeconds(1.0);
    EXPECT_GT(coins_->Claim2XBtn->transform().localScale().x, 0.5f) << "the double claim grows in after 0.4 s";
    EXPECT_EQ(coins_->ClaimBtn->transform().localScale().x, 0.0f) << "the plain claim waits 2.5 s";
    coins_->Claim2XBtnClick();
    Watch(false);
    EXPECT_TRUE(toasts_.empty()) << "closed early: nothing";
    EXPECT_TRUE(Open(coins_));
    // The same button works again after an abandoned video, and Watch has already given the next
    // one time to load.
    coins_->Claim2XBtnClick();
    engine_.StepFrames(2);
    const ad_network::AdHandle ad = network_->FullScreenAd();
    engine_.StepSeconds(5.2);
    ASSERT_TRUE(network_->Close(ad));
    engine_.StepFrames(2);
    // Twice the 150 shown, paid in a single toast.
    EXPECT_EQ(toasts_, std::vector<std::string>{std::string("300") + kToast});
    engine_.StepSeconds(0.6);
    EXPECT_FALSE(Open(coins_));
}

TEST_F(RewardPopUpsTest, GiftBoxAtALevelEndOpensTheCoinsPopUpAfterTheVideo) {
    // Set before StartApp, because BuildBoot hands config_ to the orchestrator. The 1 matches the
    // level number given to RunActions below.
    config_.GiftPopInLevels = {1};
    StartApp();
    manager_->RunActions(PageType::LCPage, 1, 0);
    ASSERT_TRUE(Open(gift_));
    gift_->ContinueBtnClick();
    Watch(true);
    // The gift box pays nothing itself. After the video it closes and passes the drawn amount to
    // the coins pop-up, whose claim then makes the payment.
    EXPECT_FALSE(Open(gift_));
    ASSERT_TRUE(Open(coins_));
    EXPECT_EQ(coins_->Desc->text(), "Claim your gift.");
    // Any entry of GiftBoxCoinsList is accepted, so the test does not depend on what the seed
    // draws.
    EXPECT_TRUE(coins_->gotCoins == 50 || coins_->gotCoins == 100 || coins_->gotCoins == 150) << coins_->gotCoins;
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"CoinsAddedPopUp"});
    coins_->ClaimBtnClick();
    EXPECT_EQ(toasts_, std::vector<std::string>{std::to_string(coins_->gotCoins) + kToast});
}

TEST_F(RewardPopUpsTest, GiftBoxWithAnEmptyListClosesWithoutCoins) {
    // With nothing to draw from, the watched video still closes the box, but the coins pop-up is
    // not opened with an invented amount.
    config_.GiftBoxCoinsList.clear();
    StartApp();
    gift_->Open();
    gift_->ContinueBtnClick();
    Watch(true);
    EXPECT_FALSE(Open(gift_));
    EXPECT_FALSE(Open(coins_));
}

// ---- watch to unlock -----------------------------------------------------------------------

TEST_F(RewardPopUpsTest, WatchToUnlockCyclesOverTheLockedItems) {
    StartApp();
    // Marks item 5, at position 1, as already unlocked.
    host::Prefs::SetInt("Sportbike_5", 1);
    host::Prefs::SetInt("CurrentUpgradeIndex", 0);
    unlock_->Open();
    // The search starts after the stored position 0, finds position 1 unlocked and takes position
    // 2. That position is stored again, so the next opening continues from there.
    EXPECT_EQ(unlock_->SelectedUpgradeIndex, 2) << "item 8";
    EXPECT_EQ(host::Prefs::GetInt("CurrentUpgradeIndex"), 2);
    EXPECT_TRUE(unlock_->AllUpgrades[2]->activeSelf());
    EXPECT_FALSE(unlock_->AllUpgrades[1]->activeSelf());
    EXPECT_TRUE(manager_->Upgrades_N_Camera->activeSelf());
    EXPECT_TRUE(unlock_->WatchTounlockPop->activeSelf());
    unlock_->Close();
    // The preview camera runs only while the pop-up is open.
    EXPECT_FALSE(manager_->Upgrades_N_Camera->activeSelf());
    unlock_->Open();
    // After position 2 the search goes back to the start of the list and finds position 0 locked.
    EXPECT_EQ(unlock_->SelectedUpgradeIndex, 0) << "wraps to item 3";
    unlock_->Close();
    unlock_->Open();
    EXPECT_EQ(unlock_->SelectedUpgradeIndex, 2) << "skips the unlocked item 5";
}

TEST_F(RewardPopUpsTest, WatchToUnlockFadesTheDeclineLabelIn) {
    StartApp();
    unlock_->Open();
    // The first frame after opening makes the label transparent.
    engine_.StepFrames(1);
    EXPECT_EQ(declineLabel_->color().a, 0.0f);
    engine_.StepSeconds(1.9);
    EXPECT_EQ(declineLabel_->color().a, 0.0f) << "unreadable for 2 s";
    // Brings the time to about 3 s, halfway through the fade that runs from 2 s to 4 s. The wide
    // range from 0.1 to 0.9 leaves the exact curve open.
    engine_.StepSeconds(1.1);
    EXPECT_GT(declineLabel_->color().a, 0.1f);
    EXPECT_LT(declineLabel_->color().a, 0.9f);
    // Takes the total to about 4.2 s, past the end of the fade, where alpha has to be exactly 1.
    engine_.StepSeconds(1.2);
    EXPECT_EQ(declineLabel_->color().a, 1.0f) << "fully visible after 4 s";
}

TEST_F(RewardPopUpsTest, AWatchedVideoUnlocksTheItemAndCongratulates) {
    StartApp();
    unlock_->Open();
    // Turns the selected position into an item number, since the unlock calls and the stored flags
    // work with numbers.
    const int offered = unlock_->UnlockUpgradeIndexs[static_cast<std::size_t>(unlock_->SelectedUpgradeIndex)];
    unlock_->WatchToUnlockBtnClick();
    Watch(false);
    EXPECT_FALSE(WatchToUnlockPopUp::IsItemUnlocked(offered)) << "closed early: still locked";
    unlock_->WatchToUnlockBtnClick();
    Watch(true);
    EXPECT_TRUE(WatchToUnlockPopUp::IsItemUnlocked(offered));
    // The registered IRewardUnlocks is told once, although the video was started twice.
    EXPECT_EQ(unlockedItems_, std::vector<int>{offered});
    EXPECT_EQ(host::Prefs::GetInt("UpgradeSingleItemWatch"), 1);
    // The offer gives way to the congratulation inside the same pop-up, which stays open until
    // Continue is pressed.
    EXPECT_TRUE(unlock_->CongratulationsPop->activeSelf());
    EXPECT_FALSE(unlock_->WatchTounlockPop->activeSelf());
    unlock_->ContinueBtnClick();
    EXPECT_FALSE(Open(unlock_));
    // Level ends now skip the pop-up: one item was unlocked by a video.
    manager_->M_Ad_Configs.WatchToUnlockPopList_LC = {1};
    // Level 1 is in the list just set, so only the count of video unlocks holds the pop-up back.
    // It is set on the manager's own configuration because the app is already running.
    manager_->RunActions(PageType::LCPage, 1, 0);
    EXPECT_FALSE(Open(unlock_));
}

TEST_F(RewardPopUpsTest, WatchToUnlockWithEveryItemUnlockedOpensNothing) {
    StartApp();
    // Stores the unlocks directly, without any video, so the count kept for videos is not what
    // stops the pop-up here.
    for (int number : {3, 5, 8}) WatchToUnlockPopUp::UnlockItem(number);
    manager_->M_Ad_Configs.WatchToUnlockPopList_LC = {1};
    manager_->RunActions(PageType::LCPage, 1, 0);
    EXPECT_FALSE(Open(unlock_));
    EXPECT_TRUE(unlock_->IsAllUpgradesUnLocked());
    // -1 means that no position is locked, so a caller has to check for it before using the result
    // as an index.
    EXPECT_EQ(unlock_->GetLockedUpgradeIndex(), -1);
    unlock_->UnlockUpgradeIndexs.clear();
    EXPECT_TRUE(unlock_->IsAllUpgradesUnLocked()) << "an empty list counts as all unlocked";
}

// ---- the home screen's offers --------------------------------------------------------------

TEST_F(RewardPopUpsTest, HomeOffersTheWelcomeGiftOnTheFirstLaunchOnly) {
    auto* offers = host::GameObject::Create("Offers");
    // The object is made before the first scene is loaded and has to survive both the boot scene
    // and the change to Home.
    offers->DontDestroyOnLoad();
    offers->AddComponent<HomeGiftOffers>();
    StartApp();
    engine_.StepSeconds(1.5);
    // No session count is stored, which makes this a first launch. The daily clock was written
    // only moments ago, so that gift is not due either.
    EXPECT_TRUE(Open(welcome_));
    EXPECT_FALSE(Open(daily_));
    welcome_->Close();
    engine_.StepSeconds(3.0);
    EXPECT_TRUE(dialogs::OpenOverEveryScreen().empty()) << "nothing else is due on a first launch";
}

TEST_F(RewardPopUpsTest, HomeOffersTheDailyGiftFirstThenTheOfflineEarningsOncePerRun) {
    // A stored count makes this a later launch, so the welcome gift stays out of the way.
    host::Prefs::SetInt("SessionCount", 4);
    host::WallClock::SetOffsetHours(-26.5);
    engine_.LoadScene(0);
    // StartApp is not used because the shift must last only until DateController has written its
    // clocks. Taking it away afterwards makes both moments 26.5 hours old.
    engine_.StepFrames(3);  // the clocks start 26.5 hours ago
    host::WallClock::SetOffsetHours(0.0);
    auto* offers = host::GameObject::Create("Offers");
    offers->DontDestroyOnLoad();
    HomeGiftOffers* rule = offers->AddComponent<HomeGiftOffers>();
    // A dialog of the home screen is up: nothing is offered over it.
    for (int i = 0; i < 600 && engine_.activeSceneIndex() != 1; ++i) engine_.Step();
    // Puts a dialog on the Home scene's own stack, which is not the layer that OpenOverEveryScreen
    // reports. HomeIsFree has to notice it all the same.
    homeStack_->Show(homeDialog_.get(), false, {}, false, true);
    engine_.StepSeconds(2.0);
    EXPECT_TRUE(dialogs::OpenOverEveryScreen().empty());
    EXPECT_FALSE(dialogs::HomeIsFree(rule->homeSceneName));
    homeStack_->Pop();
    engine_.StepSeconds(1.5);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"DailyGiftPage"}) << "the daily gift first";
    engine_.StepSeconds(2.0);
    // The offline earnings are due as well, yet they wait until the daily gift has been closed.
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"DailyGiftPage"}) << "never two at once";
    daily_->Close();
    engine_.StepSeconds(1.5);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"OfflineEarningsPage"});
    EXPECT_EQ(offline_->offlineEarningcount, 1000) << "26.5 hours away, at most five hours' worth";
    offline_->Close();
    // Later in the run, a day on: the daily gift again, the offline earnings not.
    host::WallClock::SetOffsetHours(25.0);
    // Opening each page restarted its clock at shift zero, so both are now about 25 hours old.
    // Only the daily gift returns, because the offline earnings have had their one offer of this
    // run.
    engine_.StepSeconds(1.5);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"DailyGiftPage"});
    daily_->Close();
    engine_.StepSeconds(3.0);
    EXPECT_TRUE(dialogs::OpenOverEveryScreen().empty());
}

TEST_F(RewardPopUpsTest, AnUnreadableDailyMomentOffersTheGiftAndIsRewritten) {
    host::Prefs::SetInt("SessionCount", 1);
    // Both moments hold text that is not a number. They are not empty, so the first-start writing
    // in DateController leaves them alone.
    host::Prefs::SetString("OfflineEarningsLastTime", "soon");
    host::Prefs::SetString("DailyGiftLastTime", "yesterday");
    auto* offers = host::GameObject::Create("Offers");
    offers->DontDestroyOnLoad();
    offers->AddComponent<HomeGiftOffers>();
    StartApp();
    engine_.StepSeconds(1.5);
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"DailyGiftPage"});
    // Opening the page wrote a valid moment over the unreadable one, so the gift is not offered
    // again straight away.
    EXPECT_NEAR(*HomeGiftOffers::HoursSinceDailyGift(), 0.0, 0.01);
    // The reading is an optional that stays empty for text it cannot decode, so a value here shows
    // that the offline moment was replaced too.
    EXPECT_TRUE(DateController::Instance()->GetTimeSpanDifference_OfflineEarnings()) << "restarted";
}

}  // namespace
