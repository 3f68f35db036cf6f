/*
 * Builds one canvas on demand and hands out the same one until it is gone, when the next Get
 * builds another. Its handle is shared by Get and Existing.
 */
#include "dialogs/persistent_canvas.hpp"

#include "dialogs/hud.hpp"
#include "dialogs/super_image.hpp"
#include "dialogs/ui_kit.hpp"
#include "framework/dont_destroy.hpp"
#include "host/game_object.hpp"

namespace dialogs {
namespace {
host::Handle<PersistentCanvas> g_canvas;
}

PersistentCanvas* PersistentCanvas::Get() {
    if (PersistentCanvas* canvas = g_canvas.get()) return canvas;
    host::GameObject* root = ui_kit::Canvas(kName, kSortingOrder);
    root->AddComponent<Kelvra::Core::DontDestroy>();
    auto* canvas = root->AddComponent<PersistentCanvas>();
    // Runs before g_canvas is set, so nothing called from Build may call Get: it would start a
    // second canvas.
    canvas->Build();
    g_canvas = host::Handle<PersistentCanvas>(canvas);
    return canvas;
}

PersistentCanvas* PersistentCanvas::Existing() { return g_canvas.get(); }

host::GameObject* PersistentCanvas::Root() const { return gameObject(); }

void PersistentCanvas::Build() {
    auto* dialogLayer = host::GameObject::Create("DialogLayer", gameObject());
    ui_kit::Fill(dialogLayer);
    auto* overlay = dialogLayer->AddComponent<SuperImage>();
    overlay->SetColor(ui_kit::colors::kDim);
    // Starts disabled because the stack starts empty.
    overlay->SetEnabled(false);
    dialogs_ = host::Handle<HUD>(dialogLayer->AddComponent<HUD>());
    dialogLayer_ = host::Handle<host::GameObject>(dialogLayer);

    // Created after DialogLayer because later siblings draw on top.
    auto* adLayer = host::GameObject::Create("AdLayer", gameObject());
    ui_kit::Fill(adLayer);
    adLayer_ = host::Handle<host::GameObject>(adLayer);
}

}  // namespace dialogs
