#include "menu/audio_setting.hpp"

#include "host/ui/image.hpp"
#include "menu/volume_switch.hpp"

using namespace volume_switch;

void AudioSetting::OnEnable() {
    ShowIcon(musicIcon.get(), IsOn(kMusicKey), toggleOnIcon, toggleOffIcon);
    ShowIcon(soundIcon.get(), IsOn(kSoundKey), toggleOnIcon, toggleOffIcon);
}

void AudioSetting::ToggleSound() {
    const bool turnOn = !IsOn(kSoundKey);
    const float volume = turnOn ? 1.0f : 0.0f;
    SetVolume(SoundSource(), volume, "sound");
    ShowIcon(soundIcon.get(), turnOn, toggleOnIcon, toggleOffIcon);
    StoreVolume(kSoundKey, SoundSource(), volume);
}

void AudioSetting::ToggleMusic() {
    const bool turnOn = !IsOn(kMusicKey);
    const float volume = turnOn ? 1.0f : 0.0f;
    SetVolume(MusicSource(), volume, "music");
    ShowIcon(musicIcon.get(), turnOn, toggleOnIcon, toggleOffIcon);
    StoreVolume(kMusicKey, MusicSource(), volume);
}

void AudioSetting::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("ToggleSound", [this] { ToggleSound(); });
    table.Add<void()>("ToggleMusic", [this] { ToggleMusic(); });
}
