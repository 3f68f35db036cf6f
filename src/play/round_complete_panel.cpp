#include "play/round_complete_panel.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "game/game_manager.hpp"
#include "game/settings.hpp"
#include "host/prefs.hpp"
#include "host/time.hpp"
#include "host/ui/text.hpp"
#include "menu/sound_base.hpp"
#include "play/map_ui.hpp"

namespace {

void SetLabel(const host::Handle<host::Text>& label, const std::string& text) {
    if (host::Text* t = label.get()) t->SetText(text);
}

}  // namespace

void RoundTally::Update() {
    GameManager* manager = gameManager.get();
    if (!manager) return;
    const GameState state = manager->CurrentState();
    const bool playing = state == GameState::EnterLevel || state == GameState::Matching || state == GameState::ResetMap;
    if (!playing) return;
    if (manager->level != seenLevel_) {
        // The first level of a round starts its clock again; a round met half-way (the first
        // board seen here is not level 1) is timed from now.
        if (manager->level == 1) {
            seconds_ = 0.0;
            fromItsStart_ = true;
        } else if (seenLevel_ < 0) {
            fromItsStart_ = false;
        }
        seenLevel_ = manager->level;
    }
    if (!manager->isPause) seconds_ += host::Time::deltaTime();
}

void RoundCompletePanel::Awake() {
    MonoFrame::Awake();
    // The round's end is not to be waved away: only Next goes on.
    dismissable = false;
}

std::string RoundCompletePanel::Clock(double seconds) {
    const long total = static_cast<long>(std::max(0.0, std::floor(seconds)));
    char text[32];
    if (total >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
    return text;
}

void RoundCompletePanel::Prepare(std::function<void()> next) {
    next_ = std::move(next);
    SoundBase::Play(&SoundBase::win);
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    SetLabel(levelsText, "All " + std::to_string(GameManager::kLevelCount) + " levels cleared");
    SetLabel(scoreText, "Score " + std::to_string(manager->score));
    const int best = std::max(
        host::Prefs::GetInt(Settings::BestScoreKey(manager->gameMode, manager->difficultLevel), 0), manager->score);
    SetLabel(bestText, "Best " + std::to_string(best));
    // Every level of a round is cleared to its last tile: the round cleared each board whole.
    const MapUI* view = board.get();
    const int perLevel = view ? std::max(0, (view->rowNum - 2) * (view->colNum - 2) / 2) : 0;
    SetLabel(pairsText, "Pairs " + std::to_string(perLevel * GameManager::kLevelCount));
    const RoundTally* clock = tally.get();
    const double seconds = clock ? clock->seconds() : 0.0;
    SetLabel(timeText,
             std::string(clock && !clock->fromItsStart() ? "Time (since resumed) " : "Time ") + Clock(seconds));
}

void RoundCompletePanel::Next() {
    // What follows (the level-complete panel's Next) plays the click.
    Dismiss(true);
    if (auto go = next_) {
        next_ = nullptr;
        go();
    }
}
