/*
 * Holds the toggle logic shared by the volume buttons: the stored preference decides the new
 * state, which then goes to the holder, the icon and back to the store. MusicSource and
 * SoundSource supply the holder argument, null while no holder exists.
 */
#include "menu/volume_switch.hpp"

#include "host/audio.hpp"
#include "host/log.hpp"
#include "host/prefs.hpp"
#include "host/ui/image.hpp"
#include "menu/music_base.hpp"
#include "menu/sound_base.hpp"

namespace volume_switch {

bool IsOn(std::string_view key) { return host::Prefs::GetInt(key, 1) != 0; }

void ShowIcon(host::Image* icon, bool on, const host::SpritePtr& onIcon, const host::SpritePtr& offIcon) {
    if (icon) icon->SetSprite(on ? onIcon : offIcon);
}

void SetVolume(host::AudioSource* holder, float volume, const char* holderName) {
    if (holder) {
        holder->SetVolume(volume);
    } else {
        host::Log::Error(std::string("volume switch used before the ") + holderName + " holder exists");
    }
}

float Toggle(std::string_view key, host::AudioSource* holder, const char* holderName, host::Image* icon,
             const host::SpritePtr& onIcon, const host::SpritePtr& offIcon) {
    // The preference, not the current volume, decides the direction: a missing key reads as on, so
    // the first toggle switches off.
    const bool turnOn = !IsOn(key);
    const float volume = turnOn ? 1.0f : 0.0f;
    SetVolume(holder, volume, holderName);
    ShowIcon(icon, turnOn, onIcon, offIcon);
    const float stored = holder ? holder->volume() : volume;
    // The cast drops fractions: a volume read back as 1.0 stores 1, and 0.5 would store 0.
    host::Prefs::SetInt(key, static_cast<int>(stored));
    host::Prefs::Save();
    return volume;
}

host::AudioSource* MusicSource() {
    MusicBase* holder = MusicBase::Instance();
    return holder ? holder->source() : nullptr;
}

host::AudioSource* SoundSource() {
    SoundBase* holder = SoundBase::Instance();
    return holder ? holder->source() : nullptr;
}

}  // namespace volume_switch
