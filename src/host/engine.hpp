#pragma once
// Engine: one running game. Owns the objects, scenes, clock, input state, routines, delayed
// calls, tweens, resources and the backend. Constructing an engine makes it the current one
// (Engine::Current()) until it is destroyed, when the previous current engine is restored.
//
// Frame order (Step), the same for every backend:
//   1. advance the clock; read input                      (hook: hooks::ReadInput)
//   2. finish a scene load that is done; scene-loaded notification
//      then UI/pointer dispatch                           (hook: hooks::DispatchInput)
//   3. Start for components that have not started; Update of every active component
//   4. resume routines whose wait is over (next frame, seconds, condition)
//   5. delayed calls that are due; advance tweens; LateUpdate
//   6. draw (hook: hooks::BuildDrawList, then Backend::Present); audio (hook: hooks::AdvanceAudio);
//      resume end-of-frame waits; destroy objects marked for destruction; a requested quit
//
// For the render/UI/input/audio models: the engine calls the functions of engine_hooks.hpp at
// the points marked "// hook for the render/UI model" in engine.cpp; their bodies live in
// engine_hooks.cpp, which is yours (it stays listed in src/host/core.cmake). Keep per-engine
// model state in Service<T>() (created on first use; destroyed after hooks::Shutdown and after
// the engine's objects, so OnDestroy may still reach it), or extend InputState (host/input.hpp)
// and DrawList (host/render/draw_list.hpp), which are yours too, as are null_backend.hpp and
// backend.hpp's device interfaces.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/backend.hpp"
#include "host/game_object.hpp"
#include "host/routine.hpp"
#include "host/scene.hpp"
#include "host/time.hpp"

namespace host {

struct DrawList;
class InputState;
struct InputEvents;
class TweenSystem;
class ResourceStore;
class InvokeSystem;

// The engine's clock (read through host::Time).
struct Clock {
    double time = 0.0;  // scaled
    double unscaledTime = 0.0;
    double deltaTime = 0.0;  // scaled
    double unscaledDeltaTime = 0.0;
    int frameCount = 0;
    double timeScale = 1.0;
    int targetFrameRate = -1;
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine, or nullptr when there is none.
    static Engine* Current();
    // The running engine; throws std::logic_error "<what>: no engine is running" when there is none.
    static Engine& Require(const char* what);

    // Runs exactly one frame.
    void Step();
    void StepFrames(int frames);
    // Runs frames until at least `seconds` of unscaled time have passed (on the fixed step:
    // ceil(seconds / fixedStep) frames).
    void StepSeconds(double seconds);

    // The frame time used when the backend supplies none; 1/60 s by default.
    void SetFixedStep(double seconds);
    double fixedStep() const { return fixedStep_; }

    // Calls OnApplicationQuit on the components of active objects, once.
    void Quit();
    // Quit at the end of the current frame (platform Quit, window close).
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool hasQuit() const { return hasQuit_; }
    // The platform's pause: the player has left the app (the window lost the focus or is
    // minimised, the app went to the background). The app is paused while this or a cover
    // (SetCovered) holds; OnApplicationPause(paused) reaches the components of active objects
    // whenever that combined state changes, so a cover that comes and goes while the player is
    // away, or the player leaving and coming back under a cover, changes nothing for them.
    void SetPaused(bool paused);
    // Something inside the app covers it as the platform would (a full-screen ad): the app is
    // paused until the cover goes, even when the player comes back to the app meanwhile.
    void SetCovered(bool covered);
    bool paused() const { return platformPaused_ || covered_; }
    // Whether the player has left the app (SetPaused): nothing on the screen can be seen.
    bool platformPaused() const { return platformPaused_; }
    // Holds the scenes, as the platform does while something outside the app covers it (a
    // full-screen ad): no game time passes (the clock's scaled time stands still), and only the
    // object `keepRunning` and its children are started, updated, resume their routines, run
    // their delayed calls and advance their tweens. Everything else waits where it is and
    // continues after ReleaseHold as if no time had passed. Holding again moves the hold to the
    // new object.
    void HoldScenes(GameObject* keepRunning);
    void ReleaseHold();
    bool holding() const { return holding_; }
    // Whether `object` runs in this frame: always without a hold; during one only the kept
    // object and its children (never an object-less routine or free tween).
    bool RunsDuringHold(const GameObject* object) const;

    Backend& backend() { return *backend_; }
    InputState& input() { return *input_; }
    InputEvents& inputEvents() { return *inputEvents_; }
    // The draw list built in the last frame.
    const DrawList& drawList() const { return *drawList_; }
    RoutineRunner& routines() { return *routines_; }
    const Clock& clock() const { return clock_; }
    Clock& mutableClock() { return clock_; }

    // Scenes. Registering a name or index again replaces the earlier entry.
    void RegisterScene(std::string name, int index, std::function<void()> builder);
    bool HasScene(const std::string& name) const;
    // "" when no scene has that index.
    std::string SceneNameAt(int index) const;
    AsyncOperation LoadSceneAsync(const std::string& name);
    AsyncOperation LoadSceneAsync(int index);
    void LoadScene(const std::string& name);
    void LoadScene(int index);
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneIndex() const { return activeSceneIndex_; }
    // Called after a load completed, with the new scene's name and index. Returns an id for
    // RemoveSceneLoadedListener.
    int OnSceneLoaded(std::function<void(const std::string& name, int index)> listener);
    void RemoveSceneLoadedListener(int id);
    // Frames from a LoadSceneAsync request to its completion; 4 by default (minimum 1).
    void SetSceneLoadFrames(int frames);

    // Builds: while one is open, AddComponent defers Awake/OnEnable until the outermost build
    // closes. Scene builders and templates run inside one.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    // Every live object in creation order (destroyed slots are skipped).
    std::vector<GameObject*> objects() const;
    std::size_t objectCount() const { return liveObjects_; }

    // Per-engine state of a model, created on first use, destroyed with the engine after its
    // objects.
    template <class T>
    T& Service() {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end())
            it = services_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }

    // Internals shared with the other host files.
    TweenSystem& tweens() { return *tweens_; }
    ResourceStore& resources() { return *resources_; }
    InvokeSystem& invokes() { return *invokes_; }
    const std::vector<Component*>& componentRegistry() const { return components_; }
    // Object slots in creation order; null for destroyed objects until the end of the frame.
    const std::vector<std::unique_ptr<GameObject>>& objectSlots() const { return objects_; }

private:
    // OnApplicationPause(paused()) when the pause state differs from `was`.
    void NotifyPause(bool was);

    friend class GameObject;
    friend class Component;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);
    friend void DestroyImmediate(GameObject*);
    friend void DestroyImmediate(Component*);
    struct SceneEntry {
        std::string name;
        int index;
        std::function<void()> builder;
    };
    struct PendingLoad;

    GameObject* NewObject(std::string name, GameObject* parent);
    void RegisterComponent(Component* c);
    void AwakeAndEnable(Component* c);
    void ActivationChanged(GameObject* go);
    void Reconcile(Component* c);
    void DestroyComponentHooks(Component* c);
    void MarkForDestroy(GameObject* go);
    void MarkForDestroy(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyNow(Component* c);
    void DestroyMarked();
    void Compact();
    void AdvanceSceneLoads();
    void CompleteLoad(PendingLoad& load);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    const SceneEntry* FindScene(const std::string& name) const;
    const SceneEntry* FindScene(int index) const;

    std::unique_ptr<Backend> backend_;
    Engine* previous_ = nullptr;
    Clock clock_;
    double fixedStep_ = 1.0 / 60.0;

    std::unique_ptr<InputEvents> inputEvents_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<DrawList> drawList_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<ResourceStore> resources_;
    std::unique_ptr<InvokeSystem> invokes_;

    // Objects and components in creation order; destroyed slots are null until compaction.
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Beside components_, slot for slot: kSlotEnabled while the component is enabled (its
    // OnEnable ran and its OnDisable has not), kSlotStarted once its Start ran. The frame's Start,
    // Update and LateUpdate passes read this dense array and touch only the components they call,
    // so a screen's inactive pop-ups cost them nothing but a byte each.
    static constexpr std::uint8_t kSlotEnabled = 1;
    static constexpr std::uint8_t kSlotStarted = 2;
    std::vector<std::uint8_t> slots_;
    std::size_t unstarted_ = 0;  // slots that are enabled and not started: Start has work
    void SetSlot(std::size_t index, std::uint8_t value);
    void UpdateSlot(const Component* c);
    std::size_t liveObjects_ = 0;
    bool needsCompaction_ = false;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;

    std::vector<SceneEntry> scenes_;
    std::vector<std::unique_ptr<PendingLoad>> loads_;
    std::vector<std::pair<int, std::function<void(const std::string&, int)>>> sceneLoadedListeners_;
    int nextListenerId_ = 1;
    int sceneLoadFrames_ = 4;
    std::string activeSceneName_;
    int activeSceneIndex_ = -1;
    int sceneSerial_ = 0;

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
    bool platformPaused_ = false;
    bool covered_ = false;
    bool inFrame_ = false;
    bool holding_ = false;
    Handle<GameObject> holdKeeper_;
};

// Opens a build for its lifetime on the current engine (see Engine::BeginBuild).
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Engine* engine_;
};

}  // namespace host
