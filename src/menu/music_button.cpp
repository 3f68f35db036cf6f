#include "menu/music_button.hpp"

#include "host/ui/image.hpp"
#include "menu/volume_switch.hpp"

using namespace volume_switch;

void MusicButton::OnEnable() { ShowIcon(musicIcon.get(), IsOn(kMusicKey), toggleOnIcon, toggleOffIcon); }

void MusicButton::ToggleMusic() {
    const bool turnOn = !IsOn(kMusicKey);
    const float volume = turnOn ? 1.0f : 0.0f;
    SetVolume(MusicSource(), volume, "music");
    ShowIcon(musicIcon.get(), turnOn, toggleOnIcon, toggleOffIcon);
    StoreVolume(kMusicKey, MusicSource(), volume);
}

void MusicButton::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("ToggleMusic", [this] { ToggleMusic(); });
}
