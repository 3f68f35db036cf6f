/*
 * Shows and flips the music and sound switches; state and icon changes go through the
 * volume_switch helpers, and both toggles are also registered by name.
 */
#include "menu/audio_setting.hpp"

#include "host/ui/image.hpp"
#include "menu/volume_switch.hpp"

using namespace volume_switch;

void AudioSetting::OnEnable() {
    ShowIcon(musicIcon.get(), IsOn(kMusicKey), toggleOnIcon, toggleOffIcon);
    ShowIcon(soundIcon.get(), IsOn(kSoundKey), toggleOnIcon, toggleOffIcon);
}

void AudioSetting::ToggleSound() {
    Toggle(kSoundKey, SoundSource(), "sound", soundIcon.get(), toggleOnIcon, toggleOffIcon);
}

void AudioSetting::ToggleMusic() {
    Toggle(kMusicKey, MusicSource(), "music", musicIcon.get(), toggleOnIcon, toggleOffIcon);
}

void AudioSetting::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    // The entries capture `this`, so they must not be called once the component is gone.
    table.Add<void()>("ToggleSound", [this] { ToggleSound(); });
    table.Add<void()>("ToggleMusic", [this] { ToggleMusic(); });
}
