#pragma once
// The home screen's statistics page, "StatisticsDialog", and the confirmation of its reset,
// "StatisticsResetConfirm": two dialogs of the home screen's stack, built as its other dialogs are.

class HUD;
class HomeScene;

namespace host {
class GameObject;
}

namespace app_scenes {

// Builds both dialogs on `stack`; the page's dialog object, which the home screen's
// StatisticsButton opens.
host::GameObject* BuildStatisticsDialogs(HUD* stack, HomeScene* home);

}  // namespace app_scenes
