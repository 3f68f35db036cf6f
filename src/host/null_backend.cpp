/*
 * Stands in for real output by keeping textures, audio calls and the last draw list in memory,
 * where tests can read them back. The audio side keeps two records: a log of the calls made, and a
 * map of the voices now sounding that Play, Stop and End update.
 */
#include "host/null_backend.hpp"

#include <algorithm>

namespace host {

int NullRenderDevice::CreateTexture(const std::uint8_t* rgba, int width, int height) {
    // Ids start at 1, so the 0 returned for unusable input never names a texture.
    if (!rgba || width <= 0 || height <= 0) return 0;
    Texture t;
    t.width = width;
    t.height = height;
    // Four bytes per pixel are copied, so the caller may free its buffer. The sizes are widened
    // before multiplying to avoid int overflow.
    t.rgba.assign(rgba, rgba + std::size_t(width) * std::size_t(height) * 4);
    int id = nextId_++;
    textures_.emplace(id, std::move(t));
    return id;
}

void NullRenderDevice::DestroyTexture(int textureId) { textures_.erase(textureId); }

const NullRenderDevice::Texture* NullRenderDevice::Find(int textureId) const {
    auto it = textures_.find(textureId);
    return it == textures_.end() ? nullptr : &it->second;
}

void NullAudioDevice::Play(VoiceId voice, const AudioClipPtr& clip, float volume, bool loop, float fadeInSeconds,
                           float pan) {
    std::string name = clip ? clip->name : std::string();
    calls_.push_back({Call::Kind::Play, voice, name, volume, loop, fadeInSeconds, pan});
    voices_[voice] = {name, volume, loop, pan};
}

std::vector<VoiceId> NullAudioDevice::TakeEnded() {
    std::vector<VoiceId> ended;
    // The swap empties the list, so each ending is handed out once.
    ended.swap(ended_);
    return ended;
}

void NullAudioDevice::End(VoiceId voice) {
    // A voice already stopped or unknown is not reported as ended.
    if (voices_.erase(voice) > 0) ended_.push_back(voice);
}

void NullAudioDevice::Stop(VoiceId voice) {
    calls_.push_back({Call::Kind::Stop, voice, {}, 0.0f, false});
    voices_.erase(voice);
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    calls_.push_back({Call::Kind::SetVolume, voice, {}, volume, false});
    // The call is logged even when the voice is not sounding; only the volume update needs a live
    // voice.
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPaused(bool paused) {
    calls_.push_back({paused ? Call::Kind::Pause : Call::Kind::Resume, 0, {}, 0.0f, false});
    paused_ = paused;
}

int NullAudioDevice::PlayCount(const std::string& clipName) const {
    return static_cast<int>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Call& c) { return c.kind == Call::Kind::Play && c.clip == clipName; }));
}

bool NullAudioDevice::IsSounding(const std::string& clipName) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const auto& v) { return v.second.clip == clipName; });
}

void NullBackend::Present(const DrawList& list) {
    lastDrawList_ = list;
    ++presentCount_;
}

Vec2 NullBackend::MeasureText(const std::string& text, float fontSize, bool /*bold*/) {
    int lines = 1;
    int longest = 0;
    int current = 0;
    for (unsigned char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
            continue;
        }
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so an accented letter
        // of two bytes counts once.
        if ((ch & 0xC0) != 0x80) longest = std::max(longest, ++current);  // count code points
    }
    // "ab\nabc" at size 10 has 3 characters at most and 2 lines, giving 18 by 24. Empty text is
    // still one line high.
    return {0.6f * fontSize * static_cast<float>(longest), 1.2f * fontSize * static_cast<float>(lines)};
}

}  // namespace host
