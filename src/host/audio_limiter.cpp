/*
 * Limits peaks frame by frame with one gain for all channels. The envelope and hold count persist
 * between Process calls, so a stream may be cut into blocks of any size.
 */
#include "host/audio_limiter.hpp"

#include <algorithm>
#include <cmath>

namespace host {

PeakLimiter::PeakLimiter(int sampleRate, int channels, Settings settings) : settings_(settings) {
    const double rate = sampleRate > 0 ? sampleRate : 44100;
    channels_ = std::max(1, channels);
    settings_.threshold = std::clamp(settings_.threshold, 0.01f, 0.99f);
    // Keeps the ceiling above the threshold, so Knee never divides by zero.
    settings_.ceiling = std::clamp(settings_.ceiling, settings_.threshold + 0.005f, 1.0f);
    holdFrames_ = static_cast<long>(std::lround(std::max(0.0f, settings_.holdSeconds) * rate));
    const double release = std::max(1e-3, static_cast<double>(settings_.releaseSeconds));
    // Per-frame factor that shrinks the envelope to about 37% over the release time.
    release_ = static_cast<float>(std::exp(-1.0 / (release * rate)));
}

float PeakLimiter::Knee(float level) const {
    const float t = settings_.threshold;
    if (level <= t) return level;
    const float k = settings_.ceiling - t;
    // With the default settings k is 0.18, and a level of 1.0 comes out at about 0.92.
    return t + k * -std::expm1(-(level - t) / k);
}

void PeakLimiter::Process(float* interleaved, std::size_t frames) {
    const std::size_t n = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = interleaved + f * n;
        float peak = 0.0f;
        for (std::size_t c = 0; c < n; ++c) {
            if (!std::isfinite(frame[c])) frame[c] = 0.0f;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        // An equal peak also restarts the hold, so a steady tone does not begin to release.
        if (peak >= envelope_) {
            envelope_ = peak;
            held_ = 0;
        } else if (held_ < holdFrames_) {
            ++held_;
        } else {
            envelope_ = std::max(peak, envelope_ * release_);
            if (envelope_ < 1e-6f) envelope_ = 0.0f;  // no denormals in the quiet
        }
        if (envelope_ <= settings_.threshold) {
            gain_ = 1.0f;
            continue;
        }
        gain_ = Knee(envelope_) / envelope_;
        for (std::size_t c = 0; c < n; ++c) frame[c] *= gain_;
    }
}

}  // namespace host
