/*
 * Builds a clip and its length, replacing a rate of zero or below with 44100 so that the division
 * is defined; 22050 samples then last 0.5 s.
 */
#include "host/audio_clip.hpp"

namespace host {

AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    clip->samples = std::move(samples);
    clip->lengthSeconds = static_cast<float>(static_cast<double>(clip->samples.size()) / clip->sampleRate);
    return clip;
}

}  // namespace host
