/*
 * Finds the ad manager for the pop-up builders and makes their tinted pictures on top of the kit's
 * panels.
 */
#include "app/popups/popup_kit.hpp"

#include "host/resources.hpp"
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
    // The size is therefore a bounding box: a sprite twice as wide as high fills only half the
    // height of a square one.
    image->SetPreserveAspect(true);
    return image;
}

}  // namespace popup_kit
