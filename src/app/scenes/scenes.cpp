#include "app/scenes/scenes.hpp"

#include "app/program/ads_setup.hpp"
#include "app/popups/reward_popups.hpp"
#include "app/program/services.hpp"
#include "app/popups/social_popups.hpp"
#include "app/scenes/ui_kit.hpp"
#include "framework/scene_manager.hpp"
#include "host/engine.hpp"
#include "host/game_object.hpp"
#include "host/render/camera.hpp"
#include "menu/scene_loads.hpp"

namespace app_scenes {

namespace {
bool g_developerPages = false;
}  // namespace

void SetDeveloperPages(bool on) { g_developerPages = on; }
bool DeveloperPages() { return g_developerPages; }

void BuildBootScene() {
    auto* cameraObject = host::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<host::Camera>()->SetBackgroundColor(ui_kit::colors::kBackground);
    // The scene manager survives every later load; it must exist before the first load through it.
    host::GameObject::Create("SceneManager")->AddComponent<Kelvra::Core::SceneManager>();
    app_services::BuildStartupObjects();
    // The orchestrator with its loading panel: it loads the home scene itself.
    app_ads::BuildAdObjects();
    // The reward pop-ups on the surviving canvas, and the home screen's gift offers.
    app_rewards::BuildRewardPopUps();
    // Rating, sharing, exit, the menu ad and the social follow panel on the same canvas.
    app_social::BuildSocialPopUps();
}

void RegisterScenes(host::Engine& engine) {
    engine.RegisterScene(kBootScene, 0, &BuildBootScene);
    engine.RegisterScene(kHomeScene, 1, &BuildHomeScene);
    int index = 2;
    for (GameMode mode : {GameMode::Leisure, GameMode::Time, GameMode::Challenge, GameMode::Survival})
        engine.RegisterScene(scene_loads::SceneOfMode(mode), index++, [mode] { BuildPlayScene(mode); });
    engine.RegisterScene(kMenuSampleScene, index++, &BuildMenuSampleScene);
    engine.RegisterScene(scene_loads::kDailyChallengeScene, index++, &BuildDailyChallengeScene);
}

}  // namespace app_scenes
