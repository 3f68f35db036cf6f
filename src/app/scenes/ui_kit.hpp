#pragma once
// The designer's additions to the dialog kit (dialogs/ui_kit.hpp): the pieces of a scene that
// are not dialogs, the camera and the world background.

#include "dialogs/ui_kit.hpp"

namespace host {
class Camera;
}

namespace ui_kit {

// The scene's "Main Camera" (tagged MainCamera) on the palette's background colour, with the
// Background below.
host::Camera* MainCamera();

// The screen background: the sprite "ui/background" in the world behind everything, stretched
// over the camera's view.
void Background(host::Camera* camera);

}  // namespace ui_kit
