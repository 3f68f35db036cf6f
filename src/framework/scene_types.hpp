#pragma once

#include "framework/general_options.hpp"
#include "host/routine.hpp"

namespace Kelvra::Core {

enum class SceneManagerState { Normal = 0, InTransition = 1 };

// Accepted for callers' sake; every load replaces the loaded scene.
enum class LoadSceneMode { Single = 0, Additive = 1 };

// Kept for completeness of the scene vocabulary; nothing uses it.
enum class SceneState { Unloaded = 0, Loaded = 1, InTransition = 2, Closed = 3 };

// The contract of every scene's root component: the routine the scene manager runs, on the
// shared routine runner, once the scene has been entered, with the load's options.
class IScene {
public:
    virtual ~IScene() = default;
    virtual host::Routine Initialize(GeneralOptionsPtr options) = 0;
};

}  // namespace Kelvra::Core
