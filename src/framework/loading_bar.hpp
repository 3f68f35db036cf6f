#pragma once

#include "host/component.hpp"
#include "host/handle.hpp"

namespace host {
class Image;
}

namespace Kelvra::Core {

// A progress bar that never moves backwards. Its image is the one on the child object named
// "Progress", taken when the bar is created.
class LoadingBar : public host::Component {
public:
    host::Handle<host::Image> progressImg;

    void Awake() override;

    // Raises the image's fill to `amount`; a smaller amount leaves it as it is.
    void FillAmount(float amount);
};

}  // namespace Kelvra::Core
