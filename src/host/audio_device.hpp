#pragma once
// What a backend offers for sound. The audio model (host/audio.hpp) owns all timing: it starts
// a voice when a sound begins (after any delay), stops it when the model sees it end or when
// the game stops it, and pushes volume changes. A device only has to follow these calls.

#include <cstdint>

#include "host/audio_clip.hpp"

namespace host {

// One sounding clip: a source's own clip or one of its one-shots. Unique within an engine.
using VoiceId = std::uint64_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Starts `clip` from its beginning on a new voice. `volume` (0..1) is the effective gain:
    // the source's volume and mute, a one-shot's scale and the listener volume multiplied.
    // With `fadeInSeconds` > 0 the voice rises from silence over that much of its own playing
    // time, counted in the samples it puts out (so a late start of the output does not skip
    // part of the fade), on top of `volume`.
    virtual void Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds = 0.0f) = 0;
    // Silences a voice. Also called for voices that already ended by themselves; unknown ids
    // are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Pauses or resumes every voice (the listener's pause, the app going to the background).
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace host
