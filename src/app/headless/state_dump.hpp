#pragma once
// The state a script's `dump` command writes: the loaded scene, the game of the play screen
// and the pop-ups on its stack. Keys:
//   scene       the active scene's name
//   state       the GameState name, or null when no game runs (no play screen, or before the
//               game manager has started its state machine)
//   mode, difficulty                      names ("Time", "Normal"), null without a game
//   level, score, pairNum, searchNum, shuffeNum, timeNum, remainTime, isPause   null without a game
//   matrix      rows of integers, border included ([] without a board)
//   pair        the available pair as [id, id], or []
//   popups      names of the pop-ups on the play screen's stack, top last ([] off the play screen)
//   saveMode    the current save area
//   hasSave     whether the current save area holds a game to resume
//   bestscore   the stored best score (the home screen's), theme: the current theme's name

#include <string>

#include <nlohmann/json.hpp>

namespace state_dump {

nlohmann::json Capture();

}  // namespace state_dump
