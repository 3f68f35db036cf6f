/*
 * Lays out the social dialogs in code and wires them to the components that act on them. A builder
 * asks for a frame, gets back its component and the inner panel, places the controls on that
 * panel, and stores handles to the ones the component works with in its public fields. Button
 * presses run small lambdas that hold a plain pointer to the component and call its click methods.
 * BuildSocialPopUps fetches the orchestrator once and hands it the promotional sprites; with no
 * orchestrator the dialogs are still built, without those sprites. BuildMoreGamesTile is separate,
 * because its tile hangs under a parent the caller chooses.
 */
#include "app/popups/social_popups.hpp"

#include <functional>
#include <string>

#include "app/popups/popup_kit.hpp"
#include "dialogs/mono_frame.hpp"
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
#include "monetisation/social/exit_popup.hpp"
#include "monetisation/social/menu_ad_page.hpp"
#include "monetisation/social/other_game_controller.hpp"
#include "monetisation/social/rate_page.hpp"
#include "monetisation/social/share_page.hpp"
#include "monetisation/social/social_btns_controller.hpp"

namespace app_social {
namespace {

using namespace ui_kit;
using namespace popup_kit;
// The tint of a star not yet given. It belongs to a picture the page gets no handle to, so only
// the gold picture above it is the page's to switch.
const host::Color kStarEmpty = host::Color::FromBytes(200, 196, 186);

// BuildFrame returns the page component and writes the inner panel to p, so p may be used only
// after that call.
void BuildRatePage() {
    host::GameObject* p = nullptr;
    auto* page = dialogs::BuildFrame<RatePage>(dialogs::DialogLayer::OnSurvivingCanvas(), "RatePage", {600, 640},
                                               "Rate Us", dialogs::DialogLook::Ribbon, &p);
    page->PopUp = H(p);
    page->Desc = H(Label(p, "RatePageText", "Enjoying Twinlink?\nTap a star to rate it.", 32, kCentre, {0, 160},
                         {540, 110}, colors::kText));
    // Five stars of width 100, spaced 104 apart around the centre: i = 0 gives x = -208, i = 2
    // gives 0 and i = 4 gives 208, which leaves 4 units between neighbours.
    for (int i = 0; i < 5; ++i) {
        const int stars = i + 1;
        const std::string n = std::to_string(stars);
        // The button itself is fully transparent and serves as the press area for the pictures on
        // it. The lambda copies page and stars, since both are locals that are gone by the time a
        // star is tapped.
        host::Button* star = MakeButton(
            p, "RatePageStar" + n, "", kCentre, {(i - 2) * 104.0f, 10}, {100, 100},
            [page, stars] { page->StarClick(stars); }, host::Color(0, 0, 0, 0), 30);
        Picture(star->gameObject(), "Empty", "ui/icon/star", {0, 0}, {92, 92}, kStarEmpty);
        // Same place and size as the empty star and added after it, so the gold star covers the
        // grey one while it is shown.
        host::Image* filled =
            Picture(star->gameObject(), "RatePageStarFilled" + n, "ui/icon/star", {0, 0}, {92, 92}, kGold);
        // The order matters: entry 0 is star 1 and entry 4 is star 5, while StarClick is given the
        // count from 1 to 5.
        page->FillStars.push_back(H(filled->gameObject()));
    }
    // The Rate and Thank you buttons share one place and size, so they are alternatives. The page
    // holds the object of each, not the button component, which lets it switch a whole button with
    // its caption.
    page->RateBtn = H(
        MakeButton(
            p, "RatePageRateButton", "Rate", kCentre, {0, -150}, {360, 100}, [page] { page->RateClick(); }, kGreen, 40)
            ->gameObject());
    page->ThankYouBtn = H(MakeButton(
                              p, "RatePageThankYouButton", "Thank you", kCentre, {0, -150}, {360, 100},
                              [page] { page->ThankYouClick(); }, colors::kButton, 40)
                              ->gameObject());
    Label(p, "RatePageHint", "Four or five stars take you to the store page.", 24, kCentre, {0, -240}, {540, 40},
          host::Color::FromBytes(110, 110, 120));
    dialogs::CloseControl(
        p, "RatePageCloseButton", [page] { page->Close(); }, dialogs::DialogLook::Ribbon);
}

void BuildSharePage() {
    host::GameObject* p = nullptr;
    auto* page = dialogs::BuildFrame<SharePage>(dialogs::DialogLayer::OnSurvivingCanvas(), "SharePage", {600, 600},
                                                "Share", dialogs::DialogLook::Ribbon, &p);
    page->PopUp = H(p);
    page->Desc = H(Label(p, "SharePageText", "Having fun?\nShare Twinlink with your friends!", 32, kCentre, {0, 150},
                         {540, 110}, colors::kText));
    Picture(p, "SharePicture", "promo/menu_ad", {0, -5}, {150, 200});
    MakeButton(
        p, "SharePageShareButton", "Share", kCentre, {0, -175}, {360, 100}, [page] { page->ShareClick(); }, kGreen, 40);
    // Unlike the rate page, this page also keeps a handle to its close control, so the frame's
    // panel and the control can be handled separately.
    page->CloseBtn = H(dialogs::CloseControl(
                           p, "SharePageCloseButton", [page] { page->Close(); }, dialogs::DialogLook::Ribbon)
                           ->gameObject());
}

// One variant of the exit dialog: a frame holding a panel with the question, Yes and No, and
// for the ad variants the exit-ad picture, which opens the exit ad's link.
host::GameObject* ExitVariant(ExitPopUp* exit, const std::string& name, const std::string& suffix, host::Vec2 size,
                              host::Image** adPicture, host::Vec2 adSize) {
    host::GameObject* p = nullptr;
    // The frame hangs under the ExitPopUp object and carries only a plain MonoFrame; the answers
    // go to the shared exit component, whichever variant is showing.
    auto* frame = dialogs::BuildFrame<MonoFrame>(dialogs::DialogLayer::OnSurvivingCanvas(exit->gameObject()), name,
                                                 size, "Exit", dialogs::DialogLook::Ribbon, &p);
    frame->dismissable = false;
    // The caller gets the whole frame, not the inner panel p that the other pages store as their
    // PopUp.
    host::GameObject* root = frame->gameObject();
    // Half the height turns a distance from the bottom edge into an offset from the centre. The
    // answer buttons sit at 70 - top: -130 in the 400 high dialog and -290 in the 720 high one, in
    // both cases 70 above the bottom.
    const float top = size.y / 2.0f;
    Label(p, "ExitText" + suffix, "Do you really want to leave?", 32, kTop, {0, -160}, {540, 60}, colors::kText);
    // A null adPicture asks for the variant without an ad; adSize is then not read.
    if (adPicture) {
        // A plain white placeholder sized for the ad. The pointer goes back through adPicture so
        // that the exit component can be given a handle to it.
        host::Image* picture =
            Picture(p, "ExitAdPicture" + suffix, "ui/white", {0, 0}, adSize, host::Color::White(), true);
        auto* button = picture->gameObject()->AddComponent<host::Button>();
        SetPressSound(button, GameSound::click);
        button->onClick.AddListener([exit] { exit->ExitAdClick(); });
        *adPicture = picture;
    }
    // The two answers are 220 wide at x = -130 and 130, so they span -240 to -20 and 20 to 240,
    // with a gap of 40 in the middle.
    MakeButton(
        p, "ExitYesButton" + suffix, "Yes", kCentre, {-130, 70 - top}, {220, 96}, [exit] { exit->YesClick(); },
        colors::kDanger, 38);
    MakeButton(
        p, "ExitNoButton" + suffix, "No", kCentre, {130, 70 - top}, {220, 96}, [exit] { exit->NoClick(); }, kGreen, 38);
    return root;
}

// The component has to exist before its variants: they are parented to its object and their
// buttons capture its pointer.
void BuildExitPopUp(AdManager* manager) {
    auto* root = host::GameObject::Create("ExitPopUp", dialogs::PersistentCanvas::Get()->DialogLayer());
    Fill(root);
    auto* exit = root->AddComponent<ExitPopUp>();
    host::Image* landscape = nullptr;
    host::Image* portrait = nullptr;
    // The suffix keeps control names apart across the three dialogs, as in ExitYesButton,
    // ExitYesButtonP and ExitYesButtonL. The portrait and landscape pointers are filled in by
    // these calls, so the picture handles can be made only afterwards.
    exit->PopUp_NoAd = H(ExitVariant(exit, "ExitDialog", "", {560, 400}, nullptr, {}));
    exit->PopUp_Ad_Portrait = H(ExitVariant(exit, "ExitDialogPortrait", "P", {600, 720}, &portrait, {320, 200}));
    exit->PopUp_Ad_Landscape = H(ExitVariant(exit, "ExitDialogLandscape", "L", {680, 560}, &landscape, {400, 250}));
    exit->ExitAdImg_P = H(portrait);
    exit->ExitAdImg_L = H(landscape);
    if (manager) manager->ExitAdTexture = host::Resources::LoadSprite("promo/exit_ad");
}

void BuildMenuAdPage(AdManager* manager) {
    host::GameObject* p = nullptr;
    auto* page = dialogs::BuildFrame<MenuAdPage>(dialogs::DialogLayer::OnSurvivingCanvas(), "MenuAdPage", {600, 860},
                                                 "New Game!", dialogs::DialogLook::Ribbon, &p);
    page->PopUp = H(p);
    host::Image* picture =
        Picture(p, "MenuAdPicture", "promo/menu_ad", {0, 10}, {420, 560}, host::Color::White(), true);
    // The picture itself is the button, so a tap on the artwork opens the ad without a separate
    // control.
    auto* open = picture->gameObject()->AddComponent<host::Button>();
    SetPressSound(open, GameSound::click);
    open->onClick.AddListener([page] { page->MenuAdClick(); });
    // The name and tagline are children of the picture, so their offsets count from its centre and
    // they move and hide along with it. At -170 and -225 they lie inside its lower half, which
    // ends at -280.
    Label(picture->gameObject(), "MenuAdGameName", "Starlight Tiles", 48, kCentre, {0, -170}, {400, 70}, colors::kLight,
          host::TextAnchor::MiddleCenter, true);
    Label(picture->gameObject(), "MenuAdGameTagline", "Free to play - match the stars!", 26, kCentre, {0, -225},
          {400, 40}, colors::kAccent);
    Label(p, "MenuAdText", "Tap the picture to have a look", 28, kCentre, {0, -340}, {540, 50}, colors::kText);
    page->MenuAdImg = H(picture);
    page->CloseBtn = H(dialogs::CloseControl(
                           p, "MenuAdCloseButton", [page] { page->Close(); }, dialogs::DialogLook::Ribbon)
                           ->gameObject());
    // The orchestrator gets the same sprite that the picture above was built with.
    if (manager) manager->MenuAdTexture = host::Resources::LoadSprite("promo/menu_ad");
}

void BuildSocialPanel() {
    host::GameObject* p = nullptr;
    auto* panel =
        dialogs::BuildFrame<SocialBtnsController>(dialogs::DialogLayer::OnSurvivingCanvas(), "SocialBtnsController",
                                                  {600, 700}, "Follow Us", dialogs::DialogLook::Ribbon, &p);
    panel->PopUp = H(p);
    Label(p, "SocialText", "News and new themes first", 28, kCentre, {0, 200}, {540, 50}, colors::kText);
    // One row per followed service. A new row also needs room in the panel's height and a place in
    // FollowBtns for its enum value.
    const struct {
        SocialBtnsController::Service service;
        const char* name;
        const char* caption;
        host::Color color;
    } buttons[] = {
        {SocialBtnsController::Service::Youtube, "FollowYoutubeButton", "YouTube", host::Color::FromBytes(205, 32, 31)},
        {SocialBtnsController::Service::Twitter, "FollowTwitterButton", "Twitter",
         host::Color::FromBytes(29, 155, 240)},
        {SocialBtnsController::Service::Facebook, "FollowFacebookButton", "Facebook",
         host::Color::FromBytes(24, 119, 242)},
        {SocialBtnsController::Service::Instagram, "FollowInstagramButton", "Instagram",
         host::Color::FromBytes(193, 53, 132)},
    };
    // Rows go down in steps of 115: y = 95, -20, -135 and -250. With a height of 96 that leaves 19
    // between buttons, and the last one ends at -298, inside the panel's lower edge at -350.
    float y = 95.0f;
    for (const auto& b : buttons) {
        // The service is copied into the lambda, because the table is a local array and a
        // reference to its row would dangle after this function returns.
        host::Button* button = MakeButton(
            p, b.name, b.caption, kCentre, {0, y}, {400, 96}, [panel, s = b.service] { panel->FollowClick(s); },
            b.color, 36);
        // The slot comes from the enum value, not from the row's position, so rows can be
        // reordered without mixing up the handles.
        panel->FollowBtns[static_cast<std::size_t>(b.service)] = H(button->gameObject());
        y -= 115.0f;
    }
    dialogs::CloseControl(
        p, "SocialCloseButton", [panel] { panel->Close(); }, dialogs::DialogLook::Ribbon);
}

}  // namespace

void BuildSocialPopUps() {
    AdManager* manager = Orchestrator();
    if (manager) {
        // Emptied first, so building again replaces the pictures instead of appending a second
        // set.
        manager->MgImgList.clear();
        // Sprite names count from 1 and list positions from 0: promo/game_1 lands at position 0
        // and promo/game_3 at position 2.
        for (int i = 1; i <= kMoreGamesCount; ++i)
            manager->MgImgList.push_back(host::Resources::LoadSprite("promo/game_" + std::to_string(i)));
    }
    BuildRatePage();
    BuildSharePage();
    BuildMenuAdPage(manager);
    BuildSocialPanel();
    BuildExitPopUp(manager);
}

// The tile is anchored to the parent's bottom right corner and offset inwards, 95 to the left and
// 200 up, so it keeps its place there when the parent's size changes.
void BuildMoreGamesTile(host::GameObject* parent) {
    host::Image* tile =
        Panel(parent, "MoreGamesTile", {1.0f, 0.0f}, {-95, 200}, {130, 130}, host::Color::White(), true);
    // A first picture for the tile; the controller gets a handle to the same image and can swap it
    // later.
    tile->SetSprite(host::Resources::LoadSprite("promo/game_1"));
    tile->SetPreserveAspect(true);
    // Image, controller and button share one object, so destroying the tile removes them together.
    auto* controller = tile->gameObject()->AddComponent<OtherGameController>();
    controller->OtherGameImage = H(tile);
    Label(tile->gameObject(), "MoreGamesCaption", "More games", 22, {0.5f, 0.0f}, {0, -18}, {170, 32}, colors::kLight);
    auto* button = tile->gameObject()->AddComponent<host::Button>();
    SetPressSound(button, GameSound::click);
    button->onClick.AddListener([controller] { controller->MGBtnClick(); });
}

}  // namespace app_social
