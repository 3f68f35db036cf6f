/*
 * Ties a button to the stored music switch: enabling redraws the icon from the preference, and a
 * click flips preference, volume and icon through the shared Toggle.
 */
#include "menu/music_button.hpp"

#include "host/ui/image.hpp"
#include "menu/volume_switch.hpp"

using namespace volume_switch;

void MusicButton::OnEnable() { ShowIcon(musicIcon.get(), IsOn(kMusicKey), toggleOnIcon, toggleOffIcon); }

void MusicButton::ToggleMusic() {
    Toggle(kMusicKey, MusicSource(), "music", musicIcon.get(), toggleOnIcon, toggleOffIcon);
}

void MusicButton::RegisterMethods(host::MethodTable& table) {
    host::Component::RegisterMethods(table);
    table.Add<void()>("ToggleMusic", [this] { ToggleMusic(); });
}
