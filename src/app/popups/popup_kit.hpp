#pragma once
// The pieces the retention pop-ups are built from: pictures that keep their proportions, the
// titled panel on the surviving canvas, the close cross. Built like every other dialog of the
// app, with the dialog kit's colours and skins.

#include <functional>
#include <string>

#include "dialogs/persistent_canvas.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/game_object.hpp"
#include "host/handle.hpp"
#include "host/math.hpp"

class AdManager;

namespace host {
class Button;
class Image;
}  // namespace host

namespace popup_kit {

inline constexpr host::Vec2 kCentre{0.5f, 0.5f};
inline constexpr host::Vec2 kTop{0.5f, 1.0f};
inline const host::Color kGreen = host::Color::FromBytes(67, 160, 71);
inline const host::Color kGold = host::Color::FromBytes(255, 193, 7);

template <class T>
host::Handle<T> H(T* p) {
    return host::Handle<T>(p);
}

// The orchestrator built just before, in the same scene build (it registers itself as the
// instance only when the build is done).
AdManager* Orchestrator();

// An image of `sprite` centred at `offset` in `parent`, drawn with its own proportions.
host::Image* Picture(host::GameObject* parent, const std::string& name, const std::string& sprite, host::Vec2 offset,
                     host::Vec2 size, host::Color tint = host::Color::White(), bool raycast = false);

// A panel "PopUp" of `size` with the ribbon title under `root`.
host::GameObject* TitledPanel(host::GameObject* root, host::Vec2 size, const std::string& title);

// The close cross in the panel's top right corner.
host::Button* CloseX(host::GameObject* panel, const std::string& name, std::function<void()> onClick);

// The pop-up's full-screen object on the surviving canvas with its component, and its titled
// panel (returned in `panelOut`); the surviving canvas's stack dims what lies behind.
template <class PopUpClass>
PopUpClass* Frame(const char* name, host::Vec2 size, const std::string& title, host::GameObject** panelOut) {
    auto* root = host::GameObject::Create(name, dialogs::PersistentCanvas::Get()->DialogLayer());
    ui_kit::Fill(root);
    auto* popup = root->AddComponent<PopUpClass>();
    host::GameObject* p = TitledPanel(root, size, title);
    popup->PopUp = H(p);
    *panelOut = p;
    return popup;
}

}  // namespace popup_kit
