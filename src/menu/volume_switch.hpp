#pragma once

#include <string_view>

#include "host/sprite.hpp"

namespace host {
class AudioSource;
class Image;
}  // namespace host

// Shared rules of the volume switches (AudioSetting, MusicButton, SoundButton): the keys "Music"
// and "Sound" hold the holder's volume after the last toggle, truncated to an integer; missing
// reads 1, and any non-zero value counts as on. Independent of the status switches.
namespace volume_switch {

inline constexpr std::string_view kMusicKey = "Music";
inline constexpr std::string_view kSoundKey = "Sound";

bool IsOn(std::string_view key);
// Shows onIcon or offIcon on `icon` (nothing without an icon).
void ShowIcon(host::Image* icon, bool on, const host::SpritePtr& onIcon, const host::SpritePtr& offIcon);
// Sets a holder's volume; a missing holder is a programming error, logged.
void SetVolume(host::AudioSource* holder, float volume, const char* holderName);
// Flips the switch under `key`: the new volume (1 when the switch was off, else 0) goes to
// `holder`, `icon` shows the new state, and the holder's volume (or the new volume when the
// holder is missing) is stored under `key` as an integer and the store flushed. Returns the new
// volume.
float Toggle(std::string_view key, host::AudioSource* holder, const char* holderName, host::Image* icon,
             const host::SpritePtr& onIcon, const host::SpritePtr& offIcon);

host::AudioSource* MusicSource();
host::AudioSource* SoundSource();

}  // namespace volume_switch
