#pragma once

#include <string>

#include "framework/general_options.hpp"
#include "framework/scene_types.hpp"
#include "host/component.hpp"
#include "host/handle.hpp"
#include "host/routine.hpp"
#include "host/scene.hpp"

namespace Kelvra::Core {

class LoadingBar;

class ISceneManager {
public:
    virtual ~ISceneManager() = default;
    virtual host::Routine Initialize(GeneralOptionsPtr options) = 0;
    virtual host::Routine LoadSceneAsync(std::string sceneName, GeneralOptionsPtr options, LoadSceneMode mode,
                                         LoadingBar* loadingBar) = 0;
};

// Moves the app from one scene to the next. Lives on an object that survives every scene load;
// it must exist before the first load made through it.
//
//     host::RoutineRunner::Shared().Start(SceneManager::Instance()->LoadSceneAsync(
//         "TimeModeScene", GeneralOptions::Create("difficultLevel", level, ...)));
//
// When the host reports the load done, the manager finds the active object named like the
// scene, takes its IScene component and runs its Initialize routine with the options, to which
// "previousScene" (the scene loaded when the load began) has been added.
class SceneManager : public host::Component, public ISceneManager {
public:
    // The latest manager created; null before the first and after it is destroyed.
    static SceneManager* Instance();

    // The load routine: hand it to the routine runner. A request made while a transition is in
    // progress ends at once and is dropped (no log, no queue). The mode is not used.
    host::Routine LoadSceneAsync(std::string sceneName, GeneralOptionsPtr options = nullptr,
                                 LoadSceneMode mode = LoadSceneMode::Single, LoadingBar* loadingBar = nullptr) override;

    // Waits one frame and ends.
    host::Routine Initialize(GeneralOptionsPtr options) override;

    // Fields, readable for the app and tests.
    GeneralOptionsPtr sceneOptions;  // options of the scene being loaded; null outside a transition
    SceneManagerState state = SceneManagerState::Normal;
    std::string mCurScene;                // scene entered by the last completed transition
    std::string nextScene;                // scene being loaded; "" outside a transition
    host::AsyncOperation curAsync;        // the host's load operation
    host::Handle<LoadingBar> loadingBar;  // bar updated during the transition, if any

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FinishTransition();
};

}  // namespace Kelvra::Core
