#pragma once
// A toast: a short line at the bottom of the screen that says why something did not happen
// ("No shuffles left"). It lives on the surviving canvas, above every screen and dialog, takes
// no presses and goes by itself after kSeconds; a new toast replaces the one showing.
//
//   dialogs::Toast::Show("No hints left");

#include <functional>
#include <string>

#include "host/component.hpp"
#include "host/math.hpp"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

namespace dialogs {

class Toast {
public:
    static constexpr float kSeconds = 2.0f;
    static constexpr const char* kName = "Toast";

    // Where the toast's centre lies above the screen's bottom edge (canvas units): screens set
    // it where it covers none of their controls, a play screen in the strip between its bottom
    // bar and the lowest tiles.
    static constexpr float kDefaultBottom = 246.0f;
    static void SetBottom(float centreAboveBottom);

    static void Show(const std::string& message);
    // The toast's label while one is showing, else nullptr.
    static host::Text* Showing();
};

// Makes a control look disabled (its image dimmed) while `canAct` says it cannot act. The control
// keeps taking presses, so that it can say why (with a Toast) instead of doing nothing.
class DisabledLook : public host::Component {
public:
    std::function<bool()> canAct;
    static constexpr float kDim = 0.5f;  // colour and alpha factor of a control that cannot act

    bool looksDisabled() const { return dimmed_; }

    void Start() override;
    void LateUpdate() override;

private:
    host::Image* image_ = nullptr;
    host::Color normal_;
    bool dimmed_ = false;
};

}  // namespace dialogs
