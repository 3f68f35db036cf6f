#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <string>

#include "host/component.hpp"

namespace host {
class Text;
}

// The short-notice label. Hidden when created; each ShowToast shows the message and restarts the
// object's appearance animation (set by the designer), also while a toast is visible. How the
// toast disappears again is up to that animation.
class ToastHandler : public host::Component {
public:
    // The last toast label created; nullptr once it is destroyed.
    static ToastHandler* Instance();

    host::Handle<host::Text> ToastTxt;  // designer-set

    void ShowToast(const std::string& msg);

    void Awake() override;
    void OnDestroy() override;
};
