/*
 * Registers the boot, home and play scenes with the engine under fixed indices, and builds the
 * boot scene itself. The boot scene sets up the objects that later scenes rely on, shows a loading
 * label with a spinner, and ends with the BootLoader component.
 */
#include "app/scenes.hpp"

#include "app/boot_loader.hpp"
#include "app/services.hpp"
#include "app/ui_kit.hpp"
#include "framework/scene_manager.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "host/ui/image.hpp"
#include "menu/scene_loads.hpp"
#include "play/rotate_object.hpp"

namespace app_scenes {

void BuildBootScene() {
    auto* cameraObject = host::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<host::Camera>()->SetBackgroundColor(ui_kit::colors::kBackground);
    // The scene manager survives every later load; it must exist before the first load through it.
    host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
    app_services::BuildStartupObjects();
    host::GameObject* canvas = ui_kit::Canvas("Canvas");
    ui_kit::Label(canvas, "LoadingText", "Loading...", 40, {0.5f, 0.5f}, {0, 0}, {600, 80});
    host::Image* spinner = ui_kit::Panel(canvas, "LoadingSpinner", {0.5f, 0.5f}, {0, -110}, {56, 56},
                                         ui_kit::colors::kAccent, false);
    spinner->gameObject()->AddComponent<Rotateobject>()->speed = 180.0f;
    // Added last, so the scene manager, the start-up objects and the loading display already exist
    // when the loader is created.
    host::GameObject::Create("Boot")->AddComponent<BootLoader>();
}

void RegisterScenes(host::Engine& engine) {
    engine.RegisterScene(kBootScene, 0, &BuildBootScene);
    engine.RegisterScene(kHomeScene, 1, &BuildHomeScene);
    // The play scenes follow boot (0) and home (1): Leisure gets 2, Time 3, Challenge 4 and
    // Survival 5, so reordering the list renumbers them. Each builder captures its mode by value,
    // because the loop variable is gone once registration ends.
    int index = 2;
    for (GameMode mode : {GameMode::Leisure, GameMode::Time, GameMode::Challenge, GameMode::Survival})
        engine.RegisterScene(scene_loads::SceneOfMode(mode), index++, [mode] { BuildPlayScene(mode); });
}

}  // namespace app_scenes
