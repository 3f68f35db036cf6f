/*
 * Turns the current engine's live components into one frame's draw list. Renderers enter a shared
 * registry when constructed and leave it when destroyed, so BuildWorld can walk that list, drop
 * the ones not to be shown, sort the rest and let each draw itself through the main camera's view.
 * BuildDrawList sets the background first and adds the canvases after the world.
 */
#include "host/render/render_model.hpp"

#include <algorithm>
#include <vector>

#include "host/engine.hpp"
#include "host/render/camera.hpp"
#include "host/render/draw_list.hpp"
#include "host/render/render_registry.hpp"
#include "host/render/renderer.hpp"
#include "host/render/sorting_layers.hpp"
#include "host/ui/canvas_renderer.hpp"

namespace host {

namespace {
struct RenderRegistryHolder {
    std::shared_ptr<RenderRegistry> registry = std::make_shared<RenderRegistry>();
};
}  // namespace

std::shared_ptr<RenderRegistry> CurrentRenderRegistry() {
    Engine* e = Engine::Current();
    return e ? e->Service<RenderRegistryHolder>().registry : nullptr;
}

// A renderer constructed while no engine is current joins no registry, so BuildWorld never meets
// it.
Renderer::Renderer() : registry_(CurrentRenderRegistry()) {
    if (registry_) registry_->renderers.push_back(this);
}

// Leaves the registry it joined, which need not be that of the engine current now.
Renderer::~Renderer() {
    if (registry_) RenderRegistry::Remove(registry_->renderers, this);
}

// The parent's matrix stands on the left, so a point passes through the child's own transform
// first. A child at x 3 under a root at x 10 with scale 2 lands at 10 + 2 * 3 = 16.
Affine2 WorldMatrix(const GameObject& object) {
    const Transform& t = object.transform();
    Vec3 p = t.localPosition(), e = t.localEulerAngles(), s = t.localScale();
    Affine2 local = Affine2::TRS({p.x, p.y}, e.z, {s.x, s.y});
    return object.parent() ? WorldMatrix(*object.parent()) * local : local;
}

bool IsHiddenTemplate(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o->isTemplate()) return true;
    return false;
}

namespace {

struct Entry {
    int layer;
    int order;
    float depth;
    std::size_t sequence;  // creation order
    const Renderer* renderer;
};

// Scratch kept between frames so a frame allocates nothing once warmed up.
struct WorldScratch {
    std::vector<Entry> entries;
};

}  // namespace

void BuildWorld(Engine& engine, DrawList& list) {
    Camera* camera = Camera::main();
    if (!camera) return;
    WorldView view = camera->view();
    auto& entries = engine.Service<WorldScratch>().entries;
    entries.clear();
    auto registry = CurrentRenderRegistry();
    if (!registry) return;
    const auto& renderers = registry->renderers;
    // Neighbouring renderers mostly share a layer: its position is looked up once per run of them.
    const std::string* lastLayer = nullptr;
    int lastIndex = 0;
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        const Renderer* r = renderers[i];
        // The object is tested first because IsHiddenTemplate takes it by reference.
        if (!r->gameObject() || !r->isActiveAndEnabled() || IsHiddenTemplate(*r->gameObject())) continue;
        const std::string& layer = r->sortingLayerName();
        if (!lastLayer || layer != *lastLayer) {
            lastIndex = SortingLayers::DrawIndex(layer);
            lastLayer = &layer;
        }
        entries.push_back({lastIndex, r->sortingOrder(), r->transform().position().z, i, r});
    }
    // std::sort does not keep equal elements in order, so the sequence breaks the last ties and
    // overlapping renderers keep the same order from frame to frame.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        return a.sequence < b.sequence;
    });
    for (const Entry& e : entries) e.renderer->Render(list, view);
}

// Without a main camera the clear colour is left as it was and no world is drawn, but the canvases
// still are.
void BuildDrawList(Engine& engine, DrawList& list) {
    if (Camera* camera = Camera::main()) list.clearColor = camera->backgroundColor();
    BuildWorld(engine, list);
    BuildCanvases(engine, list);
}

}  // namespace host
