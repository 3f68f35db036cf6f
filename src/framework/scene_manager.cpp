#include "framework/scene_manager.hpp"

#include "framework/loading_bar.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"

namespace Kelvra::Core {

namespace {
SceneManager* gInstance = nullptr;
}

SceneManager* SceneManager::Instance() { return gInstance; }

void SceneManager::Awake() {
    gameObject()->DontDestroyOnLoad();
    gInstance = this;
}

void SceneManager::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

host::Routine SceneManager::Initialize(GeneralOptionsPtr /*options*/) { co_await host::NextFrame{}; }

host::Routine SceneManager::LoadSceneAsync(std::string sceneName, GeneralOptionsPtr options, LoadSceneMode /*mode*/,
                                           LoadingBar* bar) {
    // The only check against a running transition, made before the wait: two requests in the
    // same frame both pass it, and the later one's values win.
    if (state == SceneManagerState::InTransition) co_return;
    host::Handle<LoadingBar> barHandle(bar);
    co_await host::NextFrame{};

    if (!options) options = std::make_shared<GeneralOptions>();
    options->Set("previousScene", host::ActiveSceneName());
    sceneOptions = options;
    nextScene = sceneName;

    host::AsyncOperation operation = host::LoadSceneAsync(sceneName);
    loadingBar = barHandle;
    state = SceneManagerState::InTransition;
    curAsync = operation;

    while (!operation.isDone()) co_await host::WaitSeconds{0.5f};
}

void SceneManager::Update() {
    if (state == SceneManagerState::InTransition) FinishTransition();
}

void SceneManager::FinishTransition() {
    if (LoadingBar* bar = loadingBar.get()) bar->FillAmount(curAsync.progress());
    if (!curAsync.isDone()) return;

    state = SceneManagerState::Normal;
    host::Log::Debug("nextScene: " + nextScene);
    if (!curAsync.error().empty()) host::Log::Error("SceneManager: " + curAsync.error());

    host::GameObject* root = host::Find(nextScene);
    IScene* scene = root ? root->GetComponent<IScene>() : nullptr;
    if (scene != nullptr) {
        host::RoutineRunner::Shared().Start(scene->Initialize(sceneOptions));
    } else {
        // The scene stays entered but is not initialised; a scene without its root is a
        // build mistake, so it is reported rather than guessed around.
        host::Log::Error("SceneManager: scene \"" + nextScene + "\" has no active object named \"" + nextScene +
                         "\" with an IScene component; its Initialize routine was not run");
    }

    mCurScene = nextScene;
    sceneOptions.reset();
    nextScene.clear();
}

}  // namespace Kelvra::Core
