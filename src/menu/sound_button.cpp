/*
 * Drives a sound button whose click flips the "Sound" preference and applies the resulting volume
 * to both audio holders.
 */
#include "menu/sound_button.hpp"

#include "host/ui/image.hpp"
#include "menu/volume_switch.hpp"

using namespace volume_switch;

void SoundButton::OnEnable() { ShowIcon(soundIcon.get(), IsOn(kSoundKey), toggleOnIcon, toggleOffIcon); }

void SoundButton::ToggleSound() {
    const float volume = Toggle(kSoundKey, SoundSource(), "sound", soundIcon.get(), toggleOnIcon, toggleOffIcon);
    // Only the music volume changes here; the "Music" preference is not written.
    SetVolume(MusicSource(), volume, "music");
}

void SoundButton::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("ToggleSound", [this] { ToggleSound(); });
}
