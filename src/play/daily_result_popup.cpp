/*
 * Fills the end screen of a daily attempt from the current game and the stored record. Prepare
 * reads the game manager for the outcome and score and DailyChallenge for the streak and bests,
 * then writes each label through SetLabel, which skips one that the scene leaves out.
 */
#include "play/daily_result_popup.hpp"

#include "game/daily_challenge.hpp"
#include "game/game_manager.hpp"
#include "host/ui/text.hpp"
#include "menu/daily_status.hpp"
#include "menu/scene_loads.hpp"
#include "menu/sound_base.hpp"
#include "play/summaries.hpp"

namespace {

void SetLabel(const host::Handle<host::Text>& label, const std::string& text) {
    if (host::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void DailyResultPopup::Awake() {
    MonoFrame::Awake();
    dismissable = false;
}

void DailyResultPopup::Prepare() {
    GameManager* manager = GameManager::Instance();
    // Outside a daily game the labels keep what they had.
    if (!manager || !manager->DailyDay()) return;
    // An attempt that did not clear the board ended either stuck, with time still on the clock, or
    // with the time used up.
    const bool cleared = manager->DailyEnded() == GameManager::DailyEnd::Cleared;
    if (cleared)
        SetLabel(resultText, kCleared);
    else
        SetLabel(resultText, manager->remainTime > 0.0f ? GameOverSummary::kStuck : GameOverSummary::kTimeUp);
    SetLabel(scoreText, "Score " + std::to_string(manager->score));
    const int bonus = manager->DailyTimeBonus();
    // The score already includes the bonus, so 212 with a bonus of 140 reads as 72 for the pairs +
    // 140.
    SetLabel(bonusText, cleared ? std::to_string(manager->score - bonus) + " for the pairs + " + std::to_string(bonus) +
                                      " for the time left"
                                : "The day's one attempt is played");
    const DailySummary summary = DailyChallenge::SummaryOf(*manager->DailyDay(), DailyChallenge::Load());
    SetLabel(streakText, DailyStatus::StreakCaption(summary.streak));
    SetLabel(bestText, "Best " + std::to_string(summary.bestScore.value_or(manager->score)) +
                           " \u00b7 longest streak " + std::to_string(summary.bestStreak));
    SetLabel(nextText, DailyStatus::NextBoardCaption(DailyStatus::SecondsToNextBoard()));
}

void DailyResultPopup::GoHome() {
    SoundBase::Play(&SoundBase::click);
    scene_loads::LoadThroughSceneManager("Home");
}
