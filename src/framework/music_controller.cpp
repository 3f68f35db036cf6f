/*
 * Plays music through one audio source, with isPlaying shared between the calls and the per-frame
 * Update. Initialize must get past its one-frame wait first, since it makes the source. Play then
 * sets clip and volume before starting, and Update advances the fade and clears the flag once the
 * source has stopped.
 */
#include "framework/music_controller.hpp"

#include <charconv>

#include "host/audio.hpp"
#include "host/cxx_compat.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"
#include "host/math.hpp"
#include "host/time.hpp"

namespace Kelvra::Core {

namespace {
// The shortest text that reads back as the same float: 0.5, 1, 0.25.
std::string FloatText(float v) { return host::ShortestText(v); }
}  // namespace

host::Routine MusicController::Initialize(GeneralOptionsPtr /*options*/) {
    co_await host::NextFrame{};
    go = host::GameObject::Create("MusicAudioSource", gameObject());
    source = go->AddComponent<host::AudioSource>();
    LoadSoundSettings();
}

host::AudioClipPtr MusicController::getAudioClipByName(std::string_view name) const {
    for (const auto& clip : audioClips) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}

bool MusicController::HasSource(const char* operation) const {
    if (source) return true;
    host::Log::Warning(std::string("MusicController::") + operation + " before Initialize has made the audio source");
    return false;
}

void MusicController::Play(const std::string& sound, bool loop, float delay) {
    host::AudioClipPtr clip = getAudioClipByName(sound);
    // The clip is tested first, so an unknown name returns without a warning.
    if (!clip || !HasSource("Play")) return;
    source->SetClip(std::move(clip));
    if (shouldFadeIn) {
        // Both values restart at zero so that Update fades in from silence.
        currentVolume = 0.0f;
        source->SetVolume(0.0f);
    } else {
        source->SetVolume(volume);
    }
    source->SetLoop(loop);
    source->PlayDelayed(delay);
    isPlaying = true;
}

host::Routine MusicController::PlayAsync(std::string sound, bool loop, float delay) {
    // The wait happens here, so Play gets no delay, and the current clip goes on until the wait is
    // over.
    if (delay != 0.0f) co_await host::WaitSeconds{delay};
    Play(sound, loop, 0.0f);
    co_await host::NextFrame{};
}

void MusicController::Stop() {
    if (!HasSource("Stop")) return;
    source->Stop();
    isPlaying = false;
}

host::Routine MusicController::StopAsync() {
    if (HasSource("StopAsync")) source->Stop();
    co_await host::NextFrame{};
}

void MusicController::SetVolume(float v) {
    volume = host::Clamp01(v);
    if (!source) return;
    source->SetMute(volume == 0.0f);
    if (isPlaying) {
        host::Log::Info("Volumn " + FloatText(volume));
        source->SetVolume(volume);
    }
}

void MusicController::Update() {
    if (!isPlaying || !source) return;
    if (shouldFadeIn) {
        // At 0.02 s per frame and a fadeTime of 0.15 the factor is 0.003, so a fade from 0 to 1
        // reaches 0.003, then 0.005991. The clamp stops a long frame from overshooting.
        currentVolume = host::Lerp(currentVolume, volume, host::Clamp01(host::Time::deltaTime() * fadeTime));
        source->SetVolume(currentVolume);
    }
    if (!source->isPlaying()) isPlaying = false;
}

}  // namespace Kelvra::Core
