#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include "host/component.hpp"
#include "host/sprite.hpp"

namespace host {
class Image;
}

// A music volume switch (key "Music"), as AudioSetting's music half.
class MusicButton : public host::Component {
public:
    host::Handle<host::Image> musicIcon;
    host::SpritePtr toggleOffIcon;
    host::SpritePtr toggleOnIcon;

    void OnEnable() override;
    void ToggleMusic();

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
