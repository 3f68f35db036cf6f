#pragma once
// Internal: the renderers, cameras and canvases of an engine in creation order, so that a
// frame finds them without scanning every component. Each registers itself when constructed
// and leaves when destroyed (constructors and destructors run whatever a subclass overrides).
// Components keep the registry alive through a shared pointer, so the order in which the
// engine tears down its services and objects does not matter.

#include <algorithm>
#include <memory>
#include <vector>

namespace host {

class Renderer;
class Camera;
class Canvas;

struct RenderRegistry {
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;

    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
};

// The current engine's registry; nullptr without an engine.
std::shared_ptr<RenderRegistry> CurrentRenderRegistry();

}  // namespace host
