#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <string>
#include <string_view>
#include <vector>

#include "framework/general_options.hpp"
#include "host/audio_clip.hpp"
#include "host/component.hpp"
#include "host/routine.hpp"

namespace host {
class AudioSource;
class GameObject;
}  // namespace host

namespace Kelvra::Core {

class IMusicController {
public:
    virtual ~IMusicController() = default;
    virtual host::Routine Initialize(GeneralOptionsPtr options) = 0;
    virtual void Play(const std::string& sound, bool loop, float delay) = 0;
    virtual host::Routine PlayAsync(std::string sound, bool loop, float delay) = 0;
    virtual void Stop() = 0;
    virtual host::Routine StopAsync() = 0;
    virtual float GetVolume() = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SaveSoundSettings() = 0;
    virtual void MuteMusic(bool flag) = 0;
    virtual bool IsMuteMusic() = 0;
};

// Plays one music clip at a time on one audio source, which its Initialize routine makes on a
// child object, with an optional fade-in towards `volume`. Before Initialize has run, Play and Stop
// do nothing (with a warning in the log).
class MusicController : public host::Component, public IMusicController {
public:
    static constexpr std::string_view MuteMusicKey = "muteMusic";

    float volume = 1.0f;
    bool shouldFadeIn = false;
    // Fade rate factor: each frame closes (frame time x fadeTime) of the remaining gap.
    float fadeTime = 0.15f;
    std::vector<host::AudioClipPtr> audioClips;
    host::AudioSource* source = nullptr;
    host::GameObject* go = nullptr;
    // A clip was started and the source has not yet been seen stopped.
    bool isPlaying = false;
    float currentVolume = 0.0f;

    // Waits one frame, then makes the child "MusicAudioSource" with its source. The options are not
    // used.
    host::Routine Initialize(GeneralOptionsPtr options) override;
    host::AudioClipPtr getAudioClipByName(std::string_view name) const;
    // Replaces the playing clip with the named one and starts it after `delay` seconds; an unknown
    // name changes nothing.
    void Play(const std::string& sound, bool loop, float delay) override;
    host::Routine PlayAsync(std::string sound, bool loop, float delay) override;
    void Stop() override;
    // Stops the source; isPlaying turns false on the next frame's check.
    host::Routine StopAsync() override;
    float GetVolume() override { return volume; }
    // Clamps to 0..1 and stores it; mutes the source at exactly 0 and unmutes it otherwise; the
    // source takes the volume at once only while music plays.
    void SetVolume(float v) override;
    void LoadSoundSettings() {}
    void SaveSoundSettings() override {}
    void MuteMusic(bool /*flag*/) override {}
    bool IsMuteMusic() override { return false; }

    // The music step: the fade, then the check for a source that has stopped.
    void Update() override;

private:
    bool HasSource(const char* operation) const;
};

}  // namespace Kelvra::Core
