#include "host/sdl/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/audio_limiter.hpp"
#include "host/log.hpp"

namespace host::sdl {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
// Clips go onto the mixer at this fraction of their level, so that several loud voices add up
// without reaching the mixer's own full scale; the output stage gives the level back and
// limits the sum.
constexpr float kMixHeadroom = 0.25f;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "); the game runs silently");
        return;
    }
    audioSubsystem_ = true;
    // Float samples: the mix keeps every overshoot, so the output stage can turn it down
    // smoothly instead of the sum being cut off at full scale. SDL converts for the hardware.
    if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::Info(std::string("Audio: no output device could be opened (") + Mix_GetError() +
                  "); the game runs silently");
        return;
    }
    int channels = 0;
    if (Mix_QuerySpec(&frequency_, &format_, &channels) == 0) {
        Mix_CloseAudio();
        Log::Info("Audio: the output device did not report its format; the game runs silently");
        return;
    }
    outputChannels_ = channels;
    open_ = true;
    mixerChannels_ = Mix_AllocateChannels(kInitialChannels);
    ownerOf_.assign(static_cast<std::size_t>(mixerChannels_), 0);
    if (format_ == AUDIO_F32SYS) {
        limiter_ = std::make_unique<PeakLimiter>(frequency_, outputChannels_);
        headroom_ = kMixHeadroom;
        Mix_SetPostMix(&SdlAudioDevice::OutputStage, this);
    } else {
        Log::Warning("Audio: the mixer runs in format " + std::to_string(format_) +
                     ", not float; the output is not limited");
    }
}

void SdlAudioDevice::OutputStage(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    const std::size_t count = static_cast<std::size_t>(length) / sizeof(float);
    const float makeUp = 1.0f / device->headroom_;
    for (std::size_t i = 0; i < count; ++i) samples[i] *= makeUp;
    device->limiter_->Process(samples, count / static_cast<std::size_t>(device->outputChannels_));
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClipPtr& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) {
        if (!it->second.clip.expired()) return it->second.chunk;
        // A new clip at the address of one that is gone.
        ReleaseExpiredClips();
    }
    if (clip->samples.empty() || clip->sampleRate <= 0) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format_, static_cast<Uint8>(outputChannels_),
                          frequency_) < 0) {
        Log::Warning("Audio: clip \"" + clip->name + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    Converted converted;
    const std::size_t bytes = clip->samples.size() * sizeof(float);
    converted.data.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    float* mono = reinterpret_cast<float*>(converted.data.data());
    for (std::size_t i = 0; i < clip->samples.size(); ++i) mono[i] = clip->samples[i] * headroom_;
    cvt.len = static_cast<int>(bytes);
    cvt.buf = converted.data.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("Audio: clip \"" + clip->name + "\" cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    converted.data.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    converted.chunk = Mix_QuickLoad_RAW(converted.data.data(), static_cast<Uint32>(converted.data.size()));
    if (!converted.chunk) return nullptr;
    converted.clip = clip;
    Mix_Chunk* chunk = converted.chunk;
    chunks_[clip.get()] = std::move(converted);
    return chunk;
}

void SdlAudioDevice::ReleaseExpiredClips() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        for (int ch = 0; ch < mixerChannels_; ++ch)
            if (Mix_GetChunk(ch) == it->second.chunk) Mix_HaltChannel(ch);
        Mix_FreeChunk(it->second.chunk);
        it = chunks_.erase(it);
    }
}

bool SdlAudioDevice::Owns(int channel, VoiceId voice) const {
    return channel >= 0 && static_cast<std::size_t>(channel) < ownerOf_.size() && ownerOf_[channel] == voice;
}

void SdlAudioDevice::FadeStep(int, void* stream, int length, void* state) {
    auto* fade = static_cast<Fade*>(state);
    if (fade->done >= fade->frames) return;
    auto* samples = static_cast<float*>(stream);
    const long frames = static_cast<long>(static_cast<std::size_t>(length) / sizeof(float)) / fade->channels;
    for (long f = 0; f < frames && fade->done < fade->frames; ++f, ++fade->done) {
        const float x = static_cast<float>(fade->done) / static_cast<float>(fade->frames);
        const float gain = x * x * (3.0f - 2.0f * x);
        for (int c = 0; c < fade->channels; ++c) samples[f * fade->channels + c] *= gain;
    }
}

void SdlAudioDevice::FadeDone(int, void* state) { delete static_cast<Fade*>(state); }

void SdlAudioDevice::Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds) {
    if (!open_ || !clip) return;
    Stop(voice);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0 && mixerChannels_ < kMaxChannels) {
        // Every channel busy: grow the mixer.
        mixerChannels_ = Mix_AllocateChannels(std::min(kMaxChannels, mixerChannels_ * 2));
        ownerOf_.resize(static_cast<std::size_t>(mixerChannels_), 0);
        channel = Mix_GroupAvailable(-1);
    }
    if (channel < 0) return;  // more overlapping sounds than channels: this one is dropped
    // The volume goes onto the free channel before the sound starts: set afterwards, the mixer
    // thread could play the first block at the volume of the channel's previous sound (a muted
    // sound heard at full volume for a moment). A sound started while paused waits in silence.
    Mix_Volume(channel, paused_ ? 0 : MixerVolume(volume));
    // The fade, like the volume, is in place before the channel's first block. Only a float
    // mixer can take it; any other leaves the sound unfaded.
    if (fadeInSeconds > 0.0f && format_ == AUDIO_F32SYS) {
        auto* fade = new Fade{std::max(1L, static_cast<long>(std::lround(fadeInSeconds * frequency_))), 0,
                              std::max(1, outputChannels_)};
        if (Mix_RegisterEffect(channel, &SdlAudioDevice::FadeStep, &SdlAudioDevice::FadeDone, fade) == 0) delete fade;
    }
    const int free = channel;
    channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Mix_UnregisterAllEffects(free);  // a fade must not wait there for the next sound
        return;
    }
    if (paused_) {
        Mix_Pause(channel);
        Mix_Volume(channel, MixerVolume(volume));
    }
    // The channel was free, so whichever voice had it before has ended.
    if (VoiceId previous = ownerOf_[channel]; previous != 0) channelOf_.erase(previous);
    ownerOf_[channel] = voice;
    channelOf_[voice] = channel;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end()) return;
    if (open_ && Owns(it->second, voice)) {
        Mix_HaltChannel(it->second);
        ownerOf_[it->second] = 0;
    }
    channelOf_.erase(it);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end() || !open_ || !Owns(it->second, voice)) return;
    Mix_Volume(it->second, MixerVolume(volume));
}

void SdlAudioDevice::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    auto it = channelOf_.find(voice);
    if (it == channelOf_.end() || !open_ || !Owns(it->second, voice) || !Mix_Playing(it->second)) return -1;
    return it->second;
}

int SdlAudioDevice::SoundingVoices() const {
    int n = 0;
    for (const auto& [voice, channel] : channelOf_)
        if (ChannelOf(voice) >= 0) ++n;
    return n;
}

int SdlAudioDevice::MixerVolumeOf(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

}  // namespace host::sdl
