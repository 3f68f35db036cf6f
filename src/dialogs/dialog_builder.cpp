#include "dialogs/dialog_builder.hpp"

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
    switch (look) {
        case DialogLook::Ribbon: {
            host::Image* panel = Panel(root, "PopUp", kCentre, {0, 0}, size, colors::kPanel, true);
            Skin(panel, "ui/panel");
            host::GameObject* p = panel->gameObject();
            host::Image* ribbon = Panel(p, "Ribbon", kTop, {0, -8}, {470, 110}, colors::kAccent, false);
            Skin(ribbon, "ui/panel_header");
            Label(ribbon->gameObject(), "Title", title, 46, kCentre, {0, 4}, {440, 90}, colors::kLight,
                  host::TextAnchor::MiddleCenter, true);
            return p;
        }
        case DialogLook::PopUp: {
            host::Image* panel = Panel(root, name + "Panel", kCentre, {0, 0}, size, colors::kPanel, true);
            Skin(panel, "ui/panel");
            Label(panel->gameObject(), name + "Title", title, 42, kTop, {0, -52}, {size.x - 40, 64}, colors::kText,
                  host::TextAnchor::MiddleCenter, true);
            if (frame) {
                frame->solidZone = host::Handle<host::RectTransform>(panel->gameObject()->GetComponent<host::RectTransform>());
                frame->solidZoneMargin = Margin4{kPopUpHoleMargin, kPopUpHoleMargin, kPopUpHoleMargin, kPopUpHoleMargin};
            }
            return panel->gameObject();
        }
        case DialogLook::Screen:
        default: {
            host::Image* panel = Panel(root, name + "Panel", kCentre, {0, 0}, size, colors::kPanel);
            Skin(panel, "ui/panel");
            Label(panel->gameObject(), name + "Title", title, 40, kTop, {0, -50}, {size.x - 40, 60}, colors::kText,
                  host::TextAnchor::MiddleCenter, true);
            return panel->gameObject();
        }
    }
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
                           DialogLook look) {
    if (look == DialogLook::Ribbon) {
        host::Button* close = MakeButton(panel, name, "", kTopRight, {-24, -24}, {84, 84}, std::move(onClick),
                                         colors::kDanger, 30);
        host::Image* icon = Panel(close->gameObject(), "Icon", kCentre, {0, 0}, {52, 52}, host::Color::White(), false);
        icon->SetSprite(host::Resources::LoadSprite("ui/icon/close"));
        icon->SetColor(host::Color::White());
        icon->SetPreserveAspect(true);
        return close;
    }
    return MakeButton(panel, name, "X", kTopRight, {-40, -40}, {60, 60}, std::move(onClick), colors::kDanger, 30);
}

}  // namespace dialogs
