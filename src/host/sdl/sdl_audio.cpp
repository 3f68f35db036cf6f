/*
 * Mixes the game's voices in SDL_mixer's music hook, while calls from the main thread only edit
 * the voices and flags that the hook reads. Play, Stop, SetVolume and SetPaused set targets under
 * mutex_. Mix then moves the gains towards them frame by frame, drops voices that are done and
 * queues the ids of clips that ran out, which TakeEnded hands over. Clips are converted in Play
 * before the lock is taken, so a slow conversion does not hold up the audio thread. If no device
 * opens, open_ stays false and those four calls leave the mix alone.
 */
#include "host/sdl/sdl_audio.hpp"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/audio_limiter.hpp"
#include "host/log.hpp"

namespace host::sdl {

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound system (") + SDL_GetError() + "); the game runs silently");
        return;
    }
    audioSubsystem_ = true;
    // Float samples (the format may not change): the mix keeps every overshoot, so the limiter
    // can turn it down smoothly instead of the sum being cut off at full scale. SDL converts for
    // the hardware.
    if (Mix_OpenAudioDevice(44100, AUDIO_F32SYS, 2, 1024, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Log::Info(std::string("Audio: no output device could be opened (") + Mix_GetError() +
                  "); the game runs silently");
        return;
    }
    int channels = 0;
    Uint16 format = 0;
    // The device may have changed the rate and the channel count, so the real values are read
    // back. The format must be float because MixHook reads the stream as floats.
    if (Mix_QuerySpec(&frequency_, &format, &channels) == 0 || format != AUDIO_F32SYS || channels < 1 ||
        frequency_ <= 0) {
        Mix_CloseAudio();
        Log::Info("Audio: the output device did not take float samples; the game runs silently");
        return;
    }
    outputChannels_ = channels;
    rampFrames_ = std::max(1L, static_cast<long>(std::lround(kRampSeconds * frequency_)));
    limiter_ = std::make_unique<PeakLimiter>(frequency_, outputChannels_);
    open_ = true;
    // The hook goes in last: the audio thread may call Mix at once, and Mix needs outputChannels_,
    // rampFrames_ and limiter_.
    Mix_HookMusic(&SdlAudioDevice::MixHook, this);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        // The hook holds a bare pointer to this object, so it is removed before the device closes
        // and the members go.
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
    }
    if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::MixHook(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // The length is in bytes: 8192 bytes of stereo floats are 8192 / 4 / 2 = 1024 frames.
    const std::size_t frames =
        static_cast<std::size_t>(length) / sizeof(float) / static_cast<std::size_t>(device->outputChannels_);
    device->Mix(reinterpret_cast<float*>(stream), frames);
}

// The rate is the distance left divided by the frames, so the ramp takes the same time from any
// gain: 0.75 to 0.25 over 100 frames moves 0.005 a frame. The lower bound keeps the rate above
// zero.
void SdlAudioDevice::RampTo(Voice& v, float target, long frames) {
    v.volume = target;
    v.rate = std::max(std::fabs(target - v.gain) / static_cast<float>(std::max(1L, frames)), 1e-7f);
    v.fading = false;
}

// The rate comes from the target alone, not from the distance left: with a target of 0.8 and 44100
// fade frames, a voice already at 0.4 arrives after 22050 frames.
void SdlAudioDevice::FadeTo(Voice& v, float target) {
    v.volume = target;
    v.rate = std::max(target / static_cast<float>(std::max(1L, v.fadeFrames)), 1e-7f);
    v.fading = true;
}

void SdlAudioDevice::Mix(float* out, std::size_t frames) {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::size_t channels = static_cast<std::size_t>(outputChannels_);
    // The pause's gain for each frame; once it is down to silence the voices stand still, so
    // only the first `moving` frames advance them.
    scratch_.resize(frames);
    const float holdStep = 1.0f / static_cast<float>(rampFrames_);
    std::size_t moving = frames;
    for (std::size_t f = 0; f < frames; ++f) {
        if (holding_) {
            hold_ = std::max(0.0f, hold_ - holdStep);
            // Marks the first silent frame. With rampFrames_ 4 and hold_ 0.5 the gains are 0.25,
            // then 0, so moving is 1; in a buffer that starts silent it is 0 and no voice
            // advances.
            if (hold_ <= 0.0f && moving == frames) moving = f;
        } else {
            hold_ = std::min(1.0f, hold_ + holdStep);
        }
        scratch_[f] = hold_;
    }
    for (Voice& v : voices_) {
        const std::vector<float>& s = *v.samples;
        const float target = v.stopping ? 0.0f : v.volume;
        for (std::size_t f = 0; f < moving; ++f) {
            if (v.gain < target) {
                v.gain = std::min(target, v.gain + v.rate);
            } else if (v.gain > target) {
                v.gain = std::max(target, v.gain - v.rate);
            } else {
                v.fading = false;
            }
            if (v.position >= s.size()) {
                // A one-shot stops here with its position at the end, which the removal below
                // looks for. The empty check keeps a looping voice from reading a sample that does
                // not exist.
                if (!v.loop || s.empty()) break;
                v.position = 0;
            }
            const float x = s[v.position++] * v.gain * scratch_[f];
            float* frame = out + f * channels;
            // Mono output ignores the pan. With more than two channels, the voices sound in the
            // first two only.
            if (channels == 1) {
                frame[0] += x;
            } else {
                frame[0] += x * v.left;
                frame[1] += x * v.right;
            }
        }
    }
    const bool silent = holding_ && hold_ <= 0.0f;
    auto gone = std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
        // In a silent pause the gains stand still, so a stopped voice would never ramp down to
        // zero; it is dropped at once instead. Stopped voices leave without an entry in ended_, so
        // a replaced voice cannot report an end under the id its successor now uses.
        if (v.stopping && (v.gain <= 0.0f || silent)) return true;
        if (!v.loop && v.position >= v.samples->size()) {
            if (!v.stopping) ended_.push_back(v.id);
            return true;
        }
        return false;
    });
    voices_.erase(gone, voices_.end());
    limiter_->Process(out, frames);
}

// The cache is keyed by the clip's address, and the weak pointer tells whether the entry still
// belongs to a living clip. A null result means there is nothing to play; it is not cached, so the
// next Play tries again.
SdlAudioDevice::Samples SdlAudioDevice::SamplesFor(const AudioClipPtr& clip) {
    auto it = converted_.find(clip.get());
    if (it != converted_.end()) {
        if (!it->second.clip.expired()) return it->second.samples;
        // A new clip at the address of one that is gone.
        ReleaseExpiredClips();
    }
    if (clip->samples.empty() || clip->sampleRate <= 0) return nullptr;
    auto samples = std::make_shared<std::vector<float>>();
    if (clip->sampleRate == frequency_) {
        *samples = clip->samples;
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, AUDIO_F32SYS, 1, frequency_) < 0) {
            Log::Warning("Audio: clip \"" + clip->name + "\" cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        const std::size_t bytes = clip->samples.size() * sizeof(float);
        // SDL converts in place and may need more room than the input takes, so the buffer is
        // len_mult times as large.
        std::vector<Uint8> buffer(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(buffer.data(), clip->samples.data(), bytes);
        cvt.len = static_cast<int>(bytes);
        cvt.buf = buffer.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning("Audio: clip \"" + clip->name + "\" cannot be converted: " + SDL_GetError());
            return nullptr;
        }
        samples->resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / sizeof(float));
        std::memcpy(samples->data(), buffer.data(), samples->size() * sizeof(float));
    }
    Converted converted{clip, samples};
    converted_[clip.get()] = std::move(converted);
    return samples;
}

void SdlAudioDevice::ReleaseExpiredClips() {
    // A voice still sounding holds its own reference to the samples.
    for (auto it = converted_.begin(); it != converted_.end();)
        it = it->second.clip.expired() ? converted_.erase(it) : std::next(it);
}

// Skips voices that are ramping out, so an id finds its current voice even while an older one with
// the same id fades. The pointer holds only while the lock is held and voices_ is not changed.
SdlAudioDevice::Voice* SdlAudioDevice::Find(VoiceId voice) {
    for (Voice& v : voices_)
        if (v.id == voice && !v.stopping) return &v;
    return nullptr;
}

const SdlAudioDevice::Voice* SdlAudioDevice::Find(VoiceId voice) const {
    for (const Voice& v : voices_)
        if (v.id == voice && !v.stopping) return &v;
    return nullptr;
}

void SdlAudioDevice::Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds,
                          float pan) {
    if (!open_ || !clip) return;
    Samples samples = SamplesFor(clip);
    std::lock_guard<std::mutex> lock(mutex_);
    // The old voice stays in the mix and ramps down while the new one starts under the same id.
    if (Voice* old = Find(voice)) {
        old->stopping = true;
        RampTo(*old, 0.0f, rampFrames_);
    }
    if (!samples) {
        ended_.push_back(voice);  // nothing to play: over at once
        return;
    }
    Voice v;
    v.id = voice;
    v.samples = std::move(samples);
    v.loop = loop;
    v.fadeFrames = fadeInSeconds > 0.0f ? std::max(1L, static_cast<long>(std::lround(fadeInSeconds * frequency_))) : 0;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (v.fadeFrames > 0) {
        FadeTo(v, volume);
    } else {
        // Without a fade-in the voice starts at its full volume; RampTo then has no distance to
        // cover and only sets the target.
        v.gain = volume;
        RampTo(v, volume, rampFrames_);
    }
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Pan only turns the far side down: 0.5 gives left 0.5 and right 1, and the centre leaves both
    // at 1.
    v.left = pan > 0.0f ? 1.0f - pan : 1.0f;
    v.right = pan < 0.0f ? 1.0f + pan : 1.0f;
    voices_.push_back(std::move(v));
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (!open_) return;
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(voice);
    if (!v) return;
    v->stopping = true;
    RampTo(*v, 0.0f, rampFrames_);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (!open_) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    std::lock_guard<std::mutex> lock(mutex_);
    Voice* v = Find(voice);
    if (!v) return;
    // Coming back from silence, a voice with a fade-in fades in again; one still fading in goes
    // on rising at its fade's pace. Everything else is a short ramp.
    const bool back = v->volume <= 0.0f && volume > 0.0f && v->fadeFrames > 0;
    if (back || (v->fading && volume > v->gain))
        FadeTo(*v, volume);
    else
        RampTo(*v, volume, rampFrames_);
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (!open_ || paused == paused_) {
        paused_ = paused;
        return;
    }
    paused_ = paused;
    std::lock_guard<std::mutex> lock(mutex_);
    holding_ = paused;
    // If the pause had not yet reached silence, hold_ simply rises again from where it is.
    if (paused || hold_ > 0.0f) return;
    // Back from a pause that had gone silent: the voices with a fade-in fade in again.
    for (Voice& v : voices_) {
        if (v.fadeFrames <= 0 || v.stopping) continue;
        // The jump to zero cannot be heard because hold_ is zero here.
        v.gain = 0.0f;
        FadeTo(v, v.volume);
    }
}

std::vector<VoiceId> SdlAudioDevice::TakeEnded() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<VoiceId> ended;
    ended.swap(ended_);
    return ended;
}

bool SdlAudioDevice::Has(VoiceId voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

int SdlAudioDevice::SoundingVoices() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.stopping; }));
}

float SdlAudioDevice::TargetVolumeOf(VoiceId voice) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const Voice* v = Find(voice);
    // Volumes are clamped to 0 to 1, so -1 cannot be a real one; a stopped voice gives it too.
    return v ? v->volume : -1.0f;
}

}  // namespace host::sdl
