#pragma once
// Library for other games: shipped with the framework, not called by this game (README.md, "Library and game").

#include <functional>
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

// A sequence of routine steps that can be walked again from its start: each Walk() makes a fresh
// routine that runs every step anew.
class RestartableRoutine {
public:
    RestartableRoutine() = default;
    explicit RestartableRoutine(std::function<host::Routine()> make) : make_(std::move(make)) {}
    host::Routine Walk() const { return make_ ? make_() : host::Routine{}; }
    explicit operator bool() const { return static_cast<bool>(make_); }

private:
    std::function<host::Routine()> make_;
};

class ISoundController {
public:
    virtual ~ISoundController() = default;
    virtual RestartableRoutine Initialize(GeneralOptionsPtr options) = 0;
    virtual void Play(const std::string& sound) = 0;
    virtual void PlayDelayed(const std::string& sound, float delay) = 0;
    virtual host::Routine PlayAsync(std::string sound, float delay) = 0;
    virtual void Stop() = 0;
    virtual host::Routine StopAsync() = 0;
    virtual void SaveSoundSettings() = 0;
    virtual void MuteSound(bool flag) = 0;
    virtual bool IsMuteSound() = 0;
};

// Plays short effects by clip name as overlapping one-shots on one audio source, which its
// Initialize sequence makes on a child object. Before Initialize has run, the play and stop
// operations do nothing (with a warning in the log).
class SoundController : public host::Component, public ISoundController {
public:
    static constexpr std::string_view MuteSoundKey = "muteSound";

    float volume = 1.0f;
    std::vector<host::AudioClipPtr> audioClips;
    host::AudioSource* source = nullptr;
    host::GameObject* go = nullptr;

    // Waits one frame, then makes the child "SoundAudioSource" with its source at `volume`. Each walk
    // of the sequence runs both steps again (and so makes another child). The options are not used.
    RestartableRoutine Initialize(GeneralOptionsPtr options) override;
    // The first clip named exactly `name`, or nullptr.
    host::AudioClipPtr getAudioClipByName(std::string_view name) const;
    // A one-shot of the named clip, sounding together with effects still playing; an unknown name
    // does nothing.
    void Play(const std::string& sound) override;
    // Starts PlayAsync on this controller and returns at once.
    void PlayDelayed(const std::string& sound, float delay) override;
    // Waits `delay` seconds unless it is 0, plays, waits one frame.
    host::Routine PlayAsync(std::string sound, float delay) override;
    // Silences every effect of the source.
    void Stop() override;
    host::Routine StopAsync() override;
    void LoadSoundSettings() {}
    void SaveSoundSettings() override {}
    void MuteSound(bool /*flag*/) override {}
    bool IsMuteSound() override { return false; }

private:
    host::Routine InitializeSteps();
    bool HasSource(const char* operation) const;
};

}  // namespace Kelvra::Core
