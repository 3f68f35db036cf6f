// Rating, sharing, exit, the menu ad, the more-games tile and the follow panel in a running app:
// the orchestrator with the simulated network in its fill mode, each pop-up laid out with the
// objects its fields name, a home screen and a play screen.

#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/hud.hpp"
#include "dialogs/mono_frame.hpp"
#include "dialogs/open_dialogs.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/input.hpp"
#include "host/memory_prefs_store.hpp"
#include "host/null_backend.hpp"
#include "host/platform.hpp"
#include "host/prefs.hpp"
#include "host/random.hpp"
#include "host/resources.hpp"
#include "host/scene.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_controller.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/network/simulated_ad_host.hpp"
#include "monetisation/social/exit_popup.hpp"
#include "monetisation/social/menu_ad_page.hpp"
#include "monetisation/social/menu_sample.hpp"
#include "monetisation/social/other_game_controller.hpp"
#include "monetisation/social/rate_page.hpp"
#include "monetisation/social/share_page.hpp"
#include "monetisation/social/social_btns_controller.hpp"
#include "support/running_orchestrator.hpp"

namespace {

// The rectangle is placed when the object is made, so a pop-up or tile can rely on a RectTransform
// being there; the parent may be null only if Create accepts it, and the callers here pass a real
// one.
host::GameObject* Element(const std::string& name, host::GameObject* parent) {
    auto* object = host::GameObject::Create(name, parent);
    object->AddComponent<host::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 60});
    return object;
}

// Deduces T from the pointer, so wiring a field reads H(Element(...)) without spelling out the
// handle's type.
template <class T>
host::Handle<T> H(T* p) {
    return host::Handle<T>(p);
}

// Each call makes a new sprite, and sprite pointers compare by identity. Two pictures with the
// same name are therefore different, and a test must keep the pointer it handed over in order to
// compare with it.
host::SpritePtr Picture(const std::string& name) { return std::make_shared<host::Sprite>(host::Sprite{name}); }

// Preferences, platform, random seed and the rate callback are process-wide, so the constructor
// installs fresh ones for each test. The pointers to pop-ups stay null until StartApp has run the
// boot builder; touch them only after that.
class SocialPopUpsTest : public ::testing::Test {
protected:
    SocialPopUpsTest() : engine_(std::make_unique<host::NullBackend>()) {
        auto store = std::make_unique<host::MemoryPrefsStore>();
        // The raw pointer is taken before the move because ownership passes to Prefs on the next
        // line; the tests still need it to read saveCount. The platform below is handled the same
        // way.
        store_ = store.get();
        host::Prefs::SetStore(std::move(store));
        auto platform = std::make_unique<host::RecordingPlatform>();
        platform_ = platform.get();
        host::SetPlatform(std::move(platform));
        host::Random::Seed(11);
        config_.InitValues();
        // With page actions and banners switched off, what a test sees comes from its own calls
        // and not from an ad that a page happened to start.
        for (auto& a : config_.M_Ad_ButtonAction) a.IsActive = false;
        for (auto& p : config_.M_Ad_BannerAtPage) p.IsActive = false;
        config_.IsAdsOn = 1;
        // Rating and sharing sit at different levels so that a test can tell which one a level
        // offered: 2 gives rating, 3 gives sharing.
        config_.RatingPopInLevels = {2};
        config_.SharingPopInLevels = {3};
        config_.MgImgLinkList = {"a", "b", "c"};
        // Links pair with pictures by index, three of each: picture index 1 belongs to the address
        // ending in /2.
        config_.MgLinkToList = {"https://example.org/1", "https://example.org/2", "https://example.org/3"};
        config_.MenuAdLinkTo = "https://example.org/menu-ad";
        // The builders run when their scene loads, not here. A test can therefore still change
        // config_ up to its StartApp call; later changes have to go to manager_->M_Ad_Configs.
        engine_.RegisterScene("Boot", 0, [this] { BuildBoot(); });
        engine_.RegisterScene("Home", 1, [this] { BuildHome(); });
        engine_.RegisterScene("Play", 2, [this] { BuildPlay(); });
    }
    ~SocialPopUpsTest() override {
        // The callback list is static and may hold lambdas that refer to a finished test's local
        // counters. Emptying it keeps the next test's rating from calling into them.
        RatePage::RateSuccessCallBack = RateSuccessEvent();
        host::SetPlatform(nullptr);
    }

    void BuildBoot() {
        const test_support::RunningOrchestrator running = test_support::BuildRunningOrchestrator(config_, toasts_);
        network_ = running.network;
        manager_ = running.manager;
        manager_->MgImgList = {Picture("g1"), Picture("g2"), Picture("g3")};
        manager_->TwitterUrl.clear();  // no address: no Twitter button

        // The pop-ups hang under the persistent canvas and not under the boot scene, because the
        // tests go on using these pointers after Home has replaced Boot.
        host::GameObject* layer = dialogs::PersistentCanvas::Get()->DialogLayer();
        host::GameObject* p = nullptr;
        // Root points p at the new pop-up's panel. Each further Root call moves p, so the elements
        // created after it belong to that pop-up; keep the wiring lines directly below their own
        // Root call.
        rate_ = Root<RatePage>("RatePage", layer, &p);
        // Names count from 1 but the vector counts from 0: Star1 is FillStars[0].
        for (int i = 1; i <= 5; ++i) rate_->FillStars.push_back(H(Element("Star" + std::to_string(i), p)));
        rate_->RateBtn = H(Element("RateBtn", p));
        rate_->ThankYouBtn = H(Element("ThankYouBtn", p));

        share_ = Root<SharePage>("SharePage", layer, &p);
        share_->CloseBtn = H(Element("CloseBtn", p));

        menuAd_ = Root<MenuAdPage>("MenuAdPage", layer, &p);
        menuAd_->MenuAdImg = H(Element("MenuAdImg", p)->AddComponent<host::Image>());
        menuAd_->CloseBtn = H(Element("CloseBtn", p));

        social_ = Root<SocialBtnsController>("SocialBtnsController", layer, &p);
        // The position in FollowBtns is the service's number; the follow test relies on index 1
        // being Twitter.
        for (int i = 0; i < SocialBtnsController::kServiceCount; ++i)
            social_->FollowBtns[static_cast<std::size_t>(i)] = H(Element("Follow" + std::to_string(i), p));

        auto* exitObject = Element("ExitPopUp", layer);
        exit_ = exitObject->AddComponent<ExitPopUp>();
        for (const char* name : {"NoAd", "Portrait", "Landscape"}) {
            auto* variant = Element(name, exitObject);
            variant->AddComponent<MonoFrame>();
            // Every variant starts hidden, so one that is found active later was switched on by
            // the exit dialog itself. The nested conditional below yields a reference to one of
            // three fields, and the assignment goes into that field.
            variant->SetActive(false);
            (std::string(name) == "NoAd"       ? exit_->PopUp_NoAd
             : std::string(name) == "Portrait" ? exit_->PopUp_Ad_Portrait
                                               : exit_->PopUp_Ad_Landscape) = H(variant);
        }
        exit_->ExitAdImg_P = H(Element("ExitAdP", exitObject)->AddComponent<host::Image>());
        exit_->ExitAdImg_L = H(Element("ExitAdL", exitObject)->AddComponent<host::Image>());
    }

    // The component sits on the outer object while PopUp names the inner panel. The panel goes
    // back through the out parameter because the caller hangs the pop-up's controls on it.
    template <class T>
    T* Root(const char* name, host::GameObject* layer, host::GameObject** panel) {
        auto* root = Element(name, layer);
        T* popup = root->AddComponent<T>();
        *panel = Element("PopUp", root);
        popup->PopUp = H(*panel);
        return popup;
    }

    // A home screen with its own dialog stack and the more-games tile.
    void BuildHome() {
        auto* canvas = host::GameObject::Create("Canvas");
        canvas->AddComponent<host::Canvas>();
        auto* stack = host::GameObject::Create("DialogStack", canvas);
        // This stack is separate from the persistent canvas's, so the back-key test can have a
        // dialog open here while the other stack is empty.
        homeStack_ = H(stack->AddComponent<HUD>());
        auto* dialog = Element("SettingsDialog", stack);
        homeDialog_ = H(dialog->AddComponent<MonoFrame>());
        dialog->SetActive(false);
        auto* tile = Element("MoreGamesTile", canvas);
        tileImage_ = H(tile->AddComponent<host::Image>());
        tile_ = H(tile->AddComponent<OtherGameController>());
        tile_->OtherGameImage = tileImage_;
    }

    // Play needs no content: it exists to be an active scene whose name is not Home.
    void BuildPlay() { host::GameObject::Create("PlayRoot"); }

    // Loads Boot and waits for the app to move on to Home by itself. The limit of 600 steps turns
    // a boot that never finishes into a failed assertion instead of an endless loop; the last half
    // second lets Home settle.
    void StartApp() {
        engine_.LoadScene(0);
        for (int i = 0; i < 600 && engine_.activeSceneIndex() != 1; ++i) engine_.Step();
        ASSERT_EQ(engine_.activeSceneIndex(), 1);
        engine_.StepSeconds(0.5);
    }

    // Press and release fall in separate steps because they do different work: a dialog can open
    // on the press and be dismissed by the release. Both have been handled when this returns.
    void PressBack() {
        engine_.input().PressKey(host::Key::Back);
        engine_.Step();
        engine_.input().ReleaseKey(host::Key::Back);
        engine_.Step();
    }

    // An empty handle counts as not shown. activeSelf reads the object's own flag and ignores its
    // parents, so this can be true inside a closed pop-up.
    static bool Shown(const host::Handle<host::GameObject>& object) { return object && object->activeSelf(); }

    // Declared first and so destroyed last, after the handles and pointers below that refer to
    // objects living in it.
    host::Engine engine_;
    host::MemoryPrefsStore* store_ = nullptr;
    host::RecordingPlatform* platform_ = nullptr;
    Ad_Configs config_;
    std::shared_ptr<ad_network::SimulatedAdNetwork> network_;
    AdManager* manager_ = nullptr;
    RatePage* rate_ = nullptr;
    SharePage* share_ = nullptr;
    MenuAdPage* menuAd_ = nullptr;
    SocialBtnsController* social_ = nullptr;
    ExitPopUp* exit_ = nullptr;
    // Home's objects are held by handle and not by raw pointer, since a test can load Home again,
    // which replaces the scene and runs BuildHome anew.
    host::Handle<HUD> homeStack_;
    host::Handle<MonoFrame> homeDialog_;
    host::Handle<host::Image> tileImage_;
    host::Handle<OtherGameController> tile_;
    std::vector<std::string> toasts_;
};

// Works on one open pop-up throughout, so each tap must also undo the one before it.
TEST_F(SocialPopUpsTest, StarsFillUpToTheTappedOneAndOnlyFourOrMoreOfferTheStore) {
    StartApp();
    manager_->ShowRatePopUp();
    engine_.Step();
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"RatePage"});
    EXPECT_FALSE(Shown(rate_->RateBtn));
    EXPECT_FALSE(Shown(rate_->ThankYouBtn));
    for (const auto& star : rate_->FillStars) EXPECT_FALSE(Shown(star));

    // 5 then 2: exactly two stars, the thank-you instead of Rate; then 4 offers the store again.
    const struct {
        // Besides the normal range, 0 must leave every star empty and offer the thank-you, and 9,
        // beyond the five stars, must fill all five and offer the store.
        int stars;
        bool rate;
    } taps[] = {{5, true}, {2, false}, {4, true}, {0, false}, {9, true}};
    for (const auto& tap : taps) {
        rate_->StarClick(tap.stars);
        int filled = 0;
        for (std::size_t i = 0; i < rate_->FillStars.size(); ++i) {
            // For a tap of 2, indexes 0 and 1 are filled and 2 to 4 are not, although the earlier
            // tap of 5 had filled them. For 9 the comparison holds at each index from 0 to 4.
            EXPECT_EQ(Shown(rate_->FillStars[i]), static_cast<int>(i) < tap.stars)
                << tap.stars << " stars, star " << i + 1;
            filled += Shown(rate_->FillStars[i]);
        }
        EXPECT_EQ(Shown(rate_->RateBtn), tap.rate) << tap.stars;
        EXPECT_EQ(Shown(rate_->ThankYouBtn), !tap.rate) << tap.stars;
    }
}

TEST_F(SocialPopUpsTest, ThreeStarsAndThankYouRateWithoutTheStoreAndTheRateIsNotOfferedAgain) {
    StartApp();
    int called = 0, removedCalled = 0;
    RatePage::RateSuccessCallBack.Add([&called] { ++called; });
    // Add returns a token that Remove takes. The second callback is removed before the rating, so
    // its count must stay 0 while the first reaches 1.
    const auto removed = RatePage::RateSuccessCallBack.Add([&removedCalled] { ++removedCalled; });
    RatePage::RateSuccessCallBack.Remove(removed);

    manager_->CheckAndDisplayRateNSharePopUp(2);
    engine_.Step();
    ASSERT_TRUE(rate_->IsOpen());
    rate_->StarClick(3);
    // Counted after the star tap, so a save made by tapping cannot pass for the one that
    // ThankYouClick must cause.
    const int savesBefore = store_->saveCount();
    rate_->ThankYouClick();
    engine_.Step();
    EXPECT_EQ(host::Prefs::GetString(RatePage::kIsRatedKey), "true");
    EXPECT_GT(store_->saveCount(), savesBefore) << "the flag reaches the disk at once";
    EXPECT_TRUE(platform_->openedUrls.empty());
    EXPECT_EQ(called, 1);
    EXPECT_EQ(removedCalled, 0);
    EXPECT_FALSE(rate_->IsOpen());
    EXPECT_TRUE(dialogs::OpenOverEveryScreen().empty());

    // Rated: level 2 offers nothing now; level 3 still offers sharing.
    manager_->CheckAndDisplayRateNSharePopUp(2);
    engine_.Step();
    EXPECT_FALSE(rate_->IsOpen());
    manager_->CheckAndDisplayRateNSharePopUp(3);
    engine_.Step();
    EXPECT_TRUE(share_->IsOpen());
}

TEST_F(SocialPopUpsTest, FiveStarsAndRateOpenTheStorePageOfThisApp) {
    StartApp();
    // Set after the app has started, so the store address must be built from the identifier as it
    // stands at the click, not from one remembered at boot.
    platform_->identifier = "org.example.pairs";
    manager_->ShowRatePopUp();
    rate_->StarClick(5);
    rate_->RateClick();
    engine_.Step();
    EXPECT_EQ(platform_->openedUrls, std::vector<std::string>{"market://details?id=org.example.pairs"});
    EXPECT_EQ(host::Prefs::GetString(RatePage::kIsRatedKey), "true");
    EXPECT_FALSE(rate_->IsOpen());
}

// Two waits bracket the growth: at 1.0 s the scale is still exactly 0, and at 3.5 s in total it
// must be within 0.05 of full size.
TEST_F(SocialPopUpsTest, ShareStoresItsFlagAndTheCloseControlGrowsInLate) {
    StartApp();
    manager_->ShowSharePopUp();
    engine_.StepSeconds(1.0);
    EXPECT_EQ(share_->CloseBtn->transform().localScale().x, 0.0f) << "not before 2.5 s";
    engine_.StepSeconds(2.5);
    EXPECT_NEAR(share_->CloseBtn->transform().localScale().x, 1.0f, 0.05f);
    share_->ShareClick();
    engine_.Step();
    EXPECT_EQ(host::Prefs::GetString(SharePage::kIsSharedKey), "true");
    EXPECT_FALSE(share_->IsOpen());
}

TEST_F(SocialPopUpsTest, TheBackKeyOnHomeOpensTheExitDialogAndAgainClosesIt) {
    StartApp();
    PressBack();
    EXPECT_TRUE(exit_->isNativeExtiOpened);
    EXPECT_TRUE(Shown(exit_->PopUp_NoAd));
    EXPECT_FALSE(Shown(exit_->PopUp_Ad_Portrait));
    EXPECT_FALSE(Shown(exit_->PopUp_Ad_Landscape));
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"ExitPopUp"});
    // PressBack has also released the key by now. A count of 1 shows that the release, which
    // closes dialogs, spared the one its own press had opened.
    EXPECT_EQ(dialogs::PersistentCanvas::Get()->Dialogs()->FrameCount(), 1) << "the release did not dismiss it";

    PressBack();
    EXPECT_FALSE(exit_->isNativeExtiOpened);
    EXPECT_FALSE(Shown(exit_->PopUp_NoAd));
    EXPECT_TRUE(dialogs::OpenOverEveryScreen().empty());
    EXPECT_EQ(dialogs::PersistentCanvas::Get()->Dialogs()->FrameCount(), 0);

    // No closes it as well; nothing quit.
    PressBack();
    exit_->NoClick();
    engine_.Step();
    EXPECT_FALSE(exit_->isNativeExtiOpened);
    EXPECT_EQ(platform_->quitCount, 0);
}

// In each case the exit flag is read after the release, when the other dialog is already gone. It
// must still be false: closing a dialog and opening the exit dialog may not happen on the same key
// stroke.
TEST_F(SocialPopUpsTest, TheBackKeyLeavesOtherDialogsAndOtherScreensAlone) {
    StartApp();
    // A home dialog is up: the key's release closes it, and no exit dialog comes.
    homeStack_->Show(homeDialog_.get(), false, {}, false, true);
    engine_.Step();
    PressBack();
    EXPECT_FALSE(exit_->isNativeExtiOpened);
    EXPECT_EQ(homeStack_->FrameCount(), 0);

    // A retention pop-up is up: the same.
    manager_->ShowSharePopUp();
    engine_.Step();
    PressBack();
    EXPECT_FALSE(exit_->isNativeExtiOpened);
    EXPECT_FALSE(share_->IsOpen());

    // Another screen: the key is that screen's.
    host::LoadScene("Play");
    // The new scene is not relied on straight after LoadScene; a few frames pass before its name
    // is checked.
    engine_.StepFrames(3);
    ASSERT_EQ(host::ActiveSceneName(), "Play");
    PressBack();
    EXPECT_FALSE(exit_->isNativeExtiOpened);
}

TEST_F(SocialPopUpsTest, YesSavesTheStoreAndQuits) {
    StartApp();
    PressBack();
    ASSERT_TRUE(exit_->isNativeExtiOpened);
    host::Prefs::SetInt("unsaved", 7);
    // Taken after SetInt, so the difference of exactly 1 belongs to YesClick. The recording
    // platform merely counts the quit, which lets the test go on and look.
    const int savesBefore = store_->saveCount();
    exit_->YesClick();
    EXPECT_EQ(store_->saveCount(), savesBefore + 1);
    EXPECT_EQ(platform_->quitCount, 1);
}

// b_IslandScape chooses which image gets the picture: portrait while it is unset, landscape once
// it is true. The link is set after boot, so the click must read the manager's current settings.
TEST_F(SocialPopUpsTest, TheExitAdPictureAndLinkFollowTheSettings) {
    StartApp();
    const host::SpritePtr ad = Picture("exit");
    manager_->ExitAdTexture = ad;
    exit_->SetExitAdTexture();
    EXPECT_EQ(exit_->ExitAdImg_P->sprite(), ad);
    EXPECT_NE(exit_->ExitAdImg_L->sprite(), ad);
    manager_->b_IslandScape = true;
    exit_->SetExitAdTexture();
    EXPECT_EQ(exit_->ExitAdImg_L->sprite(), ad);

    exit_->ExitAdClick();
    EXPECT_TRUE(platform_->openedUrls.empty()) << "no exit-ad link: nothing opened";
    manager_->M_Ad_Configs.ExitAdLinkTo = "https://example.org/exit";
    exit_->ExitAdClick();
    EXPECT_EQ(platform_->openedUrls, std::vector<std::string>{"https://example.org/exit"});
}

TEST_F(SocialPopUpsTest, TheMoreGamesTileRotatesAcrossShowingsAndRunsAndOpensItsGame) {
    // Must be stored before StartApp, because the tile picks its picture when Home comes up. With
    // three pictures, the one after index 2 wraps round to 0.
    host::Prefs::SetInt(OtherGameController::kLastShownKey, 2);
    StartApp();
    // The home screen's tile came up once: after picture 2 comes picture 0.
    EXPECT_EQ(tile_->OtherGameIndex, 0);
    EXPECT_EQ(host::Prefs::GetInt(OtherGameController::kLastShownKey), 0);
    EXPECT_EQ(tileImage_->sprite(), manager_->MgImgList[0]);
    engine_.StepSeconds(1.5);
    EXPECT_NEAR(tile_->transform().localScale().x, 1.0f, 0.05f) << "grown in";

    // Hiding and showing again counts as a new showing, which moves the index from 0 to 1; the
    // click then opens the second address.
    tile_->gameObject()->SetActive(false);
    tile_->gameObject()->SetActive(true);
    EXPECT_EQ(tile_->OtherGameIndex, 1);
    tile_->MGBtnClick();
    EXPECT_EQ(platform_->openedUrls, std::vector<std::string>{"https://example.org/2"});
    EXPECT_FALSE(tile_->gameObject()->activeSelf());

    // The next run's home screen goes on with picture 2 (the store keeps the index).
    host::LoadScene("Home");
    engine_.StepFrames(3);
    const auto* tile = host::FindObjectOfType<OtherGameController>();
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->OtherGameIndex, 2);
}

TEST_F(SocialPopUpsTest, AStoredIndexOrCoinCountAtTheTopOfAStoredIntegerNeitherOverflowsNorGoesNegative) {
    // Adding 1 to this value would overflow an int, so the tile has to check the range before it
    // steps on.
    constexpr int kTop = std::numeric_limits<int>::max();
    host::Prefs::SetInt(OtherGameController::kLastShownKey, kTop);
    // This is 647 below the largest 32-bit int and already above the coin limit of 999,999,999.
    // The reward must therefore bring the total down to the limit, not add to it.
    host::Prefs::SetInt(MenuSample::kCoinsKey, 2'147'483'000);
    StartApp();
    EXPECT_EQ(tile_->OtherGameIndex, 0) << "after the top comes the first picture";
    EXPECT_EQ(host::Prefs::GetInt(OtherGameController::kLastShownKey), 0);

    auto* object = host::GameObject::Create("MenuSample");
    auto* sample = object->AddComponent<MenuSample>();
    sample->CoinsTxt = H(Element("MyCoinsText", object)->AddComponent<host::Text>());
    manager_->RequestRewardVideo();
    engine_.StepSeconds(0.5);  // the rewarded video has loaded
    sample->WatchVideo();
    engine_.StepSeconds(0.2);
    const ad_network::AdHandle video = network_->FullScreenAd();
    ASSERT_NE(video, ad_network::kNoAd);
    // The video runs past five seconds before it is closed, and Close must accept. The coins are
    // read after a further short wait, so the reward has had time to arrive.
    engine_.StepSeconds(5.1);
    ASSERT_TRUE(network_->Close(video));
    engine_.StepSeconds(0.2);
    EXPECT_EQ(host::Prefs::GetInt(MenuSample::kCoinsKey), 999'999'999) << "coins stop at their top";
    EXPECT_EQ(sample->CoinsTxt->text(), "Coins:999999999");
}

TEST_F(SocialPopUpsTest, TheMoreGamesTileHidesWithoutPicturesOrPictureAddresses) {
    // Cleared before StartApp, so the tile finds no addresses on its very first showing. It must
    // hide without storing an index, which is why the key may not exist.
    config_.MgImgLinkList.clear();
    StartApp();
    EXPECT_FALSE(tile_->gameObject()->activeSelf());
    EXPECT_FALSE(host::Prefs::HasKey(OtherGameController::kLastShownKey));

    // The reverse case: an address is present but no picture has been loaded. Activating the tile
    // must end with it hidden again.
    manager_->M_Ad_Configs.MgImgLinkList = {"a"};
    manager_->MgImgList.clear();
    tile_->gameObject()->SetActive(true);
    EXPECT_FALSE(tile_->gameObject()->activeSelf());
}

TEST_F(SocialPopUpsTest, TheMenuAdOpensOncePerRunAfterItsDelayAndClosingLetsTheBannerIn) {
    config_.IsMenuAdOn = 1;
    StartApp();
    manager_->MenuAdTexture = Picture("menu");
    // With a delay of 1 s, the check at 0.5 s must find the page closed and the one at 1.2 s must
    // find it open. The banner is held back from the RunActions call on, before the page shows.
    manager_->menuAdDelay = 1.0f;
    manager_->RunActions(PageType::Menu, 1, 0);
    EXPECT_TRUE(manager_->IsForceHideBannerAd);
    engine_.StepSeconds(0.5);
    EXPECT_FALSE(menuAd_->IsOpen()) << "not before menuAdDelay";
    engine_.StepSeconds(0.7);
    EXPECT_TRUE(menuAd_->IsOpen());
    EXPECT_EQ(dialogs::OpenOverEveryScreen(), std::vector<std::string>{"MenuAdPage"});

    menuAd_->Close();
    engine_.Step();
    EXPECT_FALSE(menuAd_->IsOpen());
    EXPECT_FALSE(manager_->IsForceHideBannerAd) << "the menu page ran again";
    manager_->RunActions(PageType::Menu, 1, 0);
    // Twice the delay, so a second opening would have happened by now if one had been scheduled.
    engine_.StepSeconds(2.0);
    EXPECT_FALSE(menuAd_->IsOpen()) << "at most once per run";
}

TEST_F(SocialPopUpsTest, TheMenuAdPictureOpensItsLink) {
    StartApp();
    // Opened directly, without RunActions and its delay, because only the click matters here: it
    // must open the link and close the page.
    menuAd_->showMenuAd();
    menuAd_->MenuAdClick();
    engine_.Step();
    EXPECT_EQ(platform_->openedUrls, std::vector<std::string>{"https://example.org/menu-ad"});
    EXPECT_FALSE(menuAd_->IsOpen());
}

TEST_F(SocialPopUpsTest, TheFollowPanelShowsOnlyServicesWithAnAddressAndRemembersAVisit) {
    StartApp();
    manager_->ShowSocialBtns();
    engine_.Step();
    EXPECT_TRUE(social_->IsOpen());
    EXPECT_TRUE(Shown(social_->FollowBtns[0]));
    EXPECT_FALSE(Shown(social_->FollowBtns[1])) << "Twitter has no address";
    EXPECT_TRUE(Shown(social_->FollowBtns[2]));
    EXPECT_TRUE(Shown(social_->FollowBtns[3]));

    // Calls the handler directly although the button is hidden: without an address it must open
    // nothing.
    social_->FollowClick(SocialBtnsController::Service::Twitter);
    EXPECT_TRUE(platform_->openedUrls.empty());
    social_->FollowClick(SocialBtnsController::Service::Instagram);
    EXPECT_EQ(platform_->openedUrls, std::vector<std::string>{manager_->InstagramUrl});
    EXPECT_EQ(host::Prefs::GetString("InstagramUsed"), "true");
    manager_->HideSocialBtns();
    engine_.Step();
    EXPECT_FALSE(social_->IsOpen());
}

TEST_F(SocialPopUpsTest, TheDemonstrationPageNamesTheScenesThisGameDoesNotHave) {
    StartApp();
    auto* object = host::GameObject::Create("MenuSample");
    auto* sample = object->AddComponent<MenuSample>();
    sample->CoinsTxt = H(Element("MyCoinsText", object)->AddComponent<host::Text>());
    // The label was attached after the component was added, so a step passes before its text is
    // read. With no coins stored, the count starts at 100.
    engine_.Step();
    EXPECT_EQ(sample->CoinsTxt->text(), "Coins:100");
    sample->PlayClick();
    sample->AdsCheckButtonClick();
    // Long enough for a requested scene to take over, as with Play above, so Home still being
    // active means neither click loaded one. The toasts are compared in click order.
    engine_.StepFrames(3);
    EXPECT_EQ(host::ActiveSceneName(), "Home") << "nothing was loaded";
    EXPECT_EQ(toasts_, (std::vector<std::string>{"LevelSelectionSample is not part of this game",
                                                 "AdsCheckPage is not part of this game"}));
}

}  // namespace
