// The home scene "Home": title, best score, the Dynamic and Classic setups, the daily challenge,
// the mode and board choice of the other modes, and the settings dialog with the audio switches.
// The dialogs are frames of the screen's pop-up stack, drawn above the buttons.

#include "app/scenes/holders.hpp"
#include "app/scenes/scenes.hpp"
#include "app/scenes/statistics_dialog.hpp"
#include "app/popups/social_popups.hpp"
#include "app/scenes/ui_kit.hpp"
#include "dialogs/dialog_builder.hpp"
#include "dialogs/dialog_frame.hpp"
#include "dialogs/hud.hpp"
#include "dialogs/super_image.hpp"
#include "dialogs/toast.hpp"
#include "host/game_object.hpp"
#include "host/resources.hpp"
#include "host/scene.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "menu/daily_status.hpp"
#include "menu/home_scene.hpp"
#include "menu/settings_page.hpp"
#include "monetisation/ads/ad_manager.hpp"
#include "monetisation/ads/banner_clearance.hpp"
#include "monetisation/social/exit_popup.hpp"
#include "play/ripple_button.hpp"
#include "play/scale_tween_anim.hpp"
#include "play/ui_item_animation.hpp"

namespace app_scenes {
namespace {

using namespace ui_kit;
constexpr host::Vec2 kCentre{0.5f, 0.5f};

// `button` grows while it is held.
host::Button* Grows(host::Button* button) {
    auto* ripple = button->gameObject()->AddComponent<RippleButton>();
    ripple->playSoundClick = false;  // the bound operations play their own click
    ripple->activeScale = 1.06f;
    return button;
}

// A button that also grows while it is held. The two play setups are the loudest (`loud`): larger,
// warm and with the largest caption; the others are quieter.
host::Button* BigButton(host::GameObject* parent, const std::string& name, const std::string& caption, host::Vec2 at,
                        std::function<void()> onClick, bool loud = false) {
    return Grows(
        loud ? MakeButton(parent, name, caption, kCentre, at, {480, 124}, std::move(onClick), colors::kAccent, 46)
             : MakeButton(parent, name, caption, kCentre, at, {380, 90}, std::move(onClick), colors::kButton, 34));
}

// The root object "Home" with the screen's component and the templates of the shared sound holders.
HomeScene* BuildHomeRoot() {
    auto* root = host::GameObject::Create(kHomeScene);
    auto* home = root->AddComponent<HomeScene>();
    home->soundBaseTemplate = holders::SoundBaseTemplate();
    home->musicBaseTemplate = holders::MusicBaseTemplate();
    // The exit confirmation takes the back key on this screen.
    home->quitOnBackKey = ExitPopUp::instance() == nullptr;
    return home;
}

// The title and the best score.
void BuildTitle(host::GameObject* canvas, HomeScene* home) {
    host::Text* title = Label(canvas, "Title", "Twinlink", 96, kCentre, {0, 440}, {680, 140}, colors::kLight,
                              host::TextAnchor::MiddleCenter, true);
    title->gameObject()->AddComponent<UIitemanimation>()->Delayvalue = 0.05f;
    home->bestScore = host::Handle<host::Text>(
        Label(canvas, "BestScoreText", "Best Score : 0", 36, kCentre, {0, 320}, {600, 60}, colors::kAccent));
}

// The screen's pop-up stack with its dimming overlay; its dialogs are built on it below.
HUD* BuildDialogStack(host::GameObject* canvas, HomeScene* home) {
    auto* stackObject = host::GameObject::Create("DialogStack", canvas);
    Fill(stackObject);
    auto* overlay = stackObject->AddComponent<SuperImage>();
    overlay->SetColor(colors::kDim);
    overlay->SetEnabled(false);
    HUD* stack = stackObject->AddComponent<HUD>();
    home->dialogStack = host::Handle<HUD>(stack);
    return stack;
}

// The two setups of the Time mode, the loudest controls, each with its line.
void BuildPlaySetups(host::GameObject* canvas, HomeScene* home) {
    BigButton(
        canvas, "DynamicButton", "Dynamic", {0, 160}, [home] { home->OnDynamic(); }, true);
    Label(canvas, "DynamicCaption", "Time mode, Normal board", 24, kCentre, {0, 80}, {600, 36});
    BigButton(
        canvas, "ClassicButton", "Classic", {0, -5}, [home] { home->OnClassic(); }, true);
    Label(canvas, "ClassicCaption", "Time mode, Hard board", 24, kCentre, {0, -85}, {600, 36});
}

struct HomeDialogs {
    host::GameObject* mode = nullptr;
    host::GameObject* board = nullptr;
    host::GameObject* settings = nullptr;
    host::GameObject* daily = nullptr;
    host::GameObject* statistics = nullptr;
};

// The daily challenge under the two setups: its name and, under it, today's status and the streak.
void BuildDailyButton(host::GameObject* canvas, HomeScene* home, DailyStatus* status, host::GameObject* dailyDialog) {
    host::Button* daily = MakeButton(
        canvas, "DailyButton", "Daily challenge", kCentre, {0, -195}, {480, 104},
        [home, dailyDialog] {
            home->OnPlayClick();
            home->OpenDialog(dailyDialog);
        },
        host::Color::FromBytes(46, 160, 110), 32);
    Grows(daily);
    if (host::Text* caption = CaptionOf(daily->gameObject())) {
        caption->SetBold(true);
        Place(caption->gameObject(), kCentre, {0, 18}, {460, 44});
    }
    status->buttonStatus = host::Handle<host::Text>(
        Label(daily->gameObject(), "DailyStatusText", "", 22, kCentre, {0, -24}, {460, 32}, colors::kLight));
}

// The quieter controls: the other modes, the settings and the statistics side by side, the store's
// rating page.
void BuildMenuButtons(host::GameObject* canvas, HomeScene* home, const HomeDialogs& dialogs) {
    Grows(MakeButton(
        canvas, "ModesButton", "More modes", kCentre, {-218, -322}, {208, 86},
        [home, modeDialog = dialogs.mode] {
            home->OnPlayClick();
            home->OpenDialog(modeDialog);
        },
        colors::kButton, 26));
    Grows(MakeButton(
        canvas, "SettingsButton", "Settings", kCentre, {0, -322}, {208, 86},
        [home, settingsDialog = dialogs.settings] { home->OnSettingClick(settingsDialog); }, colors::kButton, 26));
    Grows(MakeButton(
        canvas, "StatisticsButton", "Statistics", kCentre, {218, -322}, {208, 86},
        [home, statisticsDialog = dialogs.statistics] {
            home->OnPlayClick();
            home->OpenDialog(statisticsDialog);
        },
        colors::kButton, 26));
    host::Button* rate = MakeButton(
        canvas, "RateButton", "Rate", kCentre, {0, -460}, {220, 80}, [home] { home->rate(); }, colors::kButton, 30);
    // The lowest home control: 140 units above the bottom edge (centre 180, height 80).
    rate->gameObject()->AddComponent<BannerClearance>()->controlsBottom = 140.0f;
}

// The board choice: the chosen mode's name, the two boards with the note under each.
void BuildBoardDialog(host::GameObject* boardPanel, HomeScene* home, host::GameObject* boardDialog) {
    home->boardModeText = host::Handle<host::Text>(
        Label(boardPanel, "BoardModeText", "", 30, {0.5f, 1.0f}, {0, -110}, {500, 44}, colors::kText));
    // Under each board: whether it resumes this mode's saved game there or starts a new one.
    home->normalNoteText = host::Handle<host::Text>(
        Label(boardPanel, "NormalNoteText", "", 24, kCentre, {0, 8}, {500, 34}, colors::kText));
    home->hardNoteText = host::Handle<host::Text>(
        Label(boardPanel, "HardNoteText", "", 24, kCentre, {0, -122}, {500, 34}, colors::kText));
    MakeButton(boardPanel, "NormalButton", "Normal (5 x 10)", kCentre, {0, 60}, {420, 90},
               [home] { home->OnChooseBoard(DifficultLevel::Normal); });
    MakeButton(boardPanel, "HardButton", "Hard (10 x 8)", kCentre, {0, -70}, {420, 90},
               [home] { home->OnChooseBoard(DifficultLevel::Hard); });
    MakeButton(
        boardPanel, "BoardCloseButton", "Close", kCentre, {0, -210}, {260, 80},
        [home, boardDialog] { home->OnCloseDialogClick(boardDialog); }, colors::kDanger);
}

// The mode choice: one control per mode with the line that says what it is.
void BuildModeDialog(host::GameObject* modePanel, HomeScene* home, const HomeDialogs& dialogs) {
    const std::pair<GameMode, const char*> modes[] = {
        {GameMode::Leisure, "Leisure"}, {GameMode::Challenge, "Challenge"}, {GameMode::Survival, "Survival"}};
    float y = 170.0f;
    for (auto [mode, name] : modes) {
        MakeButton(modePanel, std::string(name) + "Button", name, kCentre, {0, y}, {420, 90},
                   [home, mode = mode, name = name, boardDialog = dialogs.board] {
                       home->OnModeButton(mode, name, boardDialog);
                   });
        Label(modePanel, std::string(name) + "LineText", HomeScene::ModeLine(mode), 24, kCentre, {0, y - 62}, {540, 34},
              colors::kText);
        y -= 140.0f;
    }
    MakeButton(
        modePanel, "ModeCloseButton", "Close", kCentre, {0, -265}, {260, 80},
        [home, modeDialog = dialogs.mode] { home->OnCloseDialogClick(modeDialog); }, colors::kDanger);
}

// The daily challenge: today's board, how it stands, the streak and the best; Play while today's
// attempt is left, else when the next board comes.
void BuildDailyDialog(host::GameObject* dailyPanel, HomeScene* home, DailyStatus* status, host::GameObject* dialog) {
    status->dayText = host::Handle<host::Text>(Label(dailyPanel, "DailyDayText", "", 30, kCentre, {0, 195}, {500, 42},
                                                     colors::kText, host::TextAnchor::MiddleCenter, true));
    Label(dailyPanel, "DailyRulesText",
          "One level, Challenge rules, Normal board; the seconds left add to the score. One attempt a day: Play "
          "starts it.",
          22, kCentre, {0, 118}, {480, 90}, colors::kText);
    status->todayText =
        host::Handle<host::Text>(Label(dailyPanel, "DailyTodayText", "", 26, kCentre, {0, 50}, {500, 38},
                                       host::Color::FromBytes(200, 120, 0), host::TextAnchor::MiddleCenter, true));
    status->streakText = host::Handle<host::Text>(
        Label(dailyPanel, "DailyStreakText", "", 26, kCentre, {0, 8}, {500, 38}, colors::kText));
    status->bestText = host::Handle<host::Text>(
        Label(dailyPanel, "DailyBestText", "", 26, kCentre, {0, -32}, {500, 38}, colors::kText));
    host::Button* play = MakeButton(
        dailyPanel, "DailyPlayButton", "Play", kCentre, {0, -115}, {320, 96}, [home] { home->OnDailyPlay(); },
        colors::kAccent, 36);
    status->playButton = host::Handle<host::GameObject>(play->gameObject());
    status->nextText = host::Handle<host::Text>(
        Label(dailyPanel, "DailyNextText", "", 26, kCentre, {0, -115}, {500, 40}, colors::kText));
    MakeButton(
        dailyPanel, "DailyCloseButton", "Close", kCentre, {0, -225}, {260, 80},
        [home, dialog] { home->OnCloseDialogClick(dialog); }, colors::kDanger);
}

// Settings: the switches for music and sounds, the follow panel and the ads demonstration page.
void BuildSettingsDialog(host::GameObject* settingsPanel, HomeScene* home, dialogs::DialogFrame* settingsFrame) {
    host::GameObject* settingsDialog = settingsFrame->gameObject();
    auto* page = settingsDialog->AddComponent<SettingsPage>();
    page->Music_on = page->Sound_on = host::Resources::LoadSprite("ui/switch_on");
    page->Music_off = page->sound_off = host::Resources::LoadSprite("ui/switch_off");
    Label(settingsPanel, "MusicCaption", "Music", 34, kCentre, {-100, 150}, {240, 60}, colors::kText);
    Label(settingsPanel, "SoundCaption", "Sound", 34, kCentre, {-100, 50}, {240, 60}, colors::kText);
    host::Button* music = MakeButton(
        settingsPanel, "MusicButton", "", kCentre, {130, 150}, {120, 70}, [page] { page->MusicClicked(); },
        colors::kLight);
    host::Button* sound = MakeButton(
        settingsPanel, "SoundButton", "", kCentre, {130, 50}, {120, 70}, [page] { page->SoundClicked(); },
        colors::kLight);
    MakeButton(settingsPanel, "FollowUsButton", "Follow us", kCentre, {0, -60}, {360, 86}, [home] {
        home->OnPlayClick();
        if (AdManager* ads = AdManager::instance()) ads->ShowSocialBtns();
    });
    // The ads demonstration is a developer's page: offered only with --developer.
    const bool developer = DeveloperPages();
    if (developer) {
        MakeButton(settingsPanel, "AdsDemoButton", "Ads demo", kCentre, {0, -160}, {360, 86}, [home] {
            home->OnPlayClick();
            host::LoadSceneAsync(kMenuSampleScene);
        });
    }
    page->Music_img = host::Handle<host::Image>(music->GetComponent<host::Image>());
    page->Sound_img = host::Handle<host::Image>(sound->GetComponent<host::Image>());
    MakeButton(
        settingsPanel, "SettingsCloseButton", "Close", kCentre, {0, developer ? -265.0f : -190.0f}, {260, 80},
        [home, settingsDialog] { home->OnCloseDialogClick(settingsDialog); }, colors::kDanger);
    // The settings dialog is opened at zero scale; its own animation grows it.
    settingsFrame->growSeconds = 0.0f;
    auto* grow = settingsDialog->AddComponent<ScaleTweenAnim>();
    grow->AnimTime = 0.4f;
    grow->tweenType = host::Ease::easeOutBack;
}

}  // namespace

void BuildHomeScene() {
    MainCamera();
    HomeScene* home = BuildHomeRoot();

    host::GameObject* canvas = Canvas("Canvas");
    // Toasts above the Rate button.
    dialogs::Toast::SetBottom(dialogs::Toast::kDefaultBottom);
    BuildTitle(canvas, home);
    HUD* stack = BuildDialogStack(canvas, home);
    BuildPlaySetups(canvas, home);

    HomeDialogs dialogs;
    host::GameObject* modePanel = nullptr;
    host::GameObject* boardPanel = nullptr;
    host::GameObject* settingsPanel = nullptr;
    dialogs.mode = HomeDialog(stack, "ModeDialog", {600, 660}, "Choose a mode", &modePanel)->gameObject();
    dialogs.board = HomeDialog(stack, "BoardDialog", {560, 560}, "Choose a board", &boardPanel)->gameObject();
    dialogs::DialogFrame* settingsFrame =
        HomeDialog(stack, "SettingsDialog", {560, DeveloperPages() ? 700.0f : 560.0f}, "Settings", &settingsPanel);
    dialogs.settings = settingsFrame->gameObject();
    host::GameObject* dailyPanel = nullptr;
    dialogs.daily = HomeDialog(stack, "DailyDialog", {560, 620}, "Daily challenge", &dailyPanel)->gameObject();
    dialogs.statistics = BuildStatisticsDialogs(stack, home);

    auto* daily = home->gameObject()->AddComponent<DailyStatus>();
    BuildDailyButton(canvas, home, daily, dialogs.daily);
    BuildMenuButtons(canvas, home, dialogs);
    BuildDailyDialog(dailyPanel, home, daily, dialogs.daily);
    BuildBoardDialog(boardPanel, home, dialogs.board);
    BuildModeDialog(modePanel, home, dialogs);
    BuildSettingsDialog(settingsPanel, home, settingsFrame);
    // The more-games tile, in the bottom right corner.
    app_social::BuildMoreGamesTile(canvas);

    // Draw the dialogs above the buttons.
    stack->gameObject()->SetAsLastSibling();
}

}  // namespace app_scenes
