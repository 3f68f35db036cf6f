#pragma once
// The audio model. An AudioSource plays its own clip (Play, PlayDelayed; with volume, mute, loop
// and pan) and any number of overlapping one-shot clips (PlayOneShot). A non-looping clip ends
// when the device says it has been heard to its end (host/audio_device.hpp); with a device that
// does not say, once its length has passed, counted in frame time that is not slowed by the time
// scale (sound plays at its own speed). The backend's IAudioDevice is told when each sound
// starts and stops and when its volume changes, and ramps each change; without a device the
// model runs all the same and nothing is heard (said once in the log).
//
// While audio is paused (AudioListener::SetPause, or the app paused: in the background, or under
// a full-screen ad) nothing is heard and no time passes. The one-shots sounding when the pause
// begins are dropped, and so are one-shots asked for during it: what remains of a sound after
// the pause would belong to nothing on screen. The sources' own clips (the music) hold their
// place and come back when the pause ends, with their fade-in.
//
// Disabling a source, deactivating its object or destroying it stops everything it plays.

#include <string>

#include "host/audio_clip.hpp"
#include "host/audio_device.hpp"
#include "host/component.hpp"

namespace host {

class Engine;

class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // Does not stop what is playing; the next Play uses the new clip.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to everything the source plays.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    // Applies to the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    // Seconds over which the source's own clip rises from silence to the source's volume each
    // time it starts (Play, PlayDelayed, play on awake), and again each time it comes back
    // from silence (its volume raised from 0, the end of a pause), so that it never enters
    // at full level. The device does the fade on the samples it puts out (volume() and the
    // volumes it is given do not change). 0 (the default): full volume at once (the device's
    // short ramp still applies to changes). One-shots are never faded. Applies to the next Play.
    float fadeInSeconds() const { return fadeInSeconds_; }
    void SetFadeInSeconds(float seconds) { fadeInSeconds_ = seconds > 0.0f ? seconds : 0.0f; }
    // Where the source's own clip sits in the stereo picture, -1 (left) .. 1 (right), 0 centred
    // (the default). Applies to the next Play.
    float panStereo() const { return panStereo_; }
    void SetPanStereo(float pan) { panStereo_ = pan < -1.0f ? -1.0f : (pan > 1.0f ? 1.0f : pan); }
    // Play the clip when the source becomes enabled on an active object (true by default).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from the beginning (restarting it when it is playing); one-shots go on.
    // Without a clip, nothing happens.
    void Play();
    // Like Play after `seconds` (negative counts as 0); the source counts as playing during
    // the wait.
    void PlayDelayed(float seconds);
    // Plays `clip` once, overlapping whatever else the source plays, at volume x volumeScale,
    // placed at `pan` (-1 left .. 1 right). Null clips are ignored, and so is a one-shot asked
    // for while audio is paused.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f, float pan = 0.0f);
    // Stops the clip and every one-shot.
    void Stop();
    // Whether the clip (waiting for its delay or sounding) or a one-shot is playing.
    bool isPlaying() const;
    // Seconds into the clip (0 when it is not sounding).
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float fadeInSeconds_ = 0.0f;
    float panStereo_ = 0.0f;
    AudioClipPtr clip_;
};

// The global listener: overall volume and pause. The component itself only marks where the
// listener is; the values are the engine's.
class AudioListener : public Component {
public:
    static float volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
};

// The frame step of the model (called by the engine).
void AdvanceAudio(Engine& engine);
// Stops every voice and detaches from the device (the engine is going away).
void ShutdownAudio(Engine& engine);

}  // namespace host
