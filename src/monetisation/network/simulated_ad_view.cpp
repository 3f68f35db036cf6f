/*
 * Builds three hidden ad layouts once, then shows, hides and updates them from the network's state
 * on later frames. Awake runs Build, which keeps handles to the parts that change, and LateUpdate
 * runs Sync, which asks the network which ads are up and sets visibility, countdowns and progress
 * to match. Presses travel the other way: button callbacks look the network up and call Click or
 * Close, and the next Sync shows the outcome. The view holds no ad state of its own, so Build must
 * have run before Sync has handles to act on.
 */
#include "monetisation/network/simulated_ad_view.hpp"

#include <cmath>
#include <string>

#include "dialogs/ui_kit.hpp"
#include "host/game_object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "monetisation/network/simulated_ad_host.hpp"

namespace ad_network {
namespace {

constexpr host::Color kAdInk = host::Color::FromBytes(25, 25, 35);
constexpr host::Color kAdPaper = host::Color::FromBytes(255, 252, 240);
constexpr host::Color kTestMark = host::Color::FromBytes(255, 214, 0);
// TileArt wraps its index with a literal 5, so the number of entries here and that literal must
// change together. Entry 1 also colours the banner's edge and entry 2 the install panel, so
// reordering the list recolours those too.
constexpr host::Color kTileColors[] = {
    host::Color::FromBytes(232, 84, 84),  host::Color::FromBytes(84, 170, 232),  host::Color::FromBytes(96, 200, 120),
    host::Color::FromBytes(244, 180, 60), host::Color::FromBytes(170, 110, 220),
};

// Looks the network up afresh on each call instead of caching it, and gives null while there is no
// host or the host has no network. Callers test the result before using it.
SimulatedAdNetwork* Network() {
    SimulatedAdHost* h = SimulatedAdHost::Instance();
    return h ? h->network().get() : nullptr;
}

// The yellow "Test Ad" mark every ad carries.
void TestMark(host::GameObject* parent, host::Vec2 anchor, host::Vec2 offset, host::Vec2 size, int fontSize) {
    host::Image* mark = ui_kit::Panel(parent, "TestAdMark", anchor, offset, size, kTestMark, false);
    ui_kit::Label(mark->gameObject(), "Label", "Test Ad", fontSize, {0.5f, 0.5f}, {0, 0}, size, kAdInk,
                  host::TextAnchor::MiddleCenter, true);
}

// Generated art: a row of coloured tiles in pairs, the advertised puzzle.
void TileArt(host::GameObject* parent, host::Vec2 anchor, host::Vec2 offset, float tile, int count) {
    // The gap scales with the tile, so a row keeps its proportions at any size. With 4 tiles of 32
    // the gap is 5.76 and the row is 4 * 32 + 3 * 5.76 = 145.28 wide.
    const float gap = tile * 0.18f;
    const float width = count * tile + (count - 1) * gap;
    for (int i = 0; i < count; ++i) {
        // Centres the row on offset.x: go back half the row, then forward half a tile because a
        // position is the tile's centre. For the banner's row at 210 the first tile lands at 210 -
        // 72.64 + 16 = 153.36 and the fourth at 266.64, equally far from 210.
        const float x = offset.x - width / 2 + tile / 2 + i * (tile + gap);
        // Integer division gives neighbours the same colour: tiles 0 and 1 take entry 0, tiles 2
        // and 3 entry 1, so a row of six shows three pairs.
        host::Image* t = ui_kit::Panel(parent, "Tile" + std::to_string(i), anchor, {x, offset.y}, {tile, tile},
                                       kTileColors[(i / 2) % 5], false);
        ui_kit::Panel(t->gameObject(), "Face", {0.5f, 0.5f}, {0, 0}, {tile * 0.45f, tile * 0.45f}, kAdPaper, false);
    }
}

}  // namespace

void SimulatedAdView::Awake() { Build(); }

// Each ad follows the same steps: create the panel, add its parts, store handles to what Sync
// changes, then deactivate it. Ending inactive keeps an ad off the screen until Sync finds the
// network showing it.
void SimulatedAdView::Build() {
    host::GameObject* root = gameObject();
    ui_kit::Fill(root);

    // Banner: stretched across the bottom; its height follows the width (LateUpdate).
    host::Image* banner = ui_kit::Panel(root, "BannerAd", {0.5f, 0.0f}, {0, 0}, {720, 112.5f}, kAdPaper, true);
    auto* bannerRect = banner->gameObject()->GetComponent<host::RectTransform>();
    // Anchoring to both bottom corners makes the width follow the parent, so the size delta's x of
    // 0 means exactly the parent's width. The y of 112.5 is the height at the reference width, 720
    // * 50 / 320, and stands only until the first Sync.
    bannerRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bannerRect->SetPivot({0.5f, 0.0f});
    bannerRect->SetAnchoredPosition({0, 0});
    bannerRect->SetSizeDelta({0, 112.5f});
    // The callback captures nothing and asks for the visible banner at the moment of the press, so
    // a banner replaced since Build is still the one that gets the click.
    banner->gameObject()->AddComponent<host::Button>()->onClick.AddListener([] {
        if (SimulatedAdNetwork* n = Network()) n->Click(n->VisibleBanner());
    });
    host::GameObject* b = banner->gameObject();
    // The strip stretches with the screen but this line has a fixed width, so it is made much
    // wider than the 720 reference to reach both ends on wide screens.
    ui_kit::Panel(b, "Edge", {0.5f, 1.0f}, {0, -2}, {4000, 4}, kTileColors[1], false);
    TestMark(b, {0.0f, 0.5f}, {70, 0}, {110, 44}, 22);
    TileArt(b, {0.0f, 0.5f}, {210, 0}, 32, 4);
    ui_kit::Label(b, "Title", "Twinlink Deluxe", 28, {0.0f, 0.5f}, {500, 16}, {380, 40}, kAdInk,
                  host::TextAnchor::MiddleLeft, true);
    ui_kit::Label(b, "Subtitle", "Match every pair. Sample banner.", 20, {0.0f, 0.5f}, {500, -20}, {380, 30}, kAdInk,
                  host::TextAnchor::MiddleLeft);
    banner_ = host::Handle<host::GameObject>(b);
    bannerRect_ = host::Handle<host::RectTransform>(bannerRect);
    b->SetActive(false);

    // Interstitial: the whole screen, taking every press.
    host::Image* inter = ui_kit::Panel(root, "InterstitialAd", {0.5f, 0.5f}, {0, 0}, {720, 1280},
                                       host::Color::FromBytes(34, 52, 96), true);
    ui_kit::Fill(inter->gameObject());
    // The button sits on the ad's root object. The "Install" panel below is only drawn and gets no
    // button of its own.
    inter->gameObject()->AddComponent<host::Button>()->onClick.AddListener([] {
        if (SimulatedAdNetwork* n = Network()) n->Click(n->FullScreenAd());
    });
    host::GameObject* i = inter->gameObject();
    TestMark(i, {0.0f, 1.0f}, {100, -60}, {160, 56}, 28);
    host::Image* card = ui_kit::Panel(i, "Card", {0.5f, 0.5f}, {0, 40}, {600, 760}, kAdPaper, false);
    ui_kit::Label(card->gameObject(), "Title", "Twinlink Deluxe", 56, {0.5f, 1.0f}, {0, -90}, {560, 80}, kAdInk,
                  host::TextAnchor::MiddleCenter, true);
    ui_kit::Label(card->gameObject(), "Tagline", "Join the pairs. Clear the board.", 30, {0.5f, 1.0f}, {0, -160},
                  {560, 50}, kAdInk);
    TileArt(card->gameObject(), {0.5f, 0.5f}, {0, 40}, 80, 6);
    TileArt(card->gameObject(), {0.5f, 0.5f}, {0, -60}, 80, 6);
    ui_kit::Panel(card->gameObject(), "Install", {0.5f, 0.0f}, {0, 110}, {360, 90}, kTileColors[2], false);
    ui_kit::Label(card->gameObject(), "InstallLabel", "INSTALL", 40, {0.5f, 0.0f}, {0, 110}, {360, 90},
                  host::Color::FromBytes(255, 255, 255), host::TextAnchor::MiddleCenter, true);
    ui_kit::Label(i, "Notice", "This is a test ad. Nothing will be installed.", 26, {0.5f, 0.0f}, {0, 150}, {680, 50},
                  host::Color::FromBytes(230, 230, 240));
    // Shares the top right corner with the close button. Sync keeps the two apart: the text is
    // emptied when the button appears, and the button is hidden while the text counts.
    interstitialCountdown_ =
        host::Handle<host::Text>(ui_kit::Label(i, "InterstitialCloseCountdown", "", 28, {1.0f, 1.0f}, {-110, -60},
                                               {200, 56}, host::Color::FromBytes(230, 230, 240)));
    // Closing goes through the network and does not hide the panel here. The panel goes down when
    // Sync no longer finds an interstitial on show.
    host::Button* close = ui_kit::MakeButton(
        i, "InterstitialCloseButton", "X", {1.0f, 1.0f}, {-60, -60}, {80, 80},
        [] {
            if (SimulatedAdNetwork* n = Network()) n->Close(n->FullScreenAd());
        },
        host::Color::FromBytes(20, 20, 20), 40);
    interstitialClose_ = host::Handle<host::GameObject>(close->gameObject());
    interstitial_ = host::Handle<host::GameObject>(i);
    i->SetActive(false);

    // Rewarded video: the whole screen, a playing "video" with its countdown and progress.
    host::Image* video =
        ui_kit::Panel(root, "RewardedAd", {0.5f, 0.5f}, {0, 0}, {720, 1280}, host::Color::FromBytes(12, 12, 16), true);
    ui_kit::Fill(video->gameObject());
    host::GameObject* v = video->gameObject();
    TestMark(v, {0.0f, 1.0f}, {100, -60}, {160, 56}, 28);
    host::Image* screen =
        ui_kit::Panel(v, "Video", {0.5f, 0.5f}, {0, 60}, {680, 460}, host::Color::FromBytes(40, 90, 150), false);
    ui_kit::Label(screen->gameObject(), "Title", "Twinlink Deluxe", 50, {0.5f, 1.0f}, {0, -60}, {640, 70},
                  host::Color::FromBytes(255, 255, 255), host::TextAnchor::MiddleCenter, true);
    TileArt(screen->gameObject(), {0.5f, 0.5f}, {0, -20}, 70, 6);
    ui_kit::Label(screen->gameObject(), "Caption", "Rewarded test video", 28, {0.5f, 0.0f}, {0, 50}, {640, 50},
                  host::Color::FromBytes(230, 230, 240));
    ui_kit::Panel(v, "RewardedProgressTrack", {0.5f, 0.5f}, {0, -200}, {680, 16}, host::Color::FromBytes(70, 70, 80),
                  false);
    // Has the same position and size as the track and is created after it. Horizontal filling lets
    // Sync show progress by setting a fraction, without resizing the bar.
    host::Image* progress = ui_kit::Panel(v, "RewardedProgress", {0.5f, 0.5f}, {0, -200}, {680, 16}, kTestMark, false);
    progress->SetFillMethod(host::FillMethod::Horizontal);
    rewardedProgress_ = host::Handle<host::Image>(progress);
    rewardedCountdown_ = host::Handle<host::Text>(ui_kit::Label(v, "RewardedCountdown", "", 40, {0.5f, 0.5f}, {0, -270},
                                                                {680, 70}, host::Color::FromBytes(255, 255, 255),
                                                                host::TextAnchor::MiddleCenter, true));
    rewardedNotice_ =
        host::Handle<host::Text>(ui_kit::Label(v, "Notice", kNoticeBeforeReward, 24, {0.5f, 0.0f}, {0, 150}, {680, 50},
                                               host::Color::FromBytes(200, 200, 210)));
    // Unlike the interstitial's button, this one is not switched by Sync, so it is present for as
    // long as the video is up. The notice text is what tells the player the cost of pressing it
    // early.
    host::Button* videoClose = ui_kit::MakeButton(
        v, "RewardedCloseButton", "X", {1.0f, 1.0f}, {-60, -60}, {80, 80},
        [] {
            if (SimulatedAdNetwork* n = Network()) n->Close(n->FullScreenAd());
        },
        host::Color::FromBytes(60, 60, 60), 40);
    rewardedCloseCaption_ = host::Handle<host::Text>(ui_kit::CaptionOf(videoClose->gameObject()));
    rewarded_ = host::Handle<host::GameObject>(v);
    v->SetActive(false);
}

void SimulatedAdView::LateUpdate() { Sync(); }

// Uses the measured width of the view's own rect and falls back to 720 when there is no rect or
// its width is still zero, so the strip never collapses. A width of 360 gives 56.25, while 1280 is
// capped to the 112.5 of the reference width.
float SimulatedAdView::StripHeight() const {
    const auto* rect = gameObject()->GetComponent<host::RectTransform>();
    const float width = rect ? rect->rect().w : 0.0f;
    return BannerHeight(width > 0.0f ? width : 720.0f);
}

// Without a network both handles become kNoAd, which hides all three ads. It also leaves `shown`
// empty, so the branches below that use `n` run only when `n` is not null.
void SimulatedAdView::Sync() {
    SimulatedAdNetwork* n = Network();
    const AdHandle banner = n ? n->VisibleBanner() : kNoAd;
    const AdHandle full = n ? n->FullScreenAd() : kNoAd;
    // An empty format, from no full-screen ad or from the network giving none, leaves both flags
    // below false. One format can match only one of them, so the interstitial and the video are
    // never up together.
    const std::optional<AdFormat> shown = full != kNoAd ? n->Format(full) : std::nullopt;
    const bool interstitialUp = shown.has_value() && *shown == AdFormat::Interstitial;
    const bool rewardedUp = shown.has_value() && *shown == AdFormat::Rewarded;

    if (host::GameObject* b = banner_.get()) {
        b->SetActive(banner != kNoAd);
        // Recomputed on each pass so the strip's height follows a screen that is rotated or
        // resized.
        if (host::RectTransform* rect = bannerRect_.get()) rect->SetSizeDelta({0, StripHeight()});
    }
    if (host::GameObject* i = interstitial_.get()) {
        const bool up = interstitialUp;
        i->SetActive(up);
        if (up) {
            // The network alone decides when closing is allowed. The seconds worked out below
            // serve only the text.
            const bool canClose = n->CanClose(full);
            if (host::GameObject* c = interstitialClose_.get()) c->SetActive(canClose);
            if (host::Text* t = interstitialCountdown_.get()) {
                // Rounded up so that a part of a second still counts as one: with a delay of 5 s
                // and 1.3 s shown, 3.7 s remain and the text reads "Close in 4".
                const double left = n->settings().interstitialCloseDelaySeconds - n->ShowingSeconds(full);
                t->SetText(canClose ? "" : "Close in " + std::to_string(static_cast<int>(std::ceil(left))));
            }
        }
    }
    if (host::GameObject* v = rewarded_.get()) {
        const bool up = rewardedUp;
        v->SetActive(up);
        if (up) {
            const double left = n->RewardedSecondsLeft(full);
            const double length = n->settings().rewardedSeconds;
            // The filled part is the share already played: 7.5 s left of 30 gives 1 - 0.25 = 0.75.
            // A length of zero would divide by zero, so it shows a full bar instead.
            if (host::Image* p = rewardedProgress_.get())
                p->SetFillAmount(length > 0 ? static_cast<float>(1.0 - left / length) : 1.0f);
            // Rounding up keeps "1 s" on screen until the time left reaches zero. The same test on
            // `left` picks the notice below, so both texts change in the same frame.
            if (host::Text* t = rewardedCountdown_.get())
                t->SetText(left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                                    : "Reward earned! Close the ad");
            // Once the reward is earned, closing forfeits nothing: the notice says so.
            if (host::Text* t = rewardedNotice_.get()) t->SetText(left > 0 ? kNoticeBeforeReward : kNoticeAfterReward);
        }
    }
}

}  // namespace ad_network
