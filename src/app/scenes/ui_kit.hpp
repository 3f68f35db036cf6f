#pragma once
// The designer's additions to the dialog kit (dialogs/ui_kit.hpp): the pieces of a scene that
// are not dialogs, the camera and the world background, and the look of the home screen's dialogs.

#include <string>

#include "dialogs/ui_kit.hpp"

class HUD;

namespace dialogs {
class DialogFrame;
}

namespace host {
class Camera;
class GameObject;
}  // namespace host

namespace ui_kit {

// The scene's "Main Camera" (tagged MainCamera) on the palette's background colour, with the
// Background below.
host::Camera* MainCamera();

// The screen background: the sprite "ui/background" in the world behind everything, stretched
// over the camera's view.
void Background(host::Camera* camera);

// A dialog of the home screen's pop-up stack `stack`: a titled frame of `size` in the screen's look,
// its panel (where the dialog's controls go) in `panelOut`.
dialogs::DialogFrame* HomeDialog(HUD* stack, const std::string& name, host::Vec2 size, const std::string& title,
                                 host::GameObject** panelOut);

}  // namespace ui_kit
