/*
 * Builds the world-side pieces of a scene and the frame shared by home dialogs. Creating the
 * camera also creates its background, so a scene that calls MainCamera needs no separate
 * Background call. The dialog helper only fixes the layer and look, leaving construction to the
 * dialog kit.
 */
#include "app/scenes/ui_kit.hpp"

#include "dialogs/dialog_builder.hpp"
#include "dialogs/dialog_frame.hpp"
#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/resources.hpp"
#include "play/fill_to_screen.hpp"

namespace ui_kit {

host::Camera* MainCamera() {
    auto* object = host::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<host::Camera>();
    camera->SetBackgroundColor(colors::kBackground);
    Background(camera);
    return camera;
}

void Background(host::Camera* camera) {
    host::SpritePtr sprite = host::Resources::LoadSprite("ui/background");
    // Checked before the object is created, so a missing sprite or null camera leaves the scene
    // with no Background object at all.
    if (!camera || !sprite) return;
    auto* object = host::GameObject::Create("Background");
    auto* display = object->AddComponent<host::SpriteRenderer>();
    display->SetSprite(std::move(sprite));
    display->SetSortingOrder(-100);  // the default layer, below the tiles
    auto* fill = object->AddComponent<FillToScreen>();
    fill->camera = host::Handle<host::Camera>(camera);
    // The sprite and the camera are both assigned before this first fit.
    fill->ResizeSpriteToScreen(display);
}

dialogs::DialogFrame* HomeDialog(HUD* stack, const std::string& name, host::Vec2 size, const std::string& title,
                                 host::GameObject** panelOut) {
    return dialogs::BuildFrame<dialogs::DialogFrame>(dialogs::DialogLayer::OnStack(stack), name, size, title,
                                                     dialogs::DialogLook::Screen, panelOut);
}

}  // namespace ui_kit
