/*
 * Two text blocks that fill themselves from the current GameManager whenever their object is
 * enabled. Without a manager the labels keep their earlier text.
 */
#include "play/summaries.hpp"

#include <algorithm>
#include <string>

#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/prefs.hpp"
#include "host/ui/text.hpp"
#include "play/map_ui.hpp"
#include "play/tile_feedback.hpp"
#include "play/top_bar_texts.hpp"

namespace {

void Show(const host::Handle<host::Text>& label, const std::string& text) {
    if (host::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void LevelSummary::OnEnable() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const MapUI* view = board.get();
    Show(levelText, TopBarTexts::LevelCaption(manager->level) + " cleared");
    // With a start score of 70 and a score of 120 the gain is 50; without a board the score is
    // subtracted from itself and the gain is 0.
    const int gained = manager->score - (view ? view->levelStartScore() : manager->score);
    Show(gainedText, "Score +" + std::to_string(std::max(0, gained)));
    // The stored best may still be below the running score, so the higher one is shown: 90 stored
    // and 120 now gives 120.
    const int best = std::max(
        host::Prefs::GetInt(Settings::BestScoreKey(manager->gameMode, manager->difficultLevel), 0), manager->score);
    Show(bestText, "Best " + std::to_string(best));
    // After the last level the round wraps to level 1.
    const int next = manager->level >= GameManager::kLevelCount ? 1 : manager->level + 1;
    Show(nextText, std::string("Next: ") + TileFeedback::SlideDirectionText(GameManager::GetGameStrategy(next)));
}

void GameOverSummary::OnEnable() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    const bool clock = manager->gameMode == GameMode::Challenge || manager->gameMode == GameMode::Survival;
    // Only the two timed modes can end by the clock, and only with no time left.
    Show(reasonText, clock && !(manager->remainTime > 0.0f) ? kTimeUp : kStuck);
    Show(scoreText, "Final score " + std::to_string(manager->score));
}
