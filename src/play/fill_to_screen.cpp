/*
 * Scales a sprite from the camera's world-space view size, leaving scale 1 when camera or sprite
 * is missing.
 */
#include "play/fill_to_screen.hpp"

#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"

void FillToScreen::ResizeSpriteToScreen(host::SpriteRenderer* display) {
    if (!display) return;
    host::Transform& t = display->transform();
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    host::Camera* view = camera.get();
    const host::SpritePtr& sprite = display->sprite();
    if (!view || !sprite) return;
    const host::Vec2 size = sprite->size();
    if (size.x <= 0.0f || size.y <= 0.0f || view->pixelHeight() <= 0.0f) return;
    const float worldHeight = 2.0f * view->orthographicSize();
    const float worldWidth = worldHeight / view->pixelHeight() * view->pixelWidth();
    // The 1 is added to the scale itself: a 10-unit-high view and a 4-unit-high sprite give 10 / 4
    // + 1 = 3.5.
    t.SetLocalScale({worldWidth / size.x + 1.0f, worldHeight / size.y + 1.0f, 0.0f});
}
