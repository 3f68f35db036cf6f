/*
 * Once a frame, after the updates, recomputes the camera's centre and the selection marker's scale
 * from the board view's current geometry, so a new layout needs no call to it.
 */
#include "play/board_dressing.hpp"

#include <algorithm>

#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"
#include "play/map_ui.hpp"

void BoardDressing::LateUpdate() {
    MapUI* view = board.get();
    host::Camera* cam = camera.get();
    if (!view || !cam || view->colNum < 3 || view->rowNum < 3) return;
    host::Vec3 p = cam->transform().position();
    // minXPos is the centre of column 0, so half of colNum - 1 cells further is the middle: -4.5 +
    // 9 * 1 / 2 = 0 for 10 columns of width 1.
    p.x = view->minXPos + static_cast<float>(view->colNum - 1) * view->cellWidth / 2.0f;
    p.y = view->minYPos + static_cast<float>(view->rowNum - 1) * view->cellHeight / 2.0f;
    cam->transform().SetPosition(p);
    if (host::GameObject* marker = view->imageTarget.get()) {
        auto* display = marker->GetComponent<host::SpriteRenderer>();
        if (display && display->sprite()) {
            const host::Vec2 size = display->sprite()->size();
            if (size.x > 0.0f && size.y > 0.0f) {
                // Over the tile's backing, which fills the cell but for a small gap.
                marker->transform().SetLocalScale(
                    {0.94f * view->cellWidth / size.x, 0.94f * view->cellHeight / size.y, 1.0f});
            }
        }
    }
}
