#pragma once
// The game's scenes, built in code the way a designer would lay them out. Scene list:
//   0 "Boot"                the first scene: the scene manager and the ad orchestrator (both
//                           survive every load); the orchestrator shows the loading panel and
//                           loads the home scene
//   1 "Home"                the start screen
//   2 "LeisureModeScene", 3 "TimeModeScene", 4 "ChallengeModeScene", 5 "SurvivalModeScene"
//   6 "MenuSample"          the ads demonstration page, reached from the home settings dialog
//                           when the developer pages are on (--developer)
//   7 "DailyChallengeScene" the daily challenge's play screen, from the home screen's DailyDialog
// Every scene but "Boot" holds an active root object named like the scene with its root
// component. The object names of the controls are part of the script interface (README.md, "Control names").

#include <string>

#include "game/game_mode.hpp"

namespace host {
class Engine;
}

namespace app_scenes {

inline constexpr const char* kBootScene = "Boot";
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kMenuSampleScene = "MenuSample";

// Whether the home screen offers the developer pages (the ads demonstration), off unless the
// program was started with --developer. Read when the home scene is built.
void SetDeveloperPages(bool on);
bool DeveloperPages();

// Registers every scene with the engine.
void RegisterScenes(host::Engine& engine);

void BuildBootScene();
void BuildHomeScene();
void BuildPlayScene(GameMode mode);
void BuildDailyChallengeScene();
void BuildMenuSampleScene();

}  // namespace app_scenes
