#pragma once

#include "game/game_event_log.hpp"

// The game's own events in the analytics log: a game started ("mode" "Time/Normal", with
// " resumed" for a saved game), a level completed ("level"), a game over ("score"), a finished game's replay kept
// ("file"), a daily challenge's attempt ended ("day", "score", "streak", "result"), each logged through the analytics
// controller while one exists. Registered as the game's event log by the process-wide services.
class GameAnalytics final : public IGameEventLog {
public:
    void GameStarted(GameMode mode, DifficultLevel difficulty, bool resumed) override;
    void LevelCompleted(GameMode mode, DifficultLevel difficulty, int level, int score) override;
    void GameOver(GameMode mode, DifficultLevel difficulty, int level, int score) override;
    void ReplaySaved(const std::string& file) override;
    void DailyChallengePlayed(const std::string& day, int score, int streak, const std::string& result) override;
};
