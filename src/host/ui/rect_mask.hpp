#pragma once
// RectMask: clips everything drawn on its object and below it to its element's rectangle (the
// bounding box, when turned), and pointer hits outside it pass through to what lies beneath.
// Put it on a scroll area's viewport.

#include "host/component.hpp"

namespace host {

class RectMask : public Component {};

}  // namespace host
