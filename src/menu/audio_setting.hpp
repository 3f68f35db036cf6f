#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include "host/component.hpp"
#include "host/sprite.hpp"

namespace host {
class Image;
}

// Volume switches for music and sounds (keys "Music" and "Sound"); each toggle flushes the store.
class AudioSetting : public host::Component {
public:
    // Designer-set.
    host::Handle<host::Image> soundIcon;
    host::Handle<host::Image> musicIcon;
    host::SpritePtr toggleOffIcon;
    host::SpritePtr toggleOnIcon;

    // When shown: each icon from its key.
    void OnEnable() override;
    // On: the holder's volume 0 and the off icon; off: volume 1 and the on icon; then the
    // holder's volume is stored under the key.
    void ToggleSound();
    void ToggleMusic();

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
