#pragma once
// The audio device on SDL_mixer. Every voice the audio model starts (a source's clip, its
// looping music, each overlapping one-shot) gets a mixer channel of its own; clips are
// converted to the device's format once and kept while the clip lives.
//
// The mixer works in float samples with headroom: clips enter it at a quarter of their level,
// and the output stage (run on the whole mix, after every channel) gives that level back and
// passes the sum through a peak limiter (host/audio_limiter.hpp), so no overlap of sounds ever
// reaches the output's full scale.
//
// When no output device can be opened the device says so once in the log and plays nothing;
// the game runs on silently. `SDL_AUDIODRIVER=dummy` opens a device that discards the sound.

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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

    // A fade-in is a gain ramp (smoothstep) on the channel's own samples, from the first one
    // the mixer takes.
    void Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds = 0.0f) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;

    // Whether a device opened (else every call is ignored).
    bool open() const { return open_; }
    // The mixer channel playing `voice`, or -1 when it is not sounding.
    int ChannelOf(VoiceId voice) const;
    // Voices that are sounding on the mixer.
    int SoundingVoices() const;
    // Mixer volume 0..128 of a sounding voice, -1 otherwise.
    int MixerVolumeOf(VoiceId voice) const;
    int frequency() const { return frequency_; }
    int channels() const { return outputChannels_; }
    bool paused() const { return paused_; }
    std::size_t convertedClips() const { return chunks_.size(); }

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
        std::vector<Uint8> data;
    };
    // The mixer's post-mix step: makes up the headroom and limits (on the audio thread).
    static void OutputStage(void* self, Uint8* stream, int length);
    // A channel's fade-in (on the audio thread): registered as the channel's effect before it
    // starts, freed by the mixer's done call when the channel ends or is halted.
    struct Fade {
        long frames = 0;  // frames of the ramp
        long done = 0;    // frames already put out
        int channels = 1;
    };
    static void FadeStep(int channel, void* stream, int length, void* fade);
    static void FadeDone(int channel, void* fade);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    void ReleaseExpiredClips();
    bool Owns(int channel, VoiceId voice) const;

    bool open_ = false;
    bool audioSubsystem_ = false;
    bool paused_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int outputChannels_ = 0;
    int mixerChannels_ = 0;
    std::unordered_map<VoiceId, int> channelOf_;
    std::vector<VoiceId> ownerOf_;  // per mixer channel: the voice started on it last
    std::map<const AudioClip*, Converted> chunks_;
    float headroom_ = 1.0f;                // the level clips enter the mixer at
    std::unique_ptr<PeakLimiter> limiter_;  // touched only by OutputStage once set
};

}  // namespace host::sdl
