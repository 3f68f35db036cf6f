#pragma once

#include <memory>

#include "host/handle.hpp"
#include "play/theme.hpp"
#include "play/view.hpp"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// The theme list: one item per theme of ThemeResource::Instance(), in list order.
class ThemesView : public View {
public:
    // Boxed std::shared_ptr<Theme> values; nothing when the theme list could not be loaded.
    std::optional<std::vector<std::any>> GetData() override;
};

// One theme of the list: its title, and a lock icon while it is locked.
class ThemeItem : public Item {
public:
    host::Handle<host::GameObject> lockIcon;  // designer
    host::Handle<host::Image> avatar;         // designer; not changed here
    host::Handle<host::Text> title;           // designer
    std::shared_ptr<Theme> theme;

    // `data` must be a boxed std::shared_ptr<Theme> (std::invalid_argument otherwise).
    void UpdateUI(const std::any& data) override;
    // Makes the item's theme the current theme of the current save area (locked or not).
    void OnSelected();
    void Unlock();
};
