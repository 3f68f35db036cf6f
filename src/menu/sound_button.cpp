#include "menu/sound_button.hpp"

#include "host/ui/image.hpp"
#include "menu/volume_switch.hpp"

using namespace volume_switch;

void SoundButton::OnEnable() { ShowIcon(soundIcon.get(), IsOn(kSoundKey), toggleOnIcon, toggleOffIcon); }

void SoundButton::ToggleSound() {
    const bool turnOn = !IsOn(kSoundKey);
    const float volume = turnOn ? 1.0f : 0.0f;
    SetVolume(SoundSource(), volume, "sound");
    SetVolume(MusicSource(), volume, "music");
    ShowIcon(soundIcon.get(), turnOn, toggleOnIcon, toggleOffIcon);
    StoreVolume(kSoundKey, SoundSource(), volume);
}

void SoundButton::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("ToggleSound", [this] { ToggleSound(); });
}
