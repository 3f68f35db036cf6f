#pragma once
// On the very first launch, leaves full-screen mode and enters it again one second later, then
// remembers ("EnableFullScreen" = 1) that this was done; later launches leave the mode alone.
// The switch is the platform's (IPlatform::SetFullScreen): a phone's immersive mode. A desktop
// window does not follow it; there full screen is the player's choice (F11).

#include "host/component.hpp"

class FullScreenController : public host::Component {
public:
    static constexpr const char* kDoneKey = "EnableFullScreen";

    // Switches full screen on and stores the flag.
    void ShowFullScreen();

    void Awake() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
