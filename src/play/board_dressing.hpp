#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"

class MapUI;
namespace host {
class Camera;
}

// The board's dressing on a play screen: keeps the camera centred on the board's tiles (the board
// view's layout leans to one side and depends on the board size) and sizes the selection
// marker to one cell. Runs after the board view, every frame; cheap.
class BoardDressing : public host::Component {
public:
    host::Handle<MapUI> board;
    host::Handle<host::Camera> camera;

    void LateUpdate() override;
};
