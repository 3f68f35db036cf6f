// The ads demonstration scene "MenuSample", reached from the home screen's settings dialog: the
// coin counter, one button per demonstration, and the two prize wheels (LuckyDraw on a hinge with
// a motor, LuckyWheel turned by animation), which spin when the scene starts.

#include "app/scenes/scenes.hpp"
#include "app/scenes/ui_kit.hpp"
#include "host/game_object.hpp"
#include "host/hinge_joint.hpp"
#include "host/resources.hpp"
#include "host/scene.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "menu/back_key_goes_home.hpp"
#include "monetisation/rewards/lucky_draw.hpp"
#include "monetisation/social/menu_sample.hpp"

namespace app_scenes {
namespace {

using namespace ui_kit;
constexpr host::Vec2 kCentre{0.5f, 0.5f};

// A prize wheel with its pointer above it; returns the turning object.
host::GameObject* Wheel(host::GameObject* canvas, const std::string& name, host::Vec2 at, const std::string& caption) {
    // The three parts are placed separately around `at`, all as children of the canvas. With `at`
    // = (-170, 230), the 260-unit wheel spans y 100 to 360.
    host::Image* wheel = Panel(canvas, name, kCentre, at, {260, 260}, host::Color::White(), false);
    wheel->SetSprite(host::Resources::LoadSprite("ui/prize_wheel"));
    wheel->SetPreserveAspect(true);
    // The pointer hangs on the canvas and not on the wheel, so it stays upright while the wheel
    // turns. Centred at y 370 and 58 high, it reaches down to 341 and overlaps the wheel's rim by
    // 19 units.
    host::Image* pointer =
        Panel(canvas, name + "Pointer", kCentre, {at.x, at.y + 140}, {44, 58}, host::Color::White(), false);
    pointer->SetSprite(host::Resources::LoadSprite("ui/wheel_pointer"));
    Label(canvas, name + "Caption", caption, 26, kCentre, {at.x, at.y - 160}, {300, 40});
    return wheel->gameObject();
}

}  // namespace

void BuildMenuSampleScene() {
    MainCamera();
    auto* root = host::GameObject::Create(kMenuSampleScene);
    // The component sits on the root object, and the demonstration buttons below keep a plain
    // pointer to it, so it has to live as long as they can be pressed.
    auto* sample = root->AddComponent<MenuSample>();
    root->AddComponent<BackKeyGoesHome>()->homeSceneName = kHomeScene;

    host::GameObject* canvas = Canvas("Canvas");
    Label(canvas, "Title", "Ads Demo", 72, kCentre, {0, 540}, {680, 100}, colors::kLight,
          host::TextAnchor::MiddleCenter, true);
    sample->CoinsTxt = host::Handle<host::Text>(Label(canvas, "MyCoinsText", "Coins:", 40, kCentre, {0, 450}, {600, 60},
                                                      colors::kAccent, host::TextAnchor::MiddleCenter, true));

    // The wheels: LuckyDraw's hinge is turned by its motor, LuckyWheel by animation.
    host::GameObject* draw = Wheel(canvas, "LuckyDraw", {-170, 230}, "Lucky Draw");
    auto* hinge = draw->AddComponent<host::HingeJoint2D>();
    hinge->SetMotor({1500.0f, 10000.0f});
    // The hinge must already exist here, since LuckyDraw is handed a handle to it. Both sit on the
    // wheel object itself, so the pointer and caption are left out of the turning.
    draw->AddComponent<LuckyDraw>()->joint = host::Handle<host::HingeJoint2D>(hinge);
    Wheel(canvas, "LuckyWheel", {170, 230}, "Lucky Wheel")->AddComponent<LuckyWheel>();

    // Row order decides each button's place in the grid. A handler must be a MenuSample method
    // that takes no arguments and returns nothing.
    const struct {
        const char* name;
        const char* caption;
        void (MenuSample::*click)();
        host::Color color;
    } buttons[] = {
        {"SamplePlayButton", "Play", &MenuSample::PlayClick, colors::kButton},
        {"SampleWatchVideoButton", "Watch video +1000", &MenuSample::WatchVideo, host::Color::FromBytes(67, 160, 71)},
        {"SampleRewardedButton", "Rewarded video", &MenuSample::ShowRewardVideoAd, host::Color::FromBytes(67, 160, 71)},
        {"SampleInterstitialButton", "Interstitial", &MenuSample::ShowAd, colors::kButton},
        {"SampleMoreGamesButton", "More games", &MenuSample::MoreGamesClick, colors::kButton},
        {"SampleShareButton", "Share", &MenuSample::FBShareClick, colors::kButton},
        {"SampleAdsCheckButton", "Ads check", &MenuSample::AdsCheckButtonClick, colors::kButton},
    };
    int i = 0;
    for (const auto& b : buttons) {
        const float x = i % 2 == 0 ? -160.0f : 160.0f;
        // Integer division puts two buttons in each row: i = 5 gives row 2, so (160, -230).
        const float y = -10.0f - static_cast<float>(i / 2) * 110.0f;
        // The method pointer is copied into the lambda because `buttons` is gone once this
        // function returns, long before a press.
        MakeButton(
            canvas, b.name, b.caption, kCentre, {x, y}, {300, 90}, [sample, click = b.click] { (sample->*click)(); },
            b.color, 28);
        ++i;
    }
    // Home fills the cell after the seventh button, which stands at (-160, -340). An eighth table
    // entry would land exactly on it, so move Home down when adding one.
    MakeButton(
        canvas, "SampleHomeButton", "Home", kCentre, {160, -340}, {300, 90}, [] { host::LoadSceneAsync(kHomeScene); },
        colors::kDanger, 30);
}

}  // namespace app_scenes
