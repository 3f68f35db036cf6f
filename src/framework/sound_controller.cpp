#include "framework/sound_controller.hpp"

#include "host/audio.hpp"
#include "host/game_object.hpp"
#include "host/log.hpp"

namespace Kelvra::Core {

RestartableRoutine SoundController::Initialize(GeneralOptionsPtr /*options*/) {
    // The stored function captures this controller by pointer, so the sequence must not be walked
    // after the controller is gone.
    return RestartableRoutine([this] { return InitializeSteps(); });
}

host::Routine SoundController::InitializeSteps() {
    co_await host::NextFrame{};
    go = host::GameObject::Create("SoundAudioSource", gameObject());
    source = go->AddComponent<host::AudioSource>();
    source->SetVolume(volume);
    LoadSoundSettings();
}

host::AudioClipPtr SoundController::getAudioClipByName(std::string_view name) const {
    for (const auto& clip : audioClips) {
        if (clip && clip->name == name) return clip;
    }
    return nullptr;
}

bool SoundController::HasSource(const char* operation) const {
    if (source) return true;
    host::Log::Warning(std::string("SoundController::") + operation + " before Initialize has made the audio source");
    return false;
}

void SoundController::Play(const std::string& sound) {
    host::AudioClipPtr clip = getAudioClipByName(sound);
    // The clip is tested first, so an unknown name stays silent even before Initialize, without
    // the missing-source warning.
    if (!clip || !HasSource("Play")) return;
    source->PlayOneShot(clip);
}

void SoundController::PlayDelayed(const std::string& sound, float delay) { StartRoutine(PlayAsync(sound, delay)); }

// Takes the name by value: the routine may resume after PlayDelayed has returned and the caller's
// string is gone.
host::Routine SoundController::PlayAsync(std::string sound, float delay) {
    if (delay != 0.0f) co_await host::WaitSeconds{delay};
    Play(sound);
    co_await host::NextFrame{};
}

void SoundController::Stop() {
    if (HasSource("Stop")) source->Stop();
}

host::Routine SoundController::StopAsync() {
    Stop();
    co_await host::NextFrame{};
}

}  // namespace Kelvra::Core
