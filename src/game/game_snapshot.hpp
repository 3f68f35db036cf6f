#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A read-only copy of a game's state for dumps and tools; it holds no reference to the game.
struct GameSnapshot {
    std::optional<std::string> state;  // the GameState name; nothing before the game is initialised
    std::string mode;                  // GameMode name
    std::string difficulty;            // DifficultLevel name
    int level = 0;
    int score = 0;
    int pairNum = 0;
    int searchNum = 0;
    int shuffeNum = 0;
    int timeNum = 0;
    float remainTime = 0.0f;
    bool isPause = false;
    bool isDaily = false;                           // the daily challenge's game (GameManager::IsDaily)
    std::vector<std::vector<std::int32_t>> matrix;  // rows of the board; empty before the first board
    std::vector<std::int32_t> pair;                 // the available pair as {id, id}, or empty
    int saveMode = 0;                               // the current save area
    bool hasSave = false;                           // HasSave of the current save area
};
