#pragma once
// The audio device on SDL_mixer. SDL_mixer opens the output and converts for the hardware; the
// mixing is our own, in the mixer's music hook (on the audio thread): every voice the audio model
// starts (a source's clip, its looping music, each overlapping one-shot) is a voice of that mix,
// with its own gain that moves towards its target in ramps (host/audio_device.hpp: no change of
// level is ever a step), its own place in the stereo picture, and a position that stands still
// while the device is paused. Clips are converted to the output's rate once and kept while the
// clip lives (a voice still sounding keeps its converted samples).
//
// The mix is in float samples, so overlapping sounds never wrap or clip inside it; the output
// stage then passes the sum through a peak limiter (host/audio_limiter.hpp), so no overlap of
// sounds ever reaches the output's full scale.
//
// When no output device can be opened the device says so once in the log and plays nothing;
// the game runs on silently. `SDL_AUDIODRIVER=dummy` opens a device that discards the sound.

#include <SDL.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "host/audio_device.hpp"

namespace host {
class PeakLimiter;
}

namespace host::sdl {

class SdlAudioDevice : public IAudioDevice {
public:
    // Opens the default output device (44.1 kHz stereo, or what the device offers).
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    void Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds = 0.0f,
              float pan = 0.0f) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;
    // Once a device is open, the mix says when each clip has played to its end.
    bool ReportsEnds() const override { return open_; }
    std::vector<VoiceId> TakeEnded() override;

    // Whether a device opened (else every call is ignored).
    bool open() const { return open_; }
    // Whether `voice` is in the mix (sounding, waiting out a pause, or ramping down after Stop).
    bool Has(VoiceId voice) const;
    // Voices in the mix that have not been stopped.
    int SoundingVoices() const;
    // The volume `voice` is heading for, or -1 when it is not in the mix.
    float TargetVolumeOf(VoiceId voice) const;
    int frequency() const { return frequency_; }
    int channels() const { return outputChannels_; }
    bool paused() const { return paused_; }
    std::size_t convertedClips() const { return converted_.size(); }

private:
    using Samples = std::shared_ptr<const std::vector<float>>;  // mono, at the output's rate
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        Samples samples;
    };
    // A voice of the mix; touched under mutex_ only.
    struct Voice {
        VoiceId id = 0;
        Samples samples;
        std::size_t position = 0;  // the next frame to put out
        bool loop = false;
        float volume = 1.0f;  // the target the model asked for
        float gain = 0.0f;    // where the ramp is now
        float rate = 0.0f;    // gain change per frame while ramping (positive)
        long fadeFrames = 0;  // the voice's fade-in, in frames; 0 = none
        float left = 1.0f;    // pan gains
        float right = 1.0f;
        bool fading = false;    // rising at the pace of its fade-in (until it is there)
        bool stopping = false;  // ramping down to be removed
    };
    // The mixer's music hook: mixes every voice into the stream and limits (on the audio thread).
    static void MixHook(void* self, Uint8* stream, int length);
    void Mix(float* out, std::size_t frames);
    // Sets a voice heading for `target` over `frames` frames from where it is now.
    static void RampTo(Voice& v, float target, long frames);
    // Sets a voice rising to `target` at the pace of its fade-in (a full fade from silence
    // takes fadeFrames).
    static void FadeTo(Voice& v, float target);
    Samples SamplesFor(const AudioClipPtr& clip);
    void ReleaseExpiredClips();
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    bool open_ = false;
    bool audioSubsystem_ = false;
    bool paused_ = false;  // as the model asked (the main thread's view)
    int frequency_ = 0;
    int outputChannels_ = 0;
    long rampFrames_ = 1;
    std::map<const AudioClip*, Converted> converted_;  // main thread only

    mutable std::mutex mutex_;  // guards everything below, shared with the audio thread
    std::vector<Voice> voices_;
    std::vector<VoiceId> ended_;
    bool holding_ = false;  // paused: the voices ramp to silence, then hold their place
    float hold_ = 1.0f;     // the pause's own gain over the whole mix (ramps)
    std::vector<float> scratch_;
    std::unique_ptr<PeakLimiter> limiter_;
};

}  // namespace host::sdl
