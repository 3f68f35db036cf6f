// The statistics page: a board switch over four mode cards (each a grid of its figures with the
// mode's best time), the daily challenge's line, then the reset and close controls. Laid out for the portrait canvas,
// so the eight mode and board lines read on a phone one board at a time.

#include "app/scenes/statistics_dialog.hpp"

#include <string>

#include "dialogs/dialog_builder.hpp"
#include "dialogs/dialog_frame.hpp"
#include "app/scenes/ui_kit.hpp"
#include "game/statistics.hpp"
#include "host/game_object.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "menu/home_scene.hpp"
#include "menu/statistics_page.hpp"

namespace app_scenes {
namespace {

using namespace ui_kit;
constexpr host::Vec2 kCentre{0.5f, 0.5f};

constexpr host::Vec2 kPageSize{680, 1180};
constexpr host::Vec2 kCardSize{600, 180};
constexpr float kFirstCardY = 320.0f;
constexpr float kCardStep = 188.0f;
constexpr float kDailyY = -392.0f;
constexpr float kDailyHeight = 90.0f;
constexpr float kButtonsY = -505.0f;
constexpr float kColumnX[] = {-222.0f, -74.0f, 74.0f, 222.0f};
constexpr host::Color kCardColour = host::Color::FromBytes(232, 224, 206);
constexpr host::Color kCaptionColour = host::Color::FromBytes(96, 96, 108);

// One figure of a card: its value, with what it is under it.
host::Handle<host::Text> Figure(host::GameObject* card, const std::string& name, const char* caption, int column,
                                float y) {
    host::Text* what =
        Label(card, name + "Caption", caption, 22, kCentre, {kColumnX[column], y - 32}, {148, 24}, kCaptionColour);
    what->SetWrap(false);
    what->SetShrinkToFit(true);
    host::Text* value = Label(card, name, "0", 34, kCentre, {kColumnX[column], y}, {148, 38}, colors::kText,
                              host::TextAnchor::MiddleCenter, true);
    value->SetWrap(false);
    value->SetShrinkToFit(true);
    return host::Handle<host::Text>(value);
}

// The card of `mode`: "Statistics<Mode>Card" with its figures "Statistics<Mode>Started" and on.
StatisticsPage::ModeCard BuildCard(host::GameObject* panel, GameMode mode, float y) {
    const std::string name = "Statistics" + std::string(GameModeName(mode));
    host::GameObject* card = Panel(panel, name + "Card", kCentre, {0, y}, kCardSize, kCardColour, false)->gameObject();
    Label(card, name + "Title", std::string(GameModeName(mode)), 32, kCentre, {-140, 64}, {290, 40}, colors::kText,
          host::TextAnchor::MiddleLeft, true);
    StatisticsPage::ModeCard figures;
    host::Text* best = Label(card, name + "BestTime", "", 24, kCentre, {140, 64}, {290, 40}, colors::kButton,
                             host::TextAnchor::MiddleRight, true);
    best->SetWrap(false);
    best->SetShrinkToFit(true);
    figures.bestTime = host::Handle<host::Text>(best);
    figures.started = Figure(card, name + "Started", "Started", 0, 26);
    figures.won = Figure(card, name + "Won", "Won", 1, 26);
    figures.lost = Figure(card, name + "Lost", "Lost", 2, 26);
    figures.bestScore = Figure(card, name + "BestScore", "Best score", 3, 26);
    figures.pairs = Figure(card, name + "Pairs", "Pairs", 0, -38);
    figures.pairsPerMinute = Figure(card, name + "PairsPerMinute", "Per minute", 1, -38);
    figures.hints = Figure(card, name + "Hints", "Hints", 2, -38);
    figures.shuffles = Figure(card, name + "Shuffles", "Shuffles", 3, -38);
    return figures;
}

// The confirmation of the reset: yes resets and closes; no (or the back key) closes and keeps them.
void BuildResetConfirm(HUD* stack, HomeScene* home, StatisticsPage* page, host::GameObject** confirmOut) {
    host::GameObject* panel = nullptr;
    host::GameObject* confirm =
        HomeDialog(stack, "StatisticsResetConfirm", {560, 460}, "Reset statistics?", &panel)->gameObject();
    host::Text* question = Label(panel, "StatisticsResetQuestion",
                                 "Every figure of every mode and board goes back to zero. "
                                 "The daily challenge's streak and best stay.",
                                 28, kCentre, {0, 40}, {470, 170}, colors::kText);
    question->SetWrap(true);
    MakeButton(
        panel, "StatisticsResetYesButton", "Reset", kCentre, {-120, -140}, {220, 84},
        [home, page, confirm] {
            page->ResetFigures();
            home->OnCloseDialogClick(confirm);
        },
        colors::kDanger);
    MakeButton(panel, "StatisticsResetNoButton", "Keep", kCentre, {120, -140}, {220, 84},
               [home, confirm] { home->OnCloseDialogClick(confirm); });
    *confirmOut = confirm;
}

}  // namespace

host::GameObject* BuildStatisticsDialogs(HUD* stack, HomeScene* home) {
    host::GameObject* panel = nullptr;
    host::GameObject* dialog = HomeDialog(stack, "StatisticsDialog", kPageSize, "Statistics", &panel)->gameObject();
    auto* page = dialog->AddComponent<StatisticsPage>();

    // The board switch: the board shown is the highlighted one.
    host::Button* normal = MakeButton(panel, "StatisticsNormalButton", "Normal (5 x 10)", kCentre, {-150, 455},
                                      {280, 72}, [page] { page->ShowBoard(DifficultLevel::Normal); });
    host::Button* hard = MakeButton(panel, "StatisticsHardButton", "Hard (10 x 8)", kCentre, {150, 455}, {280, 72},
                                    [page] { page->ShowBoard(DifficultLevel::Hard); });
    page->normalTab = host::Handle<host::Image>(normal->GetComponent<host::Image>());
    page->hardTab = host::Handle<host::Image>(hard->GetComponent<host::Image>());

    float y = kFirstCardY;
    for (std::size_t i = 0; i < Statistics::kModes.size(); ++i, y -= kCardStep)
        page->cards[i] = BuildCard(panel, Statistics::kModes[i], y);

    // The daily challenge: its own record, on no board, in a card under the others.
    host::GameObject* strip =
        Panel(panel, "StatisticsDailyCard", kCentre, {0, kDailyY}, {kCardSize.x, kDailyHeight}, kCardColour, false)
            ->gameObject();
    Label(strip, "StatisticsDailyTitle", "Daily challenge", 28, kCentre, {kColumnX[0], 0}, {148, 80}, colors::kText,
          host::TextAnchor::MiddleCenter, true);
    page->dailyStreak = Figure(strip, "StatisticsDailyStreak", "Streak", 1, 14);
    page->dailyBestStreak = Figure(strip, "StatisticsDailyBestStreak", "Best streak", 2, 14);
    page->dailyBestScore = Figure(strip, "StatisticsDailyBestScore", "Best score", 3, 14);

    host::GameObject* confirm = nullptr;
    BuildResetConfirm(stack, home, page, &confirm);
    MakeButton(panel, "StatisticsResetButton", "Reset", kCentre, {-140, kButtonsY}, {240, 84},
               [home, confirm] { home->OpenDialog(confirm); });
    MakeButton(
        panel, "StatisticsCloseButton", "Close", kCentre, {140, kButtonsY}, {240, 84},
        [home, dialog] { home->OnCloseDialogClick(dialog); }, colors::kDanger);
    return dialog;
}

}  // namespace app_scenes
