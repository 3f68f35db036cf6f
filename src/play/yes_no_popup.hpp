#pragma once

#include <functional>
#include <string>

#include "host/handle.hpp"
#include "dialogs/mono_frame.hpp"

namespace host {
class Text;
}

// A confirmation: a title, a confirm text and two callbacks. Pauses the game while open.
class YesNoPopup : public MonoFrame {
public:
    std::function<void()> actionYes;
    std::function<void()> actionNo;
    host::Handle<host::Text> title;    // designer
    host::Handle<host::Text> yesText;  // designer

    void Show(const std::any& data, bool animated) override;
    // Shown again after a frame above it was closed: the game is paused again.
    void Resume(bool animated) override;
    void SetContent(const std::string& yes, const std::string& titleText, std::function<void()> onYes,
                    std::function<void()> onNo);
    void Yes();
    void No();
    // Clears the callbacks, unpauses, then dismisses; a pausing frame uncovered by the dismissal
    // pauses again.
    void OnCloseButtonClicked() override;
};
