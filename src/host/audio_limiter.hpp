#pragma once
// The peak limiter of the final mix: interleaved float frames, processed in place, all channels
// turned down together so the stereo picture stays put.
//
// Below `threshold` every sample passes unchanged. Above it a soft knee takes over: a peak level
// e becomes threshold + k * (1 - exp(-(e - threshold) / k)) with k = ceiling - threshold, which
// joins the straight line without a corner and approaches the ceiling without ever reaching it.
// The level the knee is applied to is a peak envelope that rises at once to any sample above it
// and, once the peak has been held for `holdSeconds`, falls back exponentially over
// `releaseSeconds`. Because the envelope is never below the sample it scales, no output sample
// reaches the ceiling, without looking ahead; because it is held across waveform cycles and
// released slowly, the gain does not follow the waveform (no distortion) nor pump with each beat.
//
// Samples that are not finite (a fault upstream) leave as silence and do not touch the envelope.

#include <cstddef>

namespace host {

class PeakLimiter {
public:
    struct Settings {
        float threshold = 0.8f;  // full scale = 1
        float ceiling = 0.98f;   // above threshold
        float holdSeconds = 0.02f;
        float releaseSeconds = 0.2f;
    };

    PeakLimiter(int sampleRate, int channels) : PeakLimiter(sampleRate, channels, Settings{}) {}
    PeakLimiter(int sampleRate, int channels, Settings settings);

    // `frames` frames of `channels` samples each.
    void Process(float* interleaved, std::size_t frames);

    // The gain applied to the last frame processed (1 when the limiter is not acting).
    float gain() const { return gain_; }
    // The knee's output level for a peak level (the identity up to the threshold).
    float Knee(float level) const;

private:
    Settings settings_;
    int channels_ = 1;
    long holdFrames_ = 0;
    float release_ = 0.0f;  // envelope factor per frame while releasing
    float envelope_ = 0.0f;
    long held_ = 0;  // frames the envelope has been held at its peak
    float gain_ = 1.0f;
};

}  // namespace host
