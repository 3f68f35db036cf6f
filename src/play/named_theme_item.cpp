/*
 * Refreshes one row of the theme list and handles its two controls. UpdateUI derives the whole row
 * from the theme's state, so both unlock paths change the stored state first and then call it
 * again. The video path finishes later, in a callback, when the row may no longer exist.
 */
#include "play/named_theme_item.hpp"

#include <string>

#include "dialogs/ui_kit.hpp"
#include "game/ad_orchestrator.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "play/change_theme_popup.hpp"
#include "play/theme_resource.hpp"
#include "play/theme_unlocks.hpp"

void NamedThemeItem::UpdateUI(const std::any& data) {
    ThemeItem::UpdateUI(data);
    const std::string index = std::to_string(theme->Index());
    gameObject()->SetName("ThemeItem_" + index);
    if (auto* rect = GetComponent<host::RectTransform>()) {
        host::Vec2 p = rect->anchoredPosition();
        // Centre of the row, counted downwards: with a height of 110, index 0 lies at -55 and
        // index 2 at -275.
        p.y = -kRowHeight / 2.0f - static_cast<float>(theme->Index()) * kRowHeight;
        rect->SetAnchoredPosition(p);
    }
    if (host::Image* picture = avatar.get()) picture->SetSprite(theme->GetSprite(1));
    const bool unlocked = theme->unlock();
    const ThemeResource* themes = ThemeResource::Instance();
    // Without a theme resource no row counts as in use.
    const bool inUse = themes && themes->CurrentTheme() == theme.get();
    if (host::Text* caption = selectCaption.get()) caption->SetText(inUse ? "In use" : "Use");
    if (host::Image* row = background.get()) row->SetColor(inUse ? kInUseColor : ui_kit::colors::kLight);
    if (host::GameObject* button = selectButton.get()) {
        button->SetName("ThemeSelectButton_" + index);
        button->SetActive(unlocked);
    }
    if (host::GameObject* button = unlockButton.get()) {
        button->SetName("ThemeUnlockButton_" + index);
        button->SetActive(!unlocked);
    }
}

void NamedThemeItem::UseAndClose() {
    OnSelected();
    if (ChangeThemePopup* popup = list.get()) popup->OnCloseButtonClicked();
}

void NamedThemeItem::UnlockAndRefresh() {
    Unlock();
    // Passes the row's own theme back in, so the buttons swap according to the new flag.
    if (theme) UpdateUI(std::any(theme));
}

void NamedThemeItem::UnlockByVideo() {
    AdOrchestrator* ads = AdOrchestrator::instance();
    if (!ads || !theme) {
        host::Log::Warning("ThemeItem: no rewarded video to unlock with");
        return;
    }
    // The callback holds a handle and a copied index instead of using the row directly: if the row
    // is gone by then, the unlock is still recorded and only the redraw is skipped.
    host::Handle<NamedThemeItem> self(this);
    const int index = theme->Index();
    ads->ShowRewardVideoWithCallback([self, index](bool watched) {
        if (!watched) return;
        ThemeUnlocks::Shared().Unlock(index);
        if (NamedThemeItem* item = self.get(); item && item->theme) item->UpdateUI(std::any(item->theme));
    });
}
