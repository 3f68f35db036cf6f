#pragma once

#include <string>
// What the game reports about its course to whoever keeps a record of play (analytics). The layer
// above implements it and registers one; the game calls the registered one, when there is one.
// Every call comes on the main thread.

#include "game/difficult_level.hpp"
#include "game/game_mode.hpp"

class IGameEventLog {
public:
    virtual ~IGameEventLog();

    // A game began: a new one, or a saved one resumed.
    virtual void GameStarted(GameMode mode, DifficultLevel difficulty, bool resumed) = 0;
    // The board of `level` was cleared.
    virtual void LevelCompleted(GameMode mode, DifficultLevel difficulty, int level, int score) = 0;
    // The game ended (a stuck board without shuffles, the clock at zero).
    virtual void GameOver(GameMode mode, DifficultLevel difficulty, int level, int score) = 0;
    // A finished game's replay was kept as `file` (its name in the replays folder).
    virtual void ReplaySaved(const std::string& /*file*/) {}
    // A daily challenge's attempt ended: its day ("YYYY-MM-DD"), its score, the streak with it, and
    // how it ended ("cleared", "lost" or "left").
    virtual void DailyChallengePlayed(const std::string& /*day*/, int /*score*/, int /*streak*/,
                                      const std::string& /*result*/) {}

    // The registered log, or null.
    static IGameEventLog* instance();
    static void Register(IGameEventLog* log);
    // Unregisters `log` if it is the registered one.
    static void Unregister(IGameEventLog* log);
};
