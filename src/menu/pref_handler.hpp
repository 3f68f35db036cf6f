#pragma once

#include <string_view>

// The status switches of the settings page, in the preference store: 1 = on, 0 = off, 1 when
// missing. The sound holders read them when they are created. Independent of the volume
// switches ("Music" / "Sound", see AudioSetting).
class PrefHandler {
public:
    static constexpr std::string_view kMusicStatusKey = "music_status";
    static constexpr std::string_view kSoundStatusKey = "sound_status";

    static int MusicStatus();
    static void SetMusicStatus(int value);
    static int SoundStatus();
    static void SetSoundStatus(int value);
};
