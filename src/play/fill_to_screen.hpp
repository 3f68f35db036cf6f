#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Camera;
class SpriteRenderer;
}  // namespace host

// A sprite-sizing operation for backgrounds: stretches a sprite display over the camera's
// view (with one unit to spare on each axis). Becoming active does nothing.
class FillToScreen : public host::Component {
public:
    host::Handle<host::Camera> camera;  // designer

    // Sets the display's scale so its sprite covers the view; a missing display is ignored.
    void ResizeSpriteToScreen(host::SpriteRenderer* display);
};
