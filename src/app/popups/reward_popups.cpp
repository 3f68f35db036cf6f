/*
 * Builds the reward dialogs in code and connects them to the page classes that run them.
 * BuildRewardPopUps is the entry point: it sets the reward amounts, registers the theme unlocks,
 * then calls one builder per dialog. Each builder gets a frame on the surviving canvas, fills its
 * panel with shared pieces such as Prize, Amount and VideoButton, and stores handles to the parts
 * the page works with. Presses travel back through lambdas that hold the page as a raw pointer, so
 * a page must live as long as its buttons.
 */
#include "app/popups/reward_popups.hpp"

#include "app/program/ads_setup.hpp"
#include "app/popups/popup_kit.hpp"
#include "app/scenes/scenes.hpp"

#include <functional>
#include <string>

#include "dialogs/dialog_builder.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/game_object.hpp"
#include "host/resources.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/rewards/coin_burst.hpp"
#include "monetisation/rewards/coins_added_popup.hpp"
#include "monetisation/rewards/daily_gift_page.hpp"
#include "monetisation/rewards/gift_box_popup.hpp"
#include "monetisation/rewards/home_gift_offers.hpp"
#include "monetisation/rewards/offline_earnings_page.hpp"
#include "monetisation/rewards/watch_to_unlock_popup.hpp"
#include "monetisation/rewards/welcome_gift_page.hpp"
#include "play/rotate_object.hpp"
#include "play/theme.hpp"
#include "play/theme_resource.hpp"
#include "play/theme_unlocks.hpp"

namespace app_rewards {
namespace {

using namespace ui_kit;
using namespace popup_kit;
// Shared by all the dialogs here. Positions below are offsets from the panel's centre, so the
// usable range is 300 to each side and 410 up and down. A claim button at -315 and 90 high ends at
// -360, 50 above the bottom edge.
constexpr host::Vec2 kPanelSize{600, 820};

// A prize in a slowly turning burst of light.
void Prize(host::GameObject* panel, const char* sprite, host::Vec2 at, float size) {
    // The rays are created before the prize so that the prize is drawn over them. They are 1.7
    // times its size: a prize of 220 gets rays of 374.
    host::Image* rays = Picture(panel, "Rays", "ui/rays", at, {size * 1.7f, size * 1.7f}, kGold.WithAlpha(0.55f));
    rays->gameObject()->AddComponent<Rotateobject>()->speed = 20.0f;
    Picture(panel, "Prize", sprite, at, {size, size});
}

// A coin with a figure to its right, together placed around `at`. With at.x = 0 the coin covers
// -154 to -82 and the text box runs from -70 to 190, left-aligned, so a longer number grows away
// from the coin. The figure reads 0 until the caller or the page sets it, which is why the text is
// returned.
host::Text* Amount(host::GameObject* panel, const std::string& name, host::Vec2 at) {
    Picture(panel, name + "Coin", "ui/icon/coin", {at.x - 118, at.y}, {72, 72});
    return Label(panel, name, "0", 72, kCentre, {at.x + 60, at.y}, {260, 90}, colors::kText,
                 host::TextAnchor::MiddleLeft, true);
}

// A button with the video mark before its caption: pressing it asks for a rewarded video.
host::Button* VideoButton(host::GameObject* parent, const std::string& name, const std::string& caption,
                          host::Vec2 offset, std::function<void()> onClick) {
    host::Button* button =
        MakeButton(parent, name, caption, kCentre, offset, {400, 100}, std::move(onClick), kGreen, 40);
    // The caption's box starts 70 in from the left to make room for the video mark, which is
    // centred 130 left of the button's middle.
    if (host::Text* text = CaptionOf(button->gameObject())) {
        text->gameObject()->GetComponent<host::RectTransform>()->SetOffsetMin({70, 0});
    }
    Picture(button->gameObject(), "VideoMark", "ui/icon/video", {-130, 2}, {64, 64});
    return button;
}

// The coins that burst out of a claim, hidden until then.
host::GameObject* CoinEffect(host::GameObject* root, const std::string& name) {
    // All the coins start stacked on one point at the centre of `root`. CoinBurst is added after
    // them, so its coins are already in place when it joins the object.
    auto* effect = host::GameObject::Create(name, root);
    Place(effect, kCentre, {0, 0}, {10, 10});
    for (int i = 0; i < 14; ++i) Picture(effect, "Coin" + std::to_string(i), "ui/icon/coin", {0, 0}, {64, 64});
    effect->AddComponent<CoinBurst>();
    effect->SetActive(false);
    return effect;
}

// A claim of coins: the coins' sound answers the press, so the button makes no click of its own.
host::GameObject* ClaimButton(host::GameObject* panel, const std::string& name, host::Vec2 at,
                              std::function<void()> onClick) {
    host::Button* button =
        MakeButton(panel, name, "Claim", kCentre, at, {300, 90}, std::move(onClick), colors::kButton, 36);
    SetPressSound(button, std::nullopt);
    // Returns the object rather than the button because the pages keep handles to game objects for
    // these controls.
    return button->gameObject();
}

// The pattern the other builders follow: BuildFrame returns the page and writes the content panel
// into `p`, which is null until then. Controls go on `p`, and the page receives it as PopUp.
void BuildDailyGift() {
    host::GameObject* p = nullptr;
    auto* page = dialogs::BuildFrame<DailyGiftPage>(dialogs::DialogLayer::OnSurvivingCanvas(), "DailyGiftPage",
                                                    kPanelSize, "Daily Gift", dialogs::DialogLook::Ribbon, &p);
    page->PopUp = H(p);
    Label(p, "Subtitle", "Come back every day for more coins!", 28, kCentre, {0, 250}, {540, 50}, colors::kText);
    Prize(p, "ui/gift", {0, 70}, 220);
    // The page fills in the amount through this handle; nothing is written here because the sum is
    // not known while building.
    page->RewardValueTxt = H(Amount(p, "DailyGiftAmount", {0, -95}));
    page->ClaimDouble = H(VideoButton(p, "DailyGiftClaimDoubleButton", "Claim x2", {0, -205}, [page] {
                              page->ClaimVideoBtnClick();
                          })->gameObject());
    page->Claim = H(ClaimButton(p, "DailyGiftClaimButton", {0, -315}, [page] { page->ClaimBtnClick(); }));
    page->CloseBtn = H(dialogs::CloseControl(
                           p, "DailyGiftCloseButton", [page] { page->Close(); }, dialogs::DialogLook::Ribbon)
                           ->gameObject());
    // Parented to the page itself and not to the panel, so the coins do not depend on the panel
    // being shown or scaled.
    page->CoinEffect = H(CoinEffect(page->gameObject(), "DailyGiftCoinEffect"));
}

// Same layout as the daily gift, with the same offsets for amount, buttons and close control. The
// differences are the coin pile and the page's own names for its handles and click methods.
void BuildOfflineEarnings() {
    host::GameObject* p = nullptr;
    auto* page =
        dialogs::BuildFrame<OfflineEarningsPage>(dialogs::DialogLayer::OnSurvivingCanvas(), "OfflineEarningsPage",
                                                 kPanelSize, "Welcome Back!", dialogs::DialogLook::Ribbon, &p);
    page->PopUp = H(p);
    Label(p, "Subtitle", "While you were away, you earned", 30, kCentre, {0, 250}, {540, 50}, colors::kText);
    Prize(p, "ui/coin_pile", {0, 70}, 230);
    page->CoinsTxt = H(Amount(p, "OfflineEarningsAmount", {0, -95}));
    page->ClaimDouble = H(VideoButton(p, "OfflineEarningsClaimDoubleButton", "Claim x2", {0, -205}, [page] {
                              page->Claim_DoubleClick();
                          })->gameObject());
    page->Claim = H(ClaimButton(p, "OfflineEarningsClaimButton", {0, -315}, [page] { page->ClaimBtnClick(); }));
    page->CloseBtn = H(dialogs::CloseControl(
                           p, "OfflineEarningsCloseButton", [page] { page->Close(); }, dialogs::DialogLook::Ribbon)
                           ->gameObject());
    page->CoinsBlastEffect = H(CoinEffect(page->gameObject(), "OfflineEarningsCoinEffect"));
}

// The one dialog here with a single way to claim: no video button, so one larger green button
// takes the place of the usual pair.
void BuildWelcomeGift() {
    host::GameObject* p = nullptr;
    auto* page = dialogs::BuildFrame<WelcomeGiftPage>(dialogs::DialogLayer::OnSurvivingCanvas(), "WelcomeGiftPage",
                                                      kPanelSize, "Welcome!", dialogs::DialogLook::Ribbon, &p);
    page->PopUp = H(p);
    page->Desc = H(Label(p, "WelcomeGiftText", "Thanks for playing Twinlink!\nHere is a gift to start with.", 30,
                         kCentre, {0, 225}, {540, 100}, colors::kText));
    Prize(p, "ui/gift", {0, 40}, 220);
    // The figure can be written at once because this gift is fixed. BuildRewardPopUps gives the
    // same constant to the ad manager, so the number shown and the manager's amount change
    // together.
    Amount(p, "WelcomeGiftAmount", {0, -140})->SetText(std::to_string(kWelcomeGiftCoins));
    // Made directly with MakeButton for its size and colour, so the press sound has to be removed
    // here as ClaimButton does for the others.
    host::Button* claim = MakeButton(
        p, "WelcomeGiftClaimButton", "Claim", kCentre, {0, -285}, {360, 100}, [page] { page->claimBtnClick(); }, kGreen,
        40);
    SetPressSound(claim, std::nullopt);  // the coins answer it
    page->ClaimBtn = H(claim);
    // The page gets no handle to this close control, unlike the daily gift and offline earnings
    // pages.
    dialogs::CloseControl(
        p, "WelcomeGiftCloseButton", [page] { page->Close(); }, dialogs::DialogLook::Ribbon);
}

// Has no close control: the two claim buttons are the only controls added here.
void BuildCoinsAdded() {
    host::GameObject* p = nullptr;
    auto* popup = dialogs::BuildFrame<CoinsAddedPopUp>(dialogs::DialogLayer::OnSurvivingCanvas(), "CoinsAddedPopUp",
                                                       kPanelSize, "Coins", dialogs::DialogLook::Ribbon, &p);
    popup->PopUp = H(p);
    // Left empty on purpose: the popup holds the handle and supplies the sentence along with the
    // amount.
    popup->Desc = H(Label(p, "CoinsAddedText", "", 34, kCentre, {0, 245}, {540, 56}, colors::kText,
                          host::TextAnchor::MiddleCenter, true));
    Prize(p, "ui/coin_pile", {0, 65}, 230);
    popup->RewardDesc = H(Amount(p, "CoinsAddedAmount", {0, -95}));
    popup->Claim2XBtn = H(VideoButton(p, "CoinsAddedClaimDoubleButton", "Claim x2", {0, -205}, [popup] {
                              popup->Claim2XBtnClick();
                          })->gameObject());
    popup->ClaimBtn = H(ClaimButton(p, "CoinsAddedClaimButton", {0, -315}, [popup] { popup->ClaimBtnClick(); }));
}

// A plain-text decline control whose caption is its first child.
host::Button* Decline(host::GameObject* panel, const std::string& name, host::Vec2 at, std::function<void()> onClick) {
    // The background has zero alpha, so only the grey caption is visible while the control keeps a
    // 300 by 70 area.
    host::Button* button =
        MakeButton(panel, name, "No, thanks", kCentre, at, {300, 70}, std::move(onClick), host::Color(0, 0, 0, 0), 30);
    if (host::Text* text = CaptionOf(button->gameObject())) text->SetColor(host::Color::FromBytes(110, 110, 120));
    return button;
}

// Offers a video or a refusal, with no coin amount. The refusal at -325 and 70 high ends at -360,
// level with the claim buttons of the other dialogs.
void BuildGiftBox() {
    host::GameObject* p = nullptr;
    auto* popup = dialogs::BuildFrame<GiftBoxPopUp>(dialogs::DialogLayer::OnSurvivingCanvas(), "GiftBoxPopUp",
                                                    kPanelSize, "Gift Box", dialogs::DialogLook::Ribbon, &p);
    popup->PopUp = H(p);
    Label(p, "GiftBoxText", "A gift for you!\nWatch a video to open it.", 32, kCentre, {0, 225}, {540, 100},
          colors::kText);
    Prize(p, "ui/gift", {0, 20}, 260);
    popup->ContinueBtn = H(VideoButton(p, "GiftBoxContinueButton", "Open", {0, -215}, [popup] {
                               popup->ContinueBtnClick();
                           })->gameObject());
    popup->NoThanksBtn =
        H(Decline(p, "GiftBoxNoThanksButton", {0, -325}, [popup] { popup->NoThanksBtnClick(); })->gameObject());
}

// The preview of theme `index`: its name and three of its faces on a card.
host::GameObject* ThemePreview(host::GameObject* parent, const Theme& theme, int index) {
    // Each card takes the same place on the panel, so only one should be active at a time.
    host::Image* card =
        Panel(parent, "ThemePreview_" + std::to_string(index), kCentre, {0, 70}, {460, 250}, colors::kLight, false);
    host::GameObject* c = card->gameObject();
    Label(c, "ThemeName", theme.name, 36, kTop, {0, -36}, {440, 50}, colors::kText, host::TextAnchor::MiddleCenter,
          true);
    for (int i = 0; i < 3; ++i) {
        // The offsets are -140, 0 and 140. With faces 120 wide the row spans -200 to 200, leaving
        // 30 on each side of the 460 wide card.
        host::Image* face = Panel(c, "Face" + std::to_string(i + 1), kCentre, {(i - 1) * 140.0f, -30}, {120, 120},
                                  host::Color::White(), false);
        // Sprite numbers start at 1 here: Face1 to Face3 show the theme's sprites 1 to 3, and
        // sprite 0 is skipped.
        face->SetSprite(theme.GetSprite(i + 1));
        face->SetPreserveAspect(true);
    }
    // Starts hidden; the popup holds the handle and decides which preview to show.
    c->SetActive(false);
    return c;
}

// Two layers share one panel: the offer with its buttons, and the congratulations that follow an
// unlock. The popup holds a handle to each and to every preview card. Neither layer is switched
// off by this builder.
void BuildWatchToUnlock() {
    host::GameObject* p = nullptr;
    auto* popup =
        dialogs::BuildFrame<WatchToUnlockPopUp>(dialogs::DialogLayer::OnSurvivingCanvas(), "WatchToUnlockPopUp",
                                                kPanelSize, "New Theme", dialogs::DialogLook::Ribbon, &p);
    popup->PopUp = H(p);
    // The backdrop behind the preview: shown while an item is previewed.
    host::Image* backdrop = Picture(p, "UpgradesPreview", "ui/rays", {0, 70}, {520, 520}, kGold.WithAlpha(0.45f));
    backdrop->gameObject()->AddComponent<Rotateobject>()->speed = 15.0f;
    backdrop->gameObject()->SetActive(false);
    // The ad manager, not the popup, receives the backdrop. If no manager is found the backdrop
    // stays as built, hidden.
    if (AdManager* manager = Orchestrator()) manager->Upgrades_N_Camera = H(backdrop->gameObject());

    auto* offer = host::GameObject::Create("WatchTounlockPop", p);
    Fill(offer);
    // A box that breaks the line evenly, leaving no word alone on the last line.
    Label(offer, "WatchToUnlockText", "Watch a video to unlock this theme!", 30, kCentre, {0, 245}, {420, 84},
          colors::kText);
    VideoButton(offer, "WatchToUnlockButton", "Unlock", {0, -150}, [popup] { popup->WatchToUnlockBtnClick(); });
    // This refusal closes the popup directly, whereas the one in the gift box goes through the
    // popup's own click method.
    popup->NoThanksBtn =
        H(Decline(offer, "WatchToUnlockNoThanksButton", {0, -260}, [popup] { popup->Close(); })->gameObject());
    popup->WatchTounlockPop = H(offer);

    auto* congrats = host::GameObject::Create("CongratulationsPop", p);
    Fill(congrats);
    Label(congrats, "CongratulationsText", "Congratulations!", 44, kCentre, {0, 250}, {540, 60},
          host::Color::FromBytes(67, 160, 71), host::TextAnchor::MiddleCenter, true);
    Label(congrats, "CongratulationsSubtitle", "The theme is yours. Pick it in Themes.", 28, kCentre, {0, -95},
          {540, 50}, colors::kText);
    MakeButton(
        congrats, "WatchToUnlockContinueButton", "Continue", kCentre, {0, -220}, {340, 100},
        [popup] { popup->ContinueBtnClick(); }, colors::kButton, 38);
    popup->CongratulationsPop = H(congrats);

    // The offered items: every theme after the first (the default), previewed in front of the
    // backdrop.
    if (const ThemeResource* themes = ThemeResource::Instance()) {
        // Starts at 1 to leave out the default theme. The two lists must grow together, as the
        // same position in both means the same theme: with four themes the indexes are 1, 2, 3 and
        // position 0 holds the card of theme 1. With one theme, or no theme resource at this
        // point, both lists stay empty.
        for (int i = 1; i < themes->ThemeCount(); ++i) {
            popup->UnlockUpgradeIndexs.push_back(i);
            popup->AllUpgrades.push_back(H(ThemePreview(p, *themes->Item(i), i)));
        }
    }
    // The preview cards were added after the two layers and would be drawn over them. Moving the
    // layers to the end puts both in front, with the congratulations topmost.
    offer->SetAsLastSibling();
    congrats->SetAsLastSibling();
}

}  // namespace

// Must run after the ad manager and the theme resource have been built: without the first the
// amounts are not set, and without the second no theme is offered. Neither case stops the dialogs
// from being built.
void BuildRewardPopUps() {
    if (AdManager* manager = Orchestrator()) {
        manager->WelcomeGiftReward = kWelcomeGiftCoins;
        manager->RewardToWatchAnotherVideo = 0;
        manager->DailyBonus = 1000;
        manager->OfflineBonus_Hour = 200;
    }
    // A watched video unlocks the theme of the item it offered.
    IRewardUnlocks::Register(&ThemeUnlocks::Shared());
    ThemeUnlocks::Sync();
    BuildDailyGift();
    BuildOfflineEarnings();
    BuildWelcomeGift();
    BuildCoinsAdded();
    BuildGiftBox();
    BuildWatchToUnlock();
    // The gift offers belong to the game with its ads: an app run without them (--ads off) offers
    // none on the home screen.
    if (app_ads::Current().mode != ad_network::SimulationMode::Off) {
        // Sits on the persistent canvas root, outside any dialog frame. The scene name is assigned
        // after the component is added, so HomeGiftOffers cannot rely on it in its constructor.
        auto* offers = host::GameObject::Create("HomeGiftOffers", dialogs::PersistentCanvas::Get()->Root());
        offers->AddComponent<HomeGiftOffers>()->homeSceneName = app_scenes::kHomeScene;
    }
}

}  // namespace app_rewards
