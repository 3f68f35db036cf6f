#pragma once
// What a backend offers for sound. The audio model (host/audio.hpp) decides what sounds: it starts
// a voice when a sound begins (after any delay), stops it when the game stops it, and pushes
// volume changes and the pause. A device follows these calls and never steps the level of what
// it puts out: every change of a voice's gain (its volume, a stop, the pause and its end) is a
// ramp of kRampSeconds, so that no switch or pause is heard as a click.
//
// A device that plays the sound itself knows best when a clip has played to its end (its output
// runs behind the game's frames); it then reports ends (ReportsEnds, TakeEnded), and the model
// keeps a voice until its device says it ended. A device that reports nothing leaves the model
// to count the clip's length in frame time.

#include <cstdint>
#include <vector>

#include "host/audio_clip.hpp"

namespace host {

// One sounding clip: a source's own clip or one of its one-shots. Unique within an engine.
using VoiceId = std::uint64_t;

class IAudioDevice {
public:
    // How long every change of a voice's gain takes on the output (between 10 and 20 ms: short
    // enough to feel immediate, long enough to leave no step).
    static constexpr float kRampSeconds = 0.015f;

    virtual ~IAudioDevice() = default;
    // Starts `clip` from its beginning on a new voice. `volume` (0..1) is the effective gain:
    // the source's volume and mute, a one-shot's scale and the listener volume multiplied.
    // With `fadeInSeconds` > 0 the voice rises from silence over that much of its own playing
    // time, counted in the samples it puts out (so a late start of the output does not skip
    // part of the fade), on top of `volume`; and it fades in again the same way each time it
    // comes back from silence: when its volume rises from 0 and when the pause ends. `pan`
    // (-1 left .. 1 right, 0 centred) places it in the stereo picture: the far side is turned
    // down by |pan|, the near side keeps its level (a centred voice plays at full level on
    // both sides).
    virtual void Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds = 0.0f,
                      float pan = 0.0f) = 0;
    // Ends a voice: it ramps down to silence and is gone. Also called for voices that already
    // ended by themselves; unknown ids are ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Pauses or resumes every voice (the listener's pause, the app going to the background, a
    // full-screen ad): the output ramps down and the voices then hold their place; resuming
    // ramps them back up (those with a fade-in fade in again). A voice started while paused
    // waits, silent, for the pause to end.
    virtual void SetPaused(bool paused) = 0;
    // Whether this device reports the ends of its voices through TakeEnded.
    virtual bool ReportsEnds() const { return false; }
    // The voices that have played their clip to its end since the last call (not the ones
    // stopped). Only looping voices never end.
    virtual std::vector<VoiceId> TakeEnded() { return {}; }
};

}  // namespace host
