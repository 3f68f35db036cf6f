#pragma once
// The one way to build a dialog: a titled frame of a size on a layer. Every dialog of every
// screen is made here: its full-screen element, its panel, its title and its close control, so a
// dialog's look is decided in this one place.
//
//   host::GameObject* panel = nullptr;
//   auto* pause = dialogs::BuildFrame<PausePopup>(dialogs::DialogLayer::OnStack(hud), "PausePopup",
//                                                 {560, 540}, "Paused", dialogs::DialogLook::PopUp, &panel);
//   ui_kit::MakeButton(panel, "ContinueButton", "Continue", ...);   // the controls go on the panel
//
// The element is named after the dialog, fills its layer and starts hidden; the panel is centred
// in it. Which dialogs are open is read from the stacks (dialogs/open_dialogs.hpp).

#include <functional>
#include <string>

#include "host/game_object.hpp"
#include "host/math.hpp"

class HUD;
class MonoFrame;

namespace host {
class Button;
}

namespace dialogs {

// Where a dialog lives.
class DialogLayer {
public:
    // On a screen's pop-up stack (built under the stack's object, after its overlay): the stack
    // shows and hides it, its overlay dims what lies behind, and it says what is open.
    static DialogLayer OnStack(HUD* stack);
    // On the canvas that survives scene loads, on its stack; `within` is an element already on
    // it that holds the dialog among others (the exit dialog's variants), or nullptr.
    static DialogLayer OnSurvivingCanvas(host::GameObject* within = nullptr);
    // Directly on a screen's canvas, on no stack: the dialog dims the screen itself, and whoever
    // holds it opens and closes it (the scene's dialog animations, SetActive).
    static DialogLayer OnCanvas(host::GameObject* canvas);

    host::GameObject* parent() const { return parent_; }
    bool dimsItself() const { return dimsItself_; }

private:
    DialogLayer(host::GameObject* parent, bool dimsItself) : parent_(parent), dimsItself_(dimsItself) {}
    host::GameObject* parent_;
    bool dimsItself_;
};

// The family a dialog belongs to. Every dialog has one look (the panel art, its title on a
// ribbon across the panel's top, the round cross); the families differ in the names of the
// panel's parts and in how a stack's overlay meets the panel.
enum class DialogLook {
    Screen,  // the screens' dialogs: parts named after the dialog (NAMEPanel, NAMETitle)
    PopUp,   // the play screen's pop-ups: as Screen; the stack's overlay dims up to the panel's art
    Ribbon,  // the pop-ups over every screen: parts named PopUp, Ribbon, Title
};

struct Dialog {
    host::GameObject* root = nullptr;   // named after the dialog, filling its layer, hidden
    host::GameObject* panel = nullptr;  // the titled panel; the controls go here
};

// A dialog without a frame component (for a layer on no stack).
Dialog BuildDialog(const DialogLayer& layer, const std::string& name, host::Vec2 size, const std::string& title,
                   DialogLook look);

// The frame of a stack: `F` (a MonoFrame) on the dialog's element; `*panelOut` receives the panel.
template <class F>
F* BuildFrame(const DialogLayer& layer, const std::string& name, host::Vec2 size, const std::string& title,
              DialogLook look, host::GameObject** panelOut);

// The close control of a dialog: the cross in its panel's top right corner.
host::Button* CloseControl(host::GameObject* panel, const std::string& name, std::function<void()> onClick,
                           DialogLook look);

namespace detail {
host::GameObject* Element(const DialogLayer& layer, const std::string& name);
// The panel with its title in `root`, and for a frame of the PopUp look its solid zone.
host::GameObject* Dress(host::GameObject* root, MonoFrame* frame, const std::string& name, host::Vec2 size,
                        const std::string& title, DialogLook look);
}  // namespace detail

template <class F>
F* BuildFrame(const DialogLayer& layer, const std::string& name, host::Vec2 size, const std::string& title,
              DialogLook look, host::GameObject** panelOut) {
    host::GameObject* root = detail::Element(layer, name);
    // The frame comes first: a frame that hides itself when it is created does so before its
    // panel is built, as it always has.
    F* frame = root->AddComponent<F>();
    host::GameObject* panel = detail::Dress(root, frame, name, size, title, look);
    root->SetActive(false);
    if (panelOut) *panelOut = panel;
    return frame;
}

}  // namespace dialogs
