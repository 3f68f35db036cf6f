#pragma once
// The null backend: touches no display and no sound card. It runs on the engine's fixed step
// (1/60 s by default), keeps a copy of the last draw list, counts presented frames, hands out
// texture ids (keeping the pixels) and records every call of the audio model, so scenes can be
// tested frame by frame ("the click sound played once").

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/audio_device.hpp"
#include "host/backend.hpp"
#include "host/render/draw_list.hpp"
#include "host/render/render_device.hpp"

namespace host {

class NullRenderDevice : public IRenderDevice {
public:
    struct Texture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    int CreateTexture(const std::uint8_t* rgba, int width, int height) override;
    void DestroyTexture(int textureId) override;
    // nullptr for an unknown (or destroyed) id.
    const Texture* Find(int textureId) const;
    std::size_t liveCount() const { return textures_.size(); }

private:
    std::map<int, Texture> textures_;
    int nextId_ = 1;
};

class NullAudioDevice : public IAudioDevice {
public:
    struct Call {
        enum class Kind { Play, Stop, SetVolume, Pause, Resume };
        Kind kind;
        VoiceId voice = 0;
        std::string clip;  // Play only
        float volume = 0.0f;
        bool loop = false;
        float fadeIn = 0.0f;  // Play only
        float pan = 0.0f;     // Play only
    };
    void Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds = 0.0f,
              float pan = 0.0f) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPaused(bool paused) override;
    // Off by default: the model then counts each clip's length itself. On, the device stands
    // for one whose output runs behind the frames: a voice ends only when End says so.
    bool ReportsEnds() const override { return reportsEnds_; }
    std::vector<VoiceId> TakeEnded() override;
    void SetReportsEnds(bool on) { reportsEnds_ = on; }
    // Reports `voice` as played to its end (with ReportsEnds on); it is no longer sounding.
    void End(VoiceId voice);

    // Every call in order.
    const std::vector<Call>& calls() const { return calls_; }
    // How many times a clip of that name was started.
    int PlayCount(const std::string& clipName) const;
    // Voices started and not stopped since, with their current volume.
    struct Voice {
        std::string clip;
        float volume = 0.0f;
        bool loop = false;
        float pan = 0.0f;
    };
    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    // Whether a voice of that clip is sounding.
    bool IsSounding(const std::string& clipName) const;
    bool paused() const { return paused_; }
    void ClearCalls() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> ended_;
    bool paused_ = false;
    bool reportsEnds_ = false;
};

class NullBackend : public Backend {
public:
    explicit NullBackend(Vec2 windowSize = {720.0f, 1280.0f}) : windowSize_(windowSize) {}

    Vec2 WindowSize() const override { return windowSize_; }
    void SetWindowSize(Vec2 size) { windowSize_ = size; }
    void Present(const DrawList& list) override;
    IRenderDevice* renderDevice() override { return &render_; }
    IAudioDevice* audioDevice() override { return audioEnabled_ ? &audio_ : nullptr; }
    // Fixed advance: 0.6 x fontSize per character (code point) of the longest line, 1.2 x
    // fontSize per line.
    Vec2 MeasureText(const std::string& text, float fontSize, bool bold) override;

    // Without an audio device the engine runs silently (for testing that path).
    void SetAudioEnabled(bool enabled) { audioEnabled_ = enabled; }

    const DrawList& lastDrawList() const { return lastDrawList_; }
    int presentCount() const { return presentCount_; }
    NullRenderDevice& render() { return render_; }
    NullAudioDevice& audio() { return audio_; }

private:
    Vec2 windowSize_;
    DrawList lastDrawList_;
    int presentCount_ = 0;
    NullRenderDevice render_;
    NullAudioDevice audio_;
    bool audioEnabled_ = true;
};

}  // namespace host
