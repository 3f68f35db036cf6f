#pragma once

#include "host/component.hpp"

// The boot step of the first scene: loads the home scene (scene list index 1) through the
// host, the way the ad orchestrator does it once one exists. When an orchestrator is present
// it loads the home scene itself and this does nothing.
class BootLoader : public host::Component {
public:
    static constexpr int kHomeSceneIndex = 1;
    void Start() override;
};
