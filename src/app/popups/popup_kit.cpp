#include "app/popups/popup_kit.hpp"

#include "host/resources.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "monetisation/ads/ad_manager.hpp"

namespace popup_kit {

using namespace ui_kit;

AdManager* Orchestrator() { return host::FindObjectOfType<AdManager>(true); }

host::Image* Picture(host::GameObject* parent, const std::string& name, const std::string& sprite, host::Vec2 offset,
                     host::Vec2 size, host::Color tint, bool raycast) {
    host::Image* image = Panel(parent, name, kCentre, offset, size, tint, raycast);
    image->SetSprite(host::Resources::LoadSprite(sprite));
    image->SetColor(tint);
    image->SetPreserveAspect(true);
    return image;
}

host::GameObject* TitledPanel(host::GameObject* root, host::Vec2 size, const std::string& title) {
    host::Image* panel = Panel(root, "PopUp", kCentre, {0, 0}, size, colors::kPanel, true);
    Skin(panel, "ui/panel");
    host::GameObject* p = panel->gameObject();
    host::Image* ribbon = Panel(p, "Ribbon", kTop, {0, -8}, {470, 110}, colors::kAccent, false);
    Skin(ribbon, "ui/panel_header");
    Label(ribbon->gameObject(), "Title", title, 46, kCentre, {0, 4}, {440, 90}, colors::kLight,
          host::TextAnchor::MiddleCenter, true);
    return p;
}

host::Button* CloseX(host::GameObject* panel, const std::string& name, std::function<void()> onClick) {
    host::Button* close = MakeButton(panel, name, "", {1.0f, 1.0f}, {-24, -24}, {84, 84}, std::move(onClick),
                                     colors::kDanger, 30);
    Picture(close->gameObject(), "Icon", "ui/icon/close", {0, 0}, {52, 52});
    return close;
}

}  // namespace popup_kit
