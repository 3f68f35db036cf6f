#pragma once

#include <functional>
#include <stdexcept>

#include "framework/general_options.hpp"
#include "framework/scene_types.hpp"
#include "host/component.hpp"
#include "host/routine.hpp"

namespace host {
class GameObject;
}

namespace Kelvra::Core {

// Thrown by operations a subclass was meant to provide.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Base of every scene's root component, with the pop-up dialog animations the scenes share.
// The dialog routines run on this component, so they stop when the scene's root goes away.
class BaseScene : public host::Component, public IScene {
public:
    // A scene that does not override it fails with NotImplementedError when its routine runs
    // (the routine runner logs it).
    host::Routine Initialize(GeneralOptionsPtr options) override;

    // Starts ShowDialog(dialog) on this component.
    void OnShowDialog(host::GameObject* dialog);
    // Activates the dialog at scale 0, waits one frame, then starts the grow to scale 1 over
    // 0.5 s and ends without waiting for it.
    host::Routine ShowDialog(host::GameObject* dialog);

    // Starts CloseDialog(dialog) without a callback on this component.
    void OnDialogClose(host::GameObject* dialog);
    // Shrinks the dialog to scale 0 over 0.5 s, waits for that, deactivates it, and then calls
    // `callback` when one is given. A dialog destroyed meanwhile is skipped; the callback
    // still runs.
    host::Routine CloseDialog(host::GameObject* dialog, std::function<void()> callback = nullptr);

    static constexpr float kDialogSeconds = 0.5f;
};

}  // namespace Kelvra::Core
