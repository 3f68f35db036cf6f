#pragma once
// An audio clip: mono samples synthesised or loaded by the app, or a handle to backend data.

#include <memory>
#include <string>
#include <vector>

namespace host {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // mono, -1..1
    int backendHandle = 0;       // set by an audio device that uploaded the clip; 0 = none
    float lengthSeconds = 0.0f;  // kept equal to samples / rate by MakeAudioClip

    float length() const { return lengthSeconds; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip from samples, with its length computed.
AudioClipPtr MakeAudioClip(std::string name, std::vector<float> samples, int sampleRate = 44100);

}  // namespace host
