#include "dialogs/dialog_builder.hpp"

#include <algorithm>

#include "dialogs/hud.hpp"
#include "dialogs/mono_frame.hpp"
#include "dialogs/persistent_canvas.hpp"
#include "dialogs/ui_kit.hpp"
#include "host/resources.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"

namespace dialogs {

using namespace ui_kit;

namespace {

constexpr host::Vec2 kCentre{0.5f, 0.5f};
constexpr host::Vec2 kTop{0.5f, 1.0f};
constexpr host::Vec2 kTopRight{1.0f, 1.0f};

// The inset of the PopUp look's hole in the overlay: inside the panel art's rounded border, so
// its corners are dimmed too.
constexpr float kPopUpHoleMargin = 26.0f;

// The title ribbon: across the panel's top, reaching a little above it.
constexpr float kRibbonWidth = 470.0f;
constexpr float kRibbonHeight = 110.0f;

}  // namespace

DialogLayer DialogLayer::OnStack(HUD* stack) { return DialogLayer(stack ? stack->gameObject() : nullptr, false); }

DialogLayer DialogLayer::OnSurvivingCanvas(host::GameObject* within) {
    return DialogLayer(within ? within : PersistentCanvas::Get()->DialogLayer(), false);
}

DialogLayer DialogLayer::OnCanvas(host::GameObject* canvas) { return DialogLayer(canvas, true); }

namespace detail {

host::GameObject* Element(const DialogLayer& layer, const std::string& name) {
    auto* root = host::GameObject::Create(name, layer.parent());
    Fill(root);
    return root;
}

host::GameObject* Dress(host::GameObject* root, MonoFrame* frame, const std::string& name, host::Vec2 size,
                        const std::string& title, DialogLook look) {
    // One look for every dialog: the panel art, its title on a ribbon across the panel's top.
    // The looks differ only in the names of their parts, which scripts and tests find them by.
    const bool ribbonNames = look == DialogLook::Ribbon;
    host::Image* panel =
        Panel(root, ribbonNames ? "PopUp" : name + "Panel", kCentre, {0, 0}, size, colors::kPanel, true);
    Skin(panel, "ui/panel");
    host::GameObject* p = panel->gameObject();
    const float ribbonWidth = std::min(kRibbonWidth, size.x - 60.0f);
    host::Image* ribbon = Panel(p, ribbonNames ? "Ribbon" : name + "Ribbon", kTop, {0, -8},
                                {ribbonWidth, kRibbonHeight}, colors::kAccent, false);
    Skin(ribbon, "ui/panel_header");
    // A question without a title of its own shows no empty ribbon.
    if (title.empty()) ribbon->gameObject()->SetActive(false);
    host::Text* caption =
        Label(ribbon->gameObject(), ribbonNames ? "Title" : name + "Title", title, 46, kCentre, {0, 4},
              {ribbonWidth - 40.0f, 90}, colors::kLight, host::TextAnchor::MiddleCenter, true);
    caption->SetWrap(false);
    caption->SetShrinkToFit(true);
    if (frame && look == DialogLook::PopUp) {
        // The stack's overlay dims up to the panel's art, its rounded corners included.
        frame->solidZone = host::Handle<host::RectTransform>(p->GetComponent<host::RectTransform>());
        frame->solidZoneMargin = Margin4{kPopUpHoleMargin, kPopUpHoleMargin, kPopUpHoleMargin, kPopUpHoleMargin};
    }
    return p;
}

}  // namespace detail

Dialog BuildDialog(const DialogLayer& layer, const std::string& name, host::Vec2 size, const std::string& title,
                   DialogLook look) {
    Dialog dialog;
    dialog.root = detail::Element(layer, name);
    dialog.panel = detail::Dress(dialog.root, nullptr, name, size, title, look);
    if (layer.dimsItself()) {
        // The dim is the element's own image, drawn before (below) the panel.
        auto* dim = dialog.root->AddComponent<host::Image>();
        dim->SetColor(colors::kDim);
    }
    dialog.root->SetActive(false);
    return dialog;
}

host::Button* CloseControl(host::GameObject* panel, const std::string& name, std::function<void()> onClick,
                           DialogLook /*look*/) {
    // The round cross in the panel's top right corner, the same on every dialog.
    host::Button* close =
        MakeButton(panel, name, "", kTopRight, {-24, -24}, {84, 84}, std::move(onClick), colors::kDanger, 30);
    close->takesOpeningFocus = false;
    host::Image* icon = Panel(close->gameObject(), "Icon", kCentre, {0, 0}, {52, 52}, host::Color::White(), false);
    icon->SetSprite(host::Resources::LoadSprite("ui/icon/close"));
    icon->SetColor(host::Color::White());
    icon->SetPreserveAspect(true);
    return close;
}

}  // namespace dialogs
