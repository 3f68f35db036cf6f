/*
 * Runs a game frame by frame and manages the lifetime of its objects, components and scenes. Step
 * drives everything in a fixed order: clock, scene loads, Start and Update, routines, LateUpdate,
 * drawing, then destruction. Each registered component has a state byte in slots_ at the same
 * index as in components_, and the enable and destroy paths keep the two in step. Destruction
 * leaves null slots, so indices hold until Compact closes the gaps at the end of the frame. Hooks
 * may re-enter the engine, so flags are set before a hook runs and handles are checked after it.
 */
#include "host/engine.hpp"
#include "host/crash_report.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "host/engine_hooks.hpp"
#include "host/input.hpp"
#include "host/replay.hpp"
#include "host/invoke_system.hpp"
#include "host/log.hpp"
#include "host/quit_signals.hpp"
#include "host/null_backend.hpp"
#include "host/render/draw_list.hpp"
#include "host/resource_store.hpp"
#include "host/tween_system.hpp"

namespace host {

namespace detail {
// Shared through a shared_ptr by the queued load and the AsyncOperation handed to the caller, so
// either side can go first. Progress is a fraction that becomes 1 on completion.
struct AsyncState {
    float progress = 0.0f;
    bool done = false;
    // Filled only when the requested scene is not registered; done is then already true, since
    // nothing gets queued.
    std::string error;
};
}  // namespace detail

// One entry of the load queue. It holds its own copy of the scene entry, so registering scenes
// again while it waits does not change what it builds.
struct Engine::PendingLoad {
    std::shared_ptr<detail::AsyncState> op;
    SceneEntry scene;
    int framesElapsed = 0;
    // Completes the load as soon as it is at the head of the queue, whatever the configured number
    // of load frames.
    bool immediate = false;
};

namespace {

// The engine that Current() returns. Constructor, destructor and Step switch it, so code called
// from hooks finds the engine that is calling it.
Engine* g_current = nullptr;

// Runs one hook of a component; an exception is logged and does not stop the frame.
template <class F>
void Guarded(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        // The report names the hook and the object; "?" stands in when there is no component or it
        // has no object.
        CrashReports::ReportUnhandled(std::string(hook) + " of " +
                                      (c && c->gameObject() ? c->gameObject()->name() : std::string("?")) +
                                      " failed: " + e.what());
    }
}

}  // namespace

// A null backend is replaced by a NullBackend, so backend_ can be dereferenced without a check.
// previous_ takes the old current engine before the body overwrites it, which lets engines nest.
Engine::Engine(std::unique_ptr<Backend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullBackend>()), previous_(g_current),
      inputEvents_(std::make_unique<InputEvents>()), input_(std::make_unique<InputState>()),
      drawList_(std::make_unique<DrawList>()), routines_(std::make_unique<RoutineRunner>()),
      tweens_(std::make_unique<TweenSystem>()), resources_(std::make_unique<ResourceStore>()),
      invokes_(std::make_unique<InvokeSystem>()) {
    g_current = this;
}

// Makes this engine current while it tears down, because OnDestroy hooks may call
// Engine::Current(). The hooks::Shutdown call comes first, while the objects still exist.
Engine::~Engine() {
    Engine* outer = g_current;
    g_current = this;
    hooks::Shutdown(*this);
    routines_->StopAll();
    // Destroy what is left, roots in creation order; OnDestroy may create or destroy more.
    for (int pass = 0; pass < 8 && liveObjects_ > 0; ++pass) {
        // Handles rather than pointers: destroying one root can run hooks that destroy another
        // root in this list.
        std::vector<Handle<GameObject>> roots;
        for (const auto& o : objects_)
            if (o && !o->parent_) roots.push_back(o->handle());
        for (auto& h : roots)
            if (GameObject* go = h.get()) DestroyNow(go);
    }
    // A second stop, for routines that OnDestroy hooks started after the first one.
    routines_->StopAll();
    tweens_->Clear();
    invokes_->Clear();
    // Services go after the destruction passes, so an OnDestroy hook can still use them.
    services_.clear();
    objects_.clear();
    slots_.clear();
    unstarted_ = 0;
    // If this engine was the current one, the engine before it returns; if another one was
    // current, that one stays.
    g_current = (outer == this) ? previous_ : outer;
}

Engine* Engine::Current() { return g_current; }

Engine& Engine::Require(const char* what) {
    if (!g_current) throw std::logic_error(std::string(what) + ": no engine is running");
    return *g_current;
}

// Zero, negative and NaN values fail the comparison and leave the old step in place.
void Engine::SetFixedStep(double seconds) {
    if (seconds > 0.0) fixedStep_ = seconds;
}

void Engine::Step() {
    Engine* outer = g_current;
    g_current = this;
    inFrame_ = true;

    // 1. Clock and input.
    double dt = backend_->FrameSeconds().value_or(fixedStep_);
    // A replay in playback runs each frame with the time the recorded frame took.
    if (replay::Player::Active()) dt = replay::Player::FrameSeconds(clock_.frameCount + 1);
    // Written as a negation so that NaN is caught as well as negative times; both become a frame
    // of zero length.
    if (!(dt >= 0.0)) dt = 0.0;
    // Raised only after the replay lookup, which is why that call asks for frameCount + 1. The
    // first frame has number 1.
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = dt;
    clock_.unscaledTime += dt;
    // A hold stops scaled time without touching timeScale. With dt 0.02 and timeScale 0.5 the
    // scaled step is 0.01, and 0 during a hold; unscaled time advances by 0.02 either way.
    clock_.deltaTime = holding_ ? 0.0 : dt * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    // hook for the render/UI model: input of this frame
    hooks::ReadInput(*this);
    // A quit signal (host/quit_signals.hpp) quits as the platform's quit does.
    if (quit_signals::Received() != 0) RequestQuit();

    // 2. Scene loads.
    AdvanceSceneLoads();
    // hook for the render/UI model: UI hit testing and pointer delivery
    hooks::DispatchInput(*this);

    // 3. Start, Update.
    RunStarts();
    // Runs after RunStarts, so a component started in this frame also gets its first Update in it.
    RunUpdates();

    // 4. Routines.
    routines_->ResumeDue();

    // 5. Delayed calls, tweens, LateUpdate.
    invokes_->RunDue();
    tweens_->Advance();
    RunLateUpdates();

    // 6. Draw, audio, end of frame, destruction.
    drawList_->Clear();
    // hook for the render/UI model: build the draw list
    hooks::BuildDrawList(*this, *drawList_);
    backend_->Present(*drawList_);
    // hook for the render/UI model: audio
    hooks::AdvanceAudio(*this);
    routines_->ResumeEndOfFrame();
    // Objects marked during the frame stay alive through drawing and the end-of-frame routines,
    // and go here. Compact must follow, since it removes the null slots this leaves.
    DestroyMarked();
    Compact();
    // A request made anywhere in the frame waits until here, so the frame is always finished
    // before OnApplicationQuit runs.
    if (quitRequested_ && !hasQuit_) Quit();

    inFrame_ = false;
    // Hands the current engine back to whoever had it; with no engine current before, this one
    // stays current.
    g_current = outer ? outer : this;
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

// Measures unscaled time, so a hold or a timeScale of 0 does not prolong it. Whole frames only:
// 0.02 s on a 1/60 step takes two frames.
void Engine::StepSeconds(double seconds) {
    if (seconds <= 0.0) return;
    const double start = clock_.unscaledTime;
    // A small tolerance so that 0.5 s on a 1/60 step is exactly 30 frames.
    while (clock_.unscaledTime - start < seconds - 1e-9) Step();
}

// ---- objects ----------------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name, GameObject* parent) {
    if (parent && parent->engine_ != this) throw std::logic_error("GameObject::Create: parent of another engine");
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    // The index is read before the push, so it is the slot the object is about to take. DestroyNow
    // and Compact rely on it matching.
    go->registryIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++liveObjects_;
    // A child belongs to the scene of its parent, which may be older than the active one; a root
    // takes the current serial.
    go->sceneSerial_ = parent ? parent->sceneSerial_ : sceneSerial_;
    if (parent) {
        go->parent_ = parent;
        parent->children_.push_back(go);
        go->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return go;
}

// Adds to components_ and slots_ together, as they must keep equal length. Outside a build the
// hooks run before this returns; inside one they wait for EndBuild.
void Engine::RegisterComponent(Component* c) {
    c->registryIndex_ = components_.size();
    components_.push_back(c);
    slots_.push_back(0);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else {
        AwakeAndEnable(c);
    }
}

void Engine::AwakeAndEnable(Component* c) {
    if (c->awoken_ || c->destroyed_) return;
    Handle<Component> h(c);
    // Set before the hook, so a nested call for the same component returns at once and Awake runs
    // a single time.
    c->awoken_ = true;
    Guarded(c, "Awake", [c] { c->Awake(); });
    // Awake may have destroyed its own component; c must not be touched again in that case.
    if (!h) return;
    Reconcile(c);
}

// Brings OnEnable/OnDisable in line with the component's current state. Safe against hooks
// that change the state again: each call only closes the gap it sees.
void Engine::Reconcile(Component* c) {
    const bool want = c->awoken_ && !c->destroyed_ && c->enabled_ && c->gameObject_->activeInHierarchy_;
    if (want == c->enableCalled_) return;
    // Recorded before the hook runs. If OnEnable disables its own component, the nested call sees
    // an open gap and calls OnDisable; without this it would see none.
    c->enableCalled_ = want;
    UpdateSlot(c);
    if (want) {
        Guarded(c, "OnEnable", [c] { c->OnEnable(); });
    } else {
        routines_->StopOwnedBy(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

// Recomputes the active state of go and its subtree, then lets Reconcile call the hooks. A hook
// therefore sees the final state of the whole subtree, not a half-updated one.
void Engine::ActivationChanged(GameObject* go) {
    const bool now = go->activeSelf_ && (!go->parent_ || go->parent_->activeInHierarchy_);
    if (now == go->activeInHierarchy_) return;
    // Set the state of the whole affected subtree first, then call the hooks parents first.
    std::vector<Handle<GameObject>> affected;
    std::vector<GameObject*> stack{go};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const bool state = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
        // Nothing below an unchanged object can change either. When a parent is switched on, a
        // child that is itself switched off stays inactive, and its branch is skipped.
        if (state == o->activeInHierarchy_) continue;
        o->activeInHierarchy_ = state;
        affected.push_back(o->handle());
        // Pushed in reverse because the stack pops the last entry first; children are then visited
        // in their list order.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    for (auto& h : affected) {
        GameObject* o = h.get();
        if (!o) continue;
        // A copy of the component list, as the hooks may add or remove components on this object
        // during the loop.
        std::vector<Handle<Component>> comps;
        comps.reserve(o->components_.size());
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& ch : comps)
            if (Component* c = ch.get()) Reconcile(c);
    }
}

// Only queues the object; DestroyMarked does the work at the end of the frame. The flag keeps a
// second request from queueing it twice.
void Engine::MarkForDestroy(GameObject* go) {
    if (go->destroyRequested_ || go->destroyed_) return;
    go->destroyRequested_ = true;
    destroyQueue_.push_back(go->handle());
}

void Engine::MarkForDestroy(Component* c) {
    if (c->destroyRequested_ || c->destroyed_) return;
    c->destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(c);
}

// Runs the closing hooks without freeing anything: OnDisable if the component is enabled, then
// OnDestroy if it was ever awoken. Both DestroyNow overloads use it and remove the component
// afterwards.
void Engine::DestroyComponentHooks(Component* c) {
    if (c->destroyed_) return;
    Handle<Component> h(c);
    if (c->enableCalled_) {
        // Cleared before OnDisable, so a nested destroy or Reconcile does not call that hook a
        // second time.
        c->enableCalled_ = false;
        UpdateSlot(c);
        routines_->StopOwnedBy(c);
        Guarded(c, "OnDisable", [c] { c->OnDisable(); });
        if (!h) return;
    }
    // From here a nested destroy returns early and Reconcile can no longer enable the component,
    // even if OnDestroy tries to.
    c->destroyed_ = true;
    routines_->StopOwnedBy(c);
    invokes_->Cancel(c);
    if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
    if (!h) return;
    // Routines or delayed calls started by OnDestroy die with it.
    routines_->StopOwnedBy(c);
    invokes_->Cancel(c);
}

void Engine::DestroyNow(Component* c) {
    if (c->destroyed_) return;
    Handle<Component> h(c);
    DestroyComponentHooks(c);
    if (!h) return;
    GameObject* go = c->gameObject_;
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        // The slot is emptied, not erased: a pass may be iterating by index right now, and erasing
        // would shift the components behind it.
        components_[c->registryIndex_] = nullptr;
        SetSlot(c->registryIndex_, 0);
        needsCompaction_ = true;
    }
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    go->lookups_.clear();
    // Must come last, as the erased entry owns the component and c is gone after it.
    if (it != list.end()) list.erase(it);
}

// Destroys the whole subtree: children first, then the hooks of this object's components, then its
// registry entries, and last the object itself.
void Engine::DestroyNow(GameObject* go) {
    if (go->destroyed_) return;
    Handle<GameObject> h = go->handle();
    // Set first, so a hook that destroys the same object again returns at once instead of
    // recursing.
    go->destroyed_ = true;
    go->destroyRequested_ = true;
    // Children first.
    std::vector<Handle<GameObject>> kids;
    // Copied because each destroyed child removes itself from children_, which would upset a loop
    // over the live list.
    kids.reserve(go->children_.size());
    for (GameObject* k : go->children_) kids.push_back(k->handle());
    for (auto& k : kids)
        if (GameObject* child = k.get()) DestroyNow(child);
    if (!h) return;
    std::vector<Handle<Component>> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& ch : comps)
        if (Component* c = ch.get()) DestroyComponentHooks(c);
    if (!h) return;
    // Children created by the hooks above go too.
    while (!go->children_.empty()) {
        GameObject* child = go->children_.back();
        if (child->destroyed_) {
            go->children_.pop_back();  // already gone from the registry; unlink only
            continue;
        }
        DestroyNow(child);
    }
    for (auto& c : go->components_) {
        // The registry holds plain pointers, so these slots have to be emptied before the object
        // and its components are freed.
        if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c.get()) {
            components_[c->registryIndex_] = nullptr;
            SetSlot(c->registryIndex_, 0);
        }
    }
    if (go->parent_) {
        auto& siblings = go->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), go), siblings.end());
        go->parent_ = nullptr;
    }
    needsCompaction_ = true;
    --liveObjects_;
    // Ownership moves out first, so the registry slot is already null while the object's
    // destructor runs.
    std::unique_ptr<GameObject> owned = std::move(objects_[go->registryIndex_]);
    owned.reset();
}

void Engine::DestroyMarked() {
    // Destruction hooks may mark more; keep going until the queues are empty.
    for (int pass = 0; pass < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++pass) {
        // The queue is taken over into a local one, so hooks can mark more without disturbing this
        // loop. Those entries wait for the next pass, and whatever is left after 16 passes waits
        // for the next frame.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : comps)
            if (Component* c = h.get()) DestroyNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objs)
            if (GameObject* go = h.get()) DestroyNow(go);
    }
}

// Closes the gaps while keeping creation order and rewrites each registryIndex_. For example [A,
// null, B] becomes [A, B] and B's index goes from 2 to 1. It must not run during an index-based
// pass, which would then skip or repeat components.
void Engine::Compact() {
    if (!needsCompaction_) return;
    needsCompaction_ = false;
    std::size_t w = 0;
    for (std::size_t r = 0; r < components_.size(); ++r) {
        if (!components_[r]) continue;
        components_[r]->registryIndex_ = w;
        // The state byte moves with its component; otherwise the passes would read the state of
        // another one.
        slots_[w] = slots_[r];
        components_[w++] = components_[r];
    }
    components_.resize(w);
    slots_.resize(w);
    w = 0;
    for (std::size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        objects_[r]->registryIndex_ = w;
        if (w != r) objects_[w] = std::move(objects_[r]);
        ++w;
    }
    objects_.resize(w);
}

std::vector<GameObject*> Engine::objects() const {
    std::vector<GameObject*> out;
    out.reserve(liveObjects_);
    for (const auto& o : objects_)
        if (o) out.push_back(o.get());
    return out;
}

// ---- frame steps ------------------------------------------------------------------------

void Engine::SetSlot(std::size_t index, std::uint8_t value) {
    if (slots_[index] == kSlotEnabled) --unstarted_;
    slots_[index] = value;
    if (value == kSlotEnabled) ++unstarted_;
}

// Rebuilds the byte from the component's flags: 1 enabled but not started, 3 enabled and started,
// 2 started but now disabled. Since the started bit survives a disable, enabling again gives 3 and
// Start does not run twice.
void Engine::UpdateSlot(const Component* c) {
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c)
        SetSlot(c->registryIndex_,
                static_cast<std::uint8_t>((c->enableCalled_ ? kSlotEnabled : 0) | (c->started_ ? kSlotStarted : 0)));
}

// The three passes go over the components in registry (creation) order, but read a component
// only when its slot says the pass calls it; a component enabled, disabled or destroyed by an
// earlier hook of the same pass is seen as it is at its turn.
void Engine::RunStarts() {
    // Skips the scan when no enabled component waits for its Start, which the count kept by
    // SetSlot tells.
    if (unstarted_ == 0) return;
    // The size is fixed on entry, so components added by a Start hook are left for the next frame.
    // Access goes by index because such additions may reallocate both vectors.
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (slots_[i] != kSlotEnabled) continue;
        Component* c = components_[i];
        if (!c || c->started_ || !c->enableCalled_) continue;
        // Left unstarted, so the component still gets its Start in the first pass after the hold
        // ends.
        if (holding_ && !RunsDuringHold(c->gameObject_)) continue;
        // Marked before the call, so a Start that throws is reported once and not tried again.
        c->started_ = true;
        SetSlot(i, kSlotEnabled | kSlotStarted);
        Guarded(c, "Start", [c] { c->Start(); });
    }
}

void Engine::RunUpdates() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Only the value 3 passes. A component created in this Update pass, or enabled but never
        // started, is therefore not updated before its Start.
        if (slots_[i] != (kSlotEnabled | kSlotStarted)) continue;
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enableCalled_) continue;
        if (holding_ && !RunsDuringHold(c->gameObject_)) continue;
        Guarded(c, "Update", [c] { c->Update(); });
    }
}

void Engine::RunLateUpdates() {
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (slots_[i] != (kSlotEnabled | kSlotStarted)) continue;
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enableCalled_) continue;
        if (holding_ && !RunsDuringHold(c->gameObject_)) continue;
        Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

void Engine::Quit() {
    if (hasQuit_) return;
    // Set before the hooks, so an OnApplicationQuit that calls Quit again does not start a second
    // round.
    hasQuit_ = true;
    quitRequested_ = true;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->awoken_ || c->destroyed_ || !c->gameObject_->activeInHierarchy_) continue;
        Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
}

// Replaces an earlier keeper. With a null keepRunning no object runs until ReleaseHold.
void Engine::HoldScenes(GameObject* keepRunning) {
    holding_ = true;
    holdKeeper_ = Handle<GameObject>(keepRunning);
}

void Engine::ReleaseHold() {
    holding_ = false;
    holdKeeper_.reset();
}

bool Engine::RunsDuringHold(const GameObject* object) const {
    if (!holding_) return true;
    // Held by handle, so a keeper that was destroyed reads as null; the loop is then skipped and
    // nothing counts as kept.
    const GameObject* keeper = holdKeeper_.get();
    for (const GameObject* o = object; o && keeper; o = o->parent())
        if (o == keeper) return true;
    return false;
}

void Engine::SetPaused(bool paused) {
    // Takes the combined state before the change. If the app is already covered, pausing it goes
    // from true to true and NotifyPause stays silent.
    const bool was = this->paused();
    platformPaused_ = paused;
    NotifyPause(was);
}

void Engine::SetCovered(bool covered) {
    const bool was = paused();
    covered_ = covered;
    NotifyPause(was);
}

void Engine::NotifyPause(bool was) {
    const bool paused = this->paused();
    if (paused == was) return;
    const std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->awoken_ || c->destroyed_ || !c->gameObject_->activeInHierarchy_) continue;
        Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

// ---- builds -----------------------------------------------------------------------------

void Engine::BeginBuild() { ++buildDepth_; }

// Only the outermost close runs the deferred hooks: at depth 2 the first call just lowers it to 1.
// A call without an open build is ignored.
void Engine::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // Components added by these Awakes run at once (the build is closed).
    std::vector<Component*> pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // An Awake of one component may destroy another that is still waiting, so each is looked up by
    // handle at its turn.
    std::vector<Handle<Component>> handles;
    handles.reserve(pending.size());
    for (Component* c : pending) handles.emplace_back(c);
    for (auto& h : handles)
        if (Component* c = h.get()) AwakeAndEnable(c);
}

// Remembers the engine, so the destructor closes the build on the same one even if the current
// engine has changed. Without an engine both ends do nothing.
BuildScope::BuildScope() : engine_(Engine::Current()) {
    if (engine_) engine_->BeginBuild();
}

BuildScope::~BuildScope() {
    if (engine_) engine_->EndBuild();
}

// ---- scenes -----------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, int index, std::function<void()> builder) {
    // Removes every entry that shares the name or the index, which keeps both unique. With A at 0
    // and B at 1, registering B at 0 drops both old entries.
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [&](const SceneEntry& e) { return e.name == name || e.index == index; }),
                  scenes_.end());
    scenes_.push_back({std::move(name), index, std::move(builder)});
}

const Engine::SceneEntry* Engine::FindScene(const std::string& name) const {
    for (const auto& e : scenes_)
        if (e.name == name) return &e;
    return nullptr;
}

const Engine::SceneEntry* Engine::FindScene(int index) const {
    for (const auto& e : scenes_)
        if (e.index == index) return &e;
    return nullptr;
}

bool Engine::HasScene(const std::string& name) const { return FindScene(name) != nullptr; }

std::string Engine::SceneNameAt(int index) const {
    const SceneEntry* e = FindScene(index);
    return e ? e->name : std::string();
}

// The minimum of 1 also keeps the divisor in AdvanceSceneLoads above zero.
void Engine::SetSceneLoadFrames(int frames) { sceneLoadFrames_ = std::max(1, frames); }

// Only queues the load; the work happens in AdvanceSceneLoads during a later step. An unknown name
// gives an operation that is already done and carries the error.
AsyncOperation Engine::LoadSceneAsync(const std::string& name) {
    const SceneEntry* e = FindScene(name);
    auto op = std::make_shared<detail::AsyncState>();
    if (!e) {
        op->done = true;
        op->error = "Scene '" + name + "' is not registered";
        Log::Error(op->error);
        return AsyncOperation(op);
    }
    auto load = std::make_unique<PendingLoad>();
    load->op = op;
    load->scene = *e;
    loads_.push_back(std::move(load));
    return AsyncOperation(op);
}

AsyncOperation Engine::LoadSceneAsync(int index) {
    const SceneEntry* e = FindScene(index);
    if (!e) {
        auto op = std::make_shared<detail::AsyncState>();
        op->done = true;
        op->error = "No scene is registered at index " + std::to_string(index);
        Log::Error(op->error);
        return AsyncOperation(op);
    }
    return LoadSceneAsync(e->name);
}

void Engine::LoadScene(const std::string& name) {
    AsyncOperation op = LoadSceneAsync(name);
    if (!op.error().empty()) return;
    // The entry just queued is the last one. The load still waits for the scene step of a frame,
    // so the calling hook finishes in the old scene, and loads queued earlier go first.
    loads_.back()->immediate = true;
}

void Engine::LoadScene(int index) {
    const SceneEntry* e = FindScene(index);
    if (!e) {
        Log::Error("No scene is registered at index " + std::to_string(index));
        return;
    }
    LoadScene(e->name);
}

int Engine::OnSceneLoaded(std::function<void(const std::string&, int)> listener) {
    const int id = nextListenerId_++;
    sceneLoadedListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
    auto& l = sceneLoadedListeners_;
    l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

// Only the head of the queue moves, so loads complete in request order and at most one per frame.
// With 4 load frames the progress reads 0.25, 0.5 and 0.75, and the fourth step completes it.
void Engine::AdvanceSceneLoads() {
    if (loads_.empty()) return;
    PendingLoad& head = *loads_.front();
    head.framesElapsed += 1;
    if (head.immediate || head.framesElapsed >= sceneLoadFrames_) {
        // Taken out of the queue before it completes, because the builder, hooks and listeners may
        // request further loads and change loads_.
        std::unique_ptr<PendingLoad> load = std::move(loads_.front());
        loads_.erase(loads_.begin());
        CompleteLoad(*load);
        return;
    }
    head.op->progress = static_cast<float>(head.framesElapsed) / static_cast<float>(sceneLoadFrames_);
}

void Engine::CompleteLoad(PendingLoad& load) {
    // The old scene goes: every root that does not survive loads, with its children.
    for (int pass = 0; pass < 4; ++pass) {
        // Repeated up to four times, since OnDestroy hooks may create new roots that also have to
        // go.
        std::vector<Handle<GameObject>> doomed;
        for (const auto& o : objects_)
            if (o && !o->parent_ && !o->survives_ && !o->destroyed_) doomed.push_back(o->handle());
        if (doomed.empty()) break;
        for (auto& h : doomed)
            if (GameObject* go = h.get()) DestroyNow(go);
    }
    // Raised after the old objects are gone and before the builder runs, so new roots carry the
    // new scene's serial.
    ++sceneSerial_;
    activeSceneName_ = load.scene.name;
    activeSceneIndex_ = load.scene.index;
    if (load.scene.builder) {
        // Closes at the end of this block, so the deferred Awake and OnEnable hooks run once the
        // builder is through, yet before the operation reports done and the listeners are called.
        BuildScope build;
        try {
            load.scene.builder();
        } catch (const std::exception& e) {
            CrashReports::ReportUnhandled("Building scene '" + load.scene.name + "' failed: " + e.what());
        }
    }
    load.op->progress = 1.0f;
    load.op->done = true;
    // A copy, so listeners can add or remove listeners during the loop; such changes count from
    // the next load on.
    auto listeners = sceneLoadedListeners_;
    for (auto& [id, fn] : listeners)
        if (fn) fn(load.scene.name, load.scene.index);
}

float AsyncOperation::progress() const { return state_ ? state_->progress : 0.0f; }
bool AsyncOperation::isDone() const { return state_ && state_->done; }
const std::string& AsyncOperation::error() const {
    // The accessor returns a reference, so an operation without state needs a string that outlives
    // the call.
    static const std::string none;
    return state_ ? state_->error : none;
}

// The free loading functions need a current engine and throw std::logic_error without one, whereas
// the active scene queries below fall back to an empty name and -1.
AsyncOperation LoadSceneAsync(const std::string& name) {
    return Engine::Require("LoadSceneAsync").LoadSceneAsync(name);
}
AsyncOperation LoadSceneAsync(int index) { return Engine::Require("LoadSceneAsync").LoadSceneAsync(index); }
void LoadScene(const std::string& name) { Engine::Require("LoadScene").LoadScene(name); }
void LoadScene(int index) { Engine::Require("LoadScene").LoadScene(index); }
const std::string& ActiveSceneName() {
    static const std::string none;
    Engine* e = Engine::Current();
    return e ? e->activeSceneName() : none;
}
int ActiveSceneIndex() {
    Engine* e = Engine::Current();
    return e ? e->activeSceneIndex() : -1;
}

// ---- destruction and finding ------------------------------------------------------------

void Destroy(GameObject* object) {
    // Goes to the engine that owns the object, which need not be the current one. The object stays
    // usable until the end of the frame.
    if (object) object->engine().MarkForDestroy(object);
}
void Destroy(Component* component) {
    if (component && component->gameObject()) component->gameObject()->engine().MarkForDestroy(component);
}
void DestroyImmediate(GameObject* object) {
    // Runs the hooks and frees the object before returning, so the caller's pointer is invalid
    // afterwards.
    if (object) object->engine().DestroyNow(object);
}
void DestroyImmediate(Component* component) {
    if (component && component->gameObject()) component->gameObject()->engine().DestroyNow(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->DontDestroyOnLoad();
}

namespace {

// Keeps empty parts: "/a/b" gives "", "a", "b", and "a/" gives "a", "". The views point into path,
// which has to outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// A plain name matches at any depth, first in creation order. A name with a slash has to start at
// a root and is followed child by child. Templates are skipped as starting points.
GameObject* FindByName(std::string_view name, bool includeInactive) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (name.find('/') != std::string_view::npos) {
        auto parts = SplitPath(name);
        std::size_t first = 0;
        if (!parts.empty() && parts[0].empty()) first = 1;  // "/root/child": from the root
        if (first >= parts.size()) return nullptr;
        for (const auto& o : e->objectSlots()) {
            if (!o || o->parent() || o->isTemplate() || o->name() != parts[first]) continue;
            if (!includeInactive && !o->activeInHierarchy()) continue;
            GameObject* cur = o.get();
            // A missing child ends the walk with null, and the outer loop then tries the next root
            // of the same name.
            for (std::size_t i = first + 1; cur && i < parts.size(); ++i) cur = cur->FindChild(parts[i]);
            // The root's state was checked above, but the object at the end of the path may be
            // inactive itself.
            if (cur && (includeInactive || cur->activeInHierarchy())) return cur;
        }
        return nullptr;
    }
    for (const auto& o : e->objectSlots()) {
        if (!o || o->isTemplate() || o->name() != name) continue;
        if (!includeInactive && !o->activeInHierarchy()) continue;
        return o.get();
    }
    return nullptr;
}

}  // namespace

GameObject* Find(std::string_view name) { return FindByName(name, false); }
GameObject* FindIncludingInactive(std::string_view name) { return FindByName(name, true); }

GameObject* FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    for (const auto& o : e->objectSlots())
        if (o && !o->isTemplate() && o->activeInHierarchy() && o->tag() == tag) return o.get();
    return nullptr;
}

// Collects in creation order; like FindWithTag it leaves out inactive objects and templates.
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    for (const auto& o : e->objectSlots())
        if (o && !o->isTemplate() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

namespace detail {
// Refers to the live registry, so callers must expect null entries until the next compaction and
// must not keep the reference beyond the engine.
const std::vector<Component*>& ComponentRegistry() {
    static const std::vector<Component*> none;
    Engine* e = Engine::Current();
    return e ? e->componentRegistry() : none;
}
}  // namespace detail

}  // namespace host
