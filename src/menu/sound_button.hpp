#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include "host/component.hpp"
#include "host/sprite.hpp"

namespace host {
class Image;
}

// A sound volume switch (key "Sound") that mutes and unmutes the music together with the sounds.
class SoundButton : public host::Component {
public:
    host::Handle<host::Image> soundIcon;
    host::SpritePtr toggleOffIcon;
    host::SpritePtr toggleOnIcon;

    void OnEnable() override;
    // The new volume (0 when "Sound" is on, else 1) goes to both holders; the sound holder's
    // volume is stored under "Sound".
    void ToggleSound();

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
