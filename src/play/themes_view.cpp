/*
 * GetData boxes the themes as shared pointers, and each ThemeItem unboxes one in UpdateUI and
 * keeps it for later selection or unlocking. Both sides must agree on the exact boxed type, since
 * std::any does no conversions.
 */
#include "play/themes_view.hpp"

#include <stdexcept>

#include "host/game_object.hpp"
#include "host/ui/text.hpp"
#include "play/theme_resource.hpp"

std::optional<std::vector<std::any>> ThemesView::GetData() {
    ThemeResource* resource = ThemeResource::Instance();
    if (!resource) return std::nullopt;
    std::vector<std::any> data;
    data.reserve(resource->Themes().size());
    for (const auto& theme : resource->Themes()) data.emplace_back(theme);
    return data;
}

void ThemeItem::UpdateUI(const std::any& data) {
    // The pointer form yields null on a wrong type, so that case and an empty pointer raise the
    // same exception.
    const auto* shown = std::any_cast<std::shared_ptr<Theme>>(&data);
    if (!shown || !*shown) throw std::invalid_argument("ThemeItem.UpdateUI: the data is not a Theme");
    theme = *shown;
    if (host::GameObject* icon = lockIcon.get()) icon->SetActive(!theme->unlock());
    if (host::Text* label = title.get()) label->SetText(theme->name);
}

void ThemeItem::OnSelected() {
    if (!theme) return;
    if (ThemeResource* resource = ThemeResource::Instance()) resource->SetCurrentTheme(*theme);
}

void ThemeItem::Unlock() {
    if (theme) theme->Unlock();
}
