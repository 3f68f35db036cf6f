#pragma once

#include "host/component.hpp"
#include "host/sprite.hpp"

namespace host {
class Image;
}

// The settings dialog's status switches for music and sounds ("music_status", "sound_status").
// Each switch shows its on/off sprite and sets its holder's volume to 1 or 0.
class SettingsPage : public host::Component {
public:
    static SettingsPage* Instance();

    // Designer-set.
    host::SpritePtr Music_on;
    host::SpritePtr Music_off;
    host::SpritePtr Sound_on;
    host::SpritePtr sound_off;
    host::Handle<host::Image> Sound_img;
    host::Handle<host::Image> Music_img;

    // Status 1: on sprite, holder volume 1; status 0: off sprite, volume 0; any other value
    // changes nothing.
    void CheckMusicStatus();
    void CheckSoundStatus();
    // Toggle buttons: the status becomes 0 if it was 1, else 1; then the check above.
    void MusicClicked();
    void SoundClicked();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void RegisterMethods(host::MethodTable& table) override;
};
