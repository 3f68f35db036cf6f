#pragma once

#include "dialogs/mono_frame.hpp"

// The theme choice. The game is paused exactly while the pop-up is active; its content (the
// theme list) is laid out by the scene.
class ChangeThemePopup : public MonoFrame {
public:
    void OnEnable() override;
    void OnDisable() override;
};
