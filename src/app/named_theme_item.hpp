#pragma once

#include "host/handle.hpp"
#include "play/themes_view.hpp"

namespace host {
class GameObject;
}

// The theme list's row as this game lays it out: named after the theme's position so scripts
// can reach it ("ThemeItem_0", "ThemeSelectButton_0", "ThemeUnlockButton_0"), placed one row
// below the other, showing the theme's first face as its picture, and offering "Use" for an
// unlocked theme and "Unlock" (by a rewarded video) for a locked one.
class NamedThemeItem : public ThemeItem {
public:
    host::Handle<host::GameObject> selectButton;
    host::Handle<host::GameObject> unlockButton;
    static constexpr float kRowHeight = 110.0f;

    void UpdateUI(const std::any& data) override;
    // Unlocks, then shows the row again.
    void UnlockAndRefresh();
    // Unlock control: asks for a rewarded video; watched to its reward, the theme (and its
    // watch-to-unlock item) is unlocked and the row shown again.
    void UnlockByVideo();
};
