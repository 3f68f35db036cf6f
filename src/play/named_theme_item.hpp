#pragma once

#include "host/handle.hpp"
#include "host/math.hpp"
#include "play/themes_view.hpp"

class ChangeThemePopup;

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The theme list's row as this game lays it out: named after the theme's position so scripts
// can reach it ("ThemeItem_0", "ThemeSelectButton_0", "ThemeUnlockButton_0"), placed one row
// below the other, showing the theme's first face as its picture, and offering "Use" for an
// unlocked theme and "Unlock" (by a rewarded video) for a locked one; the row of the theme in use
// says "In use" and is highlighted. Choosing a theme closes the list it is in.
class NamedThemeItem : public ThemeItem {
public:
    host::Handle<host::GameObject> selectButton;
    host::Handle<host::GameObject> unlockButton;
    host::Handle<host::Text> selectCaption;  // "Use", or "In use" on the current theme's row
    host::Handle<host::Image> background;    // the row, highlighted for the current theme
    host::Handle<ChangeThemePopup> list;     // the pop-up the row is listed in
    static constexpr host::Color kInUseColor = host::Color::FromBytes(255, 236, 179);
    static constexpr float kRowHeight = 110.0f;

    void UpdateUI(const std::any& data) override;
    // Use control: makes the theme the current one and closes the list (the board shows the
    // theme at once).
    void UseAndClose();
    // Unlocks, then shows the row again.
    void UnlockAndRefresh();
    // Unlock control: asks for a rewarded video; watched to its reward, the theme (and its
    // watch-to-unlock item) is unlocked (ThemeUnlocks) and the row shown again.
    void UnlockByVideo();
};
