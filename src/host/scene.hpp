#pragma once
// Scenes: builders registered with the engine by name and list index (Engine::RegisterScene).
// Loading is asynchronous: the operation's progress rises over a few frames, and in a later
// frame (in the scene step of the frame order) every object except the survivors of scene
// loads is destroyed, the new scene's builder runs, the operation reports done and the
// scene-loaded listeners are told. Loads requested one after another run one after another.

#include <memory>
#include <string>

namespace host {

namespace detail {
struct AsyncState;
}

class AsyncOperation {
public:
    AsyncOperation() = default;
    // 0 when requested, rising each frame, 1 once done.
    float progress() const;
    bool isDone() const;
    // Non-empty when the load could not be made (unknown scene); such an operation is done at
    // once and loads nothing.
    const std::string& error() const;
    bool valid() const { return static_cast<bool>(state_); }

private:
    friend class Engine;
    explicit AsyncOperation(std::shared_ptr<detail::AsyncState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::AsyncState> state_;
};

// In the current engine.
AsyncOperation LoadSceneAsync(const std::string& name);
AsyncOperation LoadSceneAsync(int index);
// Loads without progress: the scene is replaced in the next frame's scene step.
void LoadScene(const std::string& name);
void LoadScene(int index);
// The scene entered by the last completed load; "" and -1 before the first.
const std::string& ActiveSceneName();
int ActiveSceneIndex();

}  // namespace host
