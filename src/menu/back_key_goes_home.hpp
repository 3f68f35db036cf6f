#pragma once

#include <string>

#include "host/component.hpp"

// On a page that has nothing to close (the ads demonstration page), the back key goes to the
// home screen, as the page's Home control does: a direct load of `homeSceneName` by the host.
class BackKeyGoesHome : public host::Component {
public:
    std::string homeSceneName = "Home";

    void Update() override;
};
